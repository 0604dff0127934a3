// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FormDesign.h"
#include "ProgramFacts.h"

namespace corvane {

class TForm1;

// The main window's layout, as designed at 120 pixels per inch.
const TFormDesign<TForm1>& Form1Layout();

// The web address the credit line opens: the project's home page.
inline constexpr std::string_view kCreditAddress = kHomePage;

}  // namespace corvane
