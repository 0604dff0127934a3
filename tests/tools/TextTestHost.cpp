// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text core's tests run the runner as a build without pictures has it.

#include "CliRun.h"

corvane::TChasePictures* corvane::testing::TestPictures() {
  return nullptr;
}
