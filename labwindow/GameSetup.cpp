// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameSetup.h"

#include <QStringList>

namespace corvane::labwindow {

// Recognises and parses the text of a game set-up. ReadGameSetup overwrites the defaults of a
// fresh TGameSetup line by line and stops at the first fault, so the caller gets a complete set-up
// or none; its header test agrees with IsGameSetupText.
bool IsGameSetupText(const QString& text) {
  return text.section(QLatin1Char('\n'), 0, 0).trimmed() == QStringLiteral("corvane-game 1");
}

std::optional<TGameSetup> ReadGameSetup(const QString& text, QString* why) {
  const QStringList lines = text.split(QLatin1Char('\n'));
  // Takes a line number counted from 1, hence i + 1 at the calls in the loop; `why` may be null.
  const auto fail = [why](int line, const QString& what) {
    if (why != nullptr) *why = QStringLiteral("line %1: %2").arg(line).arg(what);
    return std::nullopt;
  };
  if (lines.isEmpty() || lines.front().trimmed() != QStringLiteral("corvane-game 1"))
    return fail(1, QStringLiteral("not a game set-up (\"corvane-game 1\")"));
  TGameSetup setup;
  for (int i = 1; i < lines.size(); ++i) {
    // The comment goes first: "width = 8 # cells" leaves "width = 8". Trimming also drops a
    // carriage return.
    const QString line = lines[i].section(QLatin1Char('#'), 0, 0).trimmed();
    if (line.isEmpty()) continue;
    const QString key = line.section(QLatin1Char('='), 0, 0).trimmed();
    // Without an "=" the value is empty and is refused below.
    const QString value = line.section(QLatin1Char('='), 1).trimmed();
    if (key == QStringLiteral("game")) {
      if (value == QStringLiteral("cops")) {
        setup.Kind = TBoardGameKind::Cops;
      } else if (value == QStringLiteral("chauffeur")) {
        setup.Kind = TBoardGameKind::Chauffeur;
      } else {
        return fail(i + 1, QStringLiteral("the game is cops or chauffeur"));
      }
      continue;
    }
    bool whole = false;
    const int n = value.toInt(&whole);
    if (!whole) return fail(i + 1, QStringLiteral("\"%1\" is not a whole number").arg(value));
    // A repeated key overwrites the earlier value, and sizes are stored whichever game is chosen.
    if (key == QStringLiteral("width")) {
      setup.Cops.Width = n;
    } else if (key == QStringLiteral("height")) {
      setup.Cops.Height = n;
    } else if (key == QStringLiteral("cops")) {
      setup.Cops.Cops = n;
    } else if (key == QStringLiteral("reach")) {
      setup.Chauffeur.Reach = n;
    } else if (key == QStringLiteral("radius")) {
      setup.Chauffeur.CaptureRadius = n;
    } else {
      return fail(i + 1, QStringLiteral("\"%1\" is not a key of a game set-up").arg(key));
    }
  }
  return setup;
}

}  // namespace corvane::labwindow
