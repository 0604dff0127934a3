// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpinText.h"

namespace corvane {
namespace {

// Parses text in one pass, left to right: blanks, sign, base prefix, then digits gathered into an
// unsigned magnitude whose limit depends on base and sign. The sign is applied last.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<int32_t> ParseSpinText(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  bool hex = false;
  if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    hex = true;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  // A sign or prefix with no digit after it, such as "-" or "0x", ends here.
  if (i == text.size()) return std::nullopt;
  // Magnitudes are gathered in 64 bits and checked digit by digit, so nothing overflows.
  const uint64_t limit = hex ? 0xFFFFFFFFu : (negative ? 0x80000000u : 0x7FFFFFFFu);
  uint64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    const int digit =
        hex ? HexDigit(text[i]) : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
    if (digit < 0) return std::nullopt;
    magnitude = magnitude * (hex ? 16 : 10) + static_cast<uint64_t>(digit);
    // "2147483648" fails here, while "-2147483648" just passes.
    if (magnitude > limit) return std::nullopt;
  }
  const auto bits = static_cast<uint32_t>(magnitude);
  // Unsigned negation wraps, so the lowest int32_t needs no special case; "$FFFFFFFF" gives -1 and
  // "-$FFFFFFFF" gives 1.
  return static_cast<int32_t>(negative ? 0u - bits : bits);
}

}  // namespace corvane
