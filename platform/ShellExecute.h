// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace corvane {

class TForm;

constexpr int SW_SHOWNORMAL = 1;

// Asks the desktop, through the owner's services (the desktop's for no owner), to carry out Verb
// on File. Only "open" is known: it hands File, as a web address, to the URL opener, never to a
// shell. Parameters, directory and show command are accepted for the caller's sake and not
// needed. Nothing is reported back.
void ShellExecuteA(TForm* Owner, std::string_view Verb, std::string_view File,
                   const char* Parameters, const char* Directory, int ShowCmd);

}  // namespace corvane
