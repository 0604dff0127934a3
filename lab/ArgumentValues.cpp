// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ArgumentValues.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "DoubleText.h"

namespace corvane {
namespace {

// The text without one leading '+', which from_chars does not take; empty when a second sign
// follows it.
std::optional<std::string_view> WithoutPlus(std::string_view text) {
  std::string_view digits = text;
  if (digits.starts_with('+')) digits.remove_prefix(1);
  if (digits.size() < text.size() && (digits.starts_with('-') || digits.starts_with('+'))) {
    return std::nullopt;
  }
  return digits;
}

}  // namespace

std::optional<int32_t> ParseInt32(std::string_view text, std::string& why) {
  const std::optional<std::string_view> digits = WithoutPlus(text);
  int32_t value = 0;
  std::errc ec = std::errc::invalid_argument;
  bool whole = false;
  if (digits && !digits->empty()) {
    const char* const last = digits->data() + digits->size();
    const auto result = std::from_chars(digits->data(), last, value);
    ec = result.ec;
    whole = result.ptr == last;
  }
  if (!whole || (ec != std::errc() && ec != std::errc::result_out_of_range)) {
    why = "'" + std::string(text) + "' is not an integer";
    return std::nullopt;
  }
  if (ec == std::errc::result_out_of_range) {
    why = "'" + std::string(text) + "' is outside the 32-bit range";
    return std::nullopt;
  }
  return value;
}

std::optional<double> ParseReal(std::string_view text, std::string& why) {
  const std::optional<std::string_view> digits = WithoutPlus(text);
  // Only digits, a point, a sign and an exponent: from_chars would also take "inf" and "nan".
  const bool decimal = digits && !digits->empty() &&
                       digits->find_first_not_of("0123456789.-+eE") == std::string_view::npos;
  const std::optional<double> value = decimal ? ReadDouble(*digits) : std::nullopt;
  if (!value || !std::isfinite(*value)) {
    why = "'" + std::string(text) + "' is not a number";
    return std::nullopt;
  }
  return *value;
}

}  // namespace corvane
