// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Rows of table tests carry a name that says what they guard; the name is the test's name and
// what gtest prints for the row.

#include <cctype>
#include <concepts>
#include <ostream>
#include <string>

namespace corvane::testing {

struct TNamedCase {
  std::string Name;
};

template <std::derived_from<TNamedCase> T>
void PrintTo(const T& row, std::ostream* os) {
  *os << row.Name;
}

// gtest parameter names may hold only letters, digits and underscores.
inline std::string TestName(std::string name) {
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

struct ByName {
  template <typename Info>
  std::string operator()(const Info& info) const {
    return TestName(info.param.Name);
  }
};

}  // namespace corvane::testing
