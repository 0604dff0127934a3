// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every test of a widget test program runs with an application of its own, made before the test
// and handed the test's own services at construction, and destroyed after it: nothing a test
// does to the application or its services reaches the next test.

#include "TApplication.h"
#include "TestServices.h"

namespace corvane::testing {

// The running test's application and its services.
TApplication& Application();
TTestServices& Services();

}  // namespace corvane::testing
