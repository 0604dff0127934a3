// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string_view>

class QAccessibleEvent;
class QDialog;

namespace corvane {

// Shows the message in a modal box and returns when the box is closed: the application's title
// as caption, the message in the system's message font, broken at each carriage return and
// wrapped to half the screen's width, no icon, and one centred "OK" button that Enter and Esc
// answer too. Its frame stands centred on the main window's monitor (the primary screen when
// there is no main window). Opening it cancels a drag in progress; while it is open the other
// windows take no input. When the application is already ending the box closes by itself once it
// has handled its first event.
void ShowMessage(std::string_view message);

// Called with each message box once it is shown and running its loop (for tests).
using TMessageBoxObserver = std::function<void(QDialog& box)>;
TMessageBoxObserver SetMessageBoxObserver(TMessageBoxObserver observer);

// Where a box's announcement as an alert goes: to the screen reader through Qt, unless a test
// watches in its place. An empty function restores Qt's. Returns the previous one.
using TAccessibleAnnouncer = std::function<void(QAccessibleEvent& event)>;
TAccessibleAnnouncer SetAccessibleAnnouncer(TAccessibleAnnouncer announcer);

}  // namespace corvane
