#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

namespace corvane {

// Exit codes of the headless runner.
constexpr int kExitDone = 0;       // the chase ended with an outcome (or --help)
constexpr int kExitBadArgs = 2;    // nothing was run
constexpr int kExitStepLimit = 3;  // the chase was still running after --max-steps

// Runs `corvane-chase` on the given arguments (without the program name), writing the report to
// out and a one-line complaint about a bad argument to err. Returns the exit code.
int RunChaseCli(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

}  // namespace corvane
