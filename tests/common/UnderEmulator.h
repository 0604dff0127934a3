// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the tests must know of running under a user-mode emulator (a cross build's tests,
// CORVANE_TESTS_EMULATED), which cannot do all a kernel of the target's architecture does.
//
// The death-test style of the tests whose child must not inherit a parent's threads' locks:
// "threadsafe", which starts the child by running the test program afresh. Under a user-mode
// emulator (a cross build's tests, CORVANE_TESTS_EMULATED) the program cannot run itself, since
// the kernel does not know its architecture; there the child is forked ("fast"), which is sound
// as these tests' parents start no threads of their own before the death test. kUnderEmulator
// tells the few tests of the process's own limits that the emulator does not apply them.

namespace corvane::testing {

#if defined(CORVANE_TESTS_EMULATED)
inline constexpr bool kUnderEmulator = true;
inline constexpr const char* kDeathTestStyle = "fast";
#else
inline constexpr bool kUnderEmulator = false;
inline constexpr const char* kDeathTestStyle = "threadsafe";
#endif

}  // namespace corvane::testing
