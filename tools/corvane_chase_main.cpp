// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The runner without pictures: its text outputs alone, on no drawing library. --map and --svg say
// that this build has none.

#include <unistd.h>

#include <iostream>
#include <string_view>
#include <vector>

#include "ChaseCli.h"
#include "ThreadShare.h"
#include "WholeFile.h"

int main(int argc, char** argv) {
  // A long --csv run stopped by Ctrl-C leaves no part file beside the CSV it was writing.
  corvane::RemovePartFilesOnSignal();
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const corvane::TRunnerHost host{corvane::UsableCpus(), isatty(STDERR_FILENO) == 1, nullptr};
  return corvane::RunChaseCli(args, std::cout, std::cerr, host);
}
