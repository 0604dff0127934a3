// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The numbers of a text as written, in order: the runner's English line and the Lab's words for
// the same result state the same numbers.

#include <QRegularExpression>
#include <QStringList>

namespace corvane::labwindow::testing {

inline QStringList NumbersOf(const QString& text) {
  QStringList out;
  static const QRegularExpression number(QStringLiteral("[0-9]+(\\.[0-9]+)?"));
  for (const auto& m : number.globalMatch(text)) out << m.captured();
  return out;
}

}  // namespace corvane::labwindow::testing
