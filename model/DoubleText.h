// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// Doubles as text, the same on every standard library: std::to_chars and std::from_chars where
// the library has them for floating point, and where it has not (WebAssembly's libc++ 14) the
// same results through the C library's correctly rounded printf and strtod.

// The shortest text that reads back as v, as std::to_chars(first, last, v) writes it: fixed or
// scientific, whichever is shorter (fixed on a tie); "inf", "-inf", "nan" for the rest.
std::string ShortestText(double v);
// The same through printf and strtod alone, whatever the library has: the fewest significant
// digits that read back, written as std::to_chars would.
std::string ShortestTextByPrintf(double v);

// The whole text read as std::from_chars(..., std::chars_format::general) reads a double: an
// optional '-', digits with at most one point, an optional exponent. Empty unless all of the text
// is such a number and its value is within a double's range.
std::optional<double> ReadDouble(std::string_view text);
// The same through strtod alone.
std::optional<double> ReadDoubleByStrtod(std::string_view text);

}  // namespace corvane
