// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any text gives a spin box value exactly as the rule says, checked against a second, plainer
// reading of the same rule.

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "SpinText.h"

namespace {

// Blanks, one sign, an optional hexadecimal prefix, then digits only; range checked on the
// digits without leading zeros.
std::optional<int32_t> Plainly(std::string s) {
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  s.erase(0, first);
  bool negative = false;
  if (s[0] == '+' || s[0] == '-') {
    negative = s[0] == '-';
    s.erase(0, 1);
  }
  int base = 10;
  if (!s.empty() && (s[0] == '$' || s[0] == 'x' || s[0] == 'X')) {
    base = 16;
    s.erase(0, 1);
  } else if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    base = 16;
    s.erase(0, 2);
  }
  if (s.empty()) return std::nullopt;
  for (const char c : s) {
    const auto u = static_cast<unsigned char>(c);
    if (base == 16 ? !std::isxdigit(u) : !std::isdigit(u)) return std::nullopt;
  }
  const size_t nonZero = s.find_first_not_of('0');
  const std::string digits = nonZero == std::string::npos ? "0" : s.substr(nonZero);
  if (digits.size() > (base == 16 ? 8u : 10u)) return std::nullopt;
  const unsigned long long v = std::stoull(digits, nullptr, base);
  if (base == 16) {
    const auto bits = static_cast<uint32_t>(v);
    return static_cast<int32_t>(negative ? 0u - bits : bits);
  }
  if (v > (negative ? 2147483648ULL : 2147483647ULL)) return std::nullopt;
  return static_cast<int32_t>(negative ? -static_cast<long long>(v) : static_cast<long long>(v));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (corvane::ParseSpinText(text) != Plainly(text)) std::abort();
  return 0;
}
