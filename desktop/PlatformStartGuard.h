// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace corvane {

// Covers the construction of a window program's application object, where Qt starts its
// platform plugin. The display check before it (WindowStart.h) cannot rule out that the display
// stops answering in between, or refuses the second connection; Qt's answer to that is a fatal
// message and an abort with a core dump. While the guard lives:
// - a fatal message ends the program with one line on standard error, "NAME: cannot open a
//   window: Qt's platform plugin did not start (REASON)", and exit status 1; REASON is the first
//   warning of Qt's platform layer (logging category qt.qpa.*), such as "could not connect to
//   display :5", else the fatal message's first line;
// - the warnings of Qt's platform layer are held back, so that a failed start says one line;
//   every other message goes on to the handler installed before.
// When it goes, the handler before it is back and the warnings it held are passed on to it. One
// at a time.
class TPlatformStartGuard {
 public:
  // NAME: the program's name, which its messages begin with.
  explicit TPlatformStartGuard(std::string_view name);
  ~TPlatformStartGuard();
  TPlatformStartGuard(const TPlatformStartGuard&) = delete;
  TPlatformStartGuard& operator=(const TPlatformStartGuard&) = delete;
};

}  // namespace corvane
