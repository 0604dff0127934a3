// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The forms of a typed number, each read whole or refused with the reason why: the runner's
// option values and the Lab's fields read them alike.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// A whole decimal 32-bit integer with an optional sign, nothing else.
std::optional<int32_t> ParseInt32(std::string_view text, std::string& why);

// A finite decimal real with an optional sign (2, -0.5, 1e3), nothing else: no hexadecimal, no
// infinity or NaN, nothing past the range of a double.
std::optional<double> ParseReal(std::string_view text, std::string& why);

}  // namespace corvane
