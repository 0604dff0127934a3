// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace corvane {

class TApplication;

// Shows the message in a modal box and returns when the box is closed: the application's title
// as caption, the message in the system's message font, broken at each carriage return and
// wrapped to half the screen's width, no icon, and one centred "OK" button that Enter and Esc
// answer too. Its frame stands centred on the main window's monitor (the primary screen when
// there is no main window). Opening it cancels a drag in progress; while it is open the other
// windows take no input. When the application is already ending the box closes by itself once it
// has handled its first event. The box is announced, and shown to a watcher, through the
// application's services.
void ShowMessage(const TApplication& app, std::string_view message);

}  // namespace corvane
