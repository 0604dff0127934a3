// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DoubleText.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace corvane {
namespace {

// Whether the standard library converts doubles itself.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define CORVANE_LIBRARY_CONVERTS_DOUBLES 1
#else
#define CORVANE_LIBRARY_CONVERTS_DOUBLES 0
#endif

// What from_chars takes, in full: [-]digits[.digits][(e|E)[+|-]digits], at least one digit before
// the exponent and one in it.
bool IsDecimal(std::string_view text) {
  size_t i = 0;
  if (i < text.size() && text[i] == '-') ++i;
  const auto digits = [&] {
    size_t n = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++n;
    return n;
  };
  size_t mantissa = digits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    mantissa += digits();
  }
  if (mantissa == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (digits() == 0) return false;
  }
  return i == text.size();
}

}  // namespace

std::string ShortestTextByPrintf(double v) {
  if (std::isnan(v)) return std::signbit(v) ? "-nan" : "nan";
  if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
  if (v == 0) return std::signbit(v) ? "-0" : "0";
  // The fewest significant digits whose correctly rounded text reads back as v.
  char text[40];
  int precision = 1;
  for (; precision < 17; ++precision) {
    std::snprintf(text, sizeof text, "%.*e", precision - 1, v);
    if (std::strtod(text, nullptr) == v) break;
  }
  std::snprintf(text, sizeof text, "%.*e", precision - 1, v);
  // text is [-]d[.ddd]e(+|-)XX: split into sign, digits and exponent.
  std::string scientific(text);
  const bool negative = scientific[0] == '-';
  const size_t e = scientific.find('e');
  std::string digits;
  for (size_t i = negative ? 1 : 0; i < e; ++i) {
    if (scientific[i] != '.') digits += scientific[i];
  }
  const int exponent = std::atoi(scientific.c_str() + e + 1);
  const auto count = static_cast<int>(digits.size());
  // Fixed: a whole number's digits (count and then zeros), or digits with a point inside, or
  // "0." with zeros before them.
  const int fixedLength = (negative ? 1 : 0) + (exponent >= count - 1 ? exponent + 1
                                                : exponent >= 0       ? count + 1
                                                                      : count + 1 - exponent);
  if (fixedLength > static_cast<int>(scientific.size())) return scientific;
  std::string fixed;
  if (exponent >= count - 1) {
    // A whole number: its every digit, exact, as printf's %f writes it.
    std::snprintf(text, sizeof text, "%.0f", std::fabs(v));
    fixed = text;
  } else if (exponent >= 0) {
    fixed = digits.substr(0, static_cast<size_t>(exponent) + 1) + '.' +
            digits.substr(static_cast<size_t>(exponent) + 1);
  } else {
    fixed = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  }
  if (negative) fixed.insert(0, 1, '-');
  return fixed;
}

std::string ShortestText(double v) {
#if CORVANE_LIBRARY_CONVERTS_DOUBLES
  char text[40];
  const auto [end, ec] = std::to_chars(text, text + sizeof text, v);
  return ec == std::errc() ? std::string(text, end) : std::string("nan");
#else
  return ShortestTextByPrintf(v);
#endif
}

std::optional<double> ReadDoubleByStrtod(std::string_view text) {
  if (!IsDecimal(text)) return std::nullopt;
  const std::string whole(text);
  errno = 0;
  const double value = std::strtod(whole.c_str(), nullptr);
  // from_chars calls a value out of range that is too large or, rounded, too small to be told
  // from zero.
  if (errno == ERANGE && (std::isinf(value) || value == 0)) return std::nullopt;
  return value;
}

std::optional<double> ReadDouble(std::string_view text) {
#if CORVANE_LIBRARY_CONVERTS_DOUBLES
  if (!IsDecimal(text)) return std::nullopt;  // from_chars also reads "inf" and "nan"
  double value = 0;
  const char* const last = text.data() + text.size();
  const auto [end, ec] = std::from_chars(text.data(), last, value, std::chars_format::general);
  if (ec != std::errc() || end != last) return std::nullopt;
  return value;
#else
  return ReadDoubleByStrtod(text);
#endif
}

}  // namespace corvane
