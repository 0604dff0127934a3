// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace corvane {

// Reads a spin box's text as a signed 32-bit integer: leading blanks, then at most one '+' or
// '-', then decimal digits, or hexadecimal digits after '$', 'x' or '0x' (any case). Hexadecimal
// takes up to 32 bits and reads them as two's complement. Anything else, the empty text included,
// is not a number.
std::optional<int32_t> ParseSpinText(std::string_view text);

}  // namespace corvane
