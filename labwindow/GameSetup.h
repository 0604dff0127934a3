// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A solved game's set-up, as a handbook lesson's try-it names it: the first line
// "corvane-game 1", then "key = value" lines (# starts a comment): game (cops or chauffeur),
// width, height and cops for cops and robber, reach and radius for the chauffeur. What a line
// leaves out keeps the panel's default.

#include <QString>
#include <optional>

#include "BoardGame.h"

namespace corvane::labwindow {

struct TGameSetup {
  TBoardGameKind Kind = TBoardGameKind::Cops;
  games::TCopsGame Cops{6, 6, 1};
  games::TChauffeurGame Chauffeur{8, 1};
  bool operator==(const TGameSetup& o) const {
    return Kind == o.Kind && Cops.Width == o.Cops.Width && Cops.Height == o.Cops.Height &&
           Cops.Cops == o.Cops.Cops && Chauffeur.Reach == o.Chauffeur.Reach &&
           Chauffeur.CaptureRadius == o.Chauffeur.CaptureRadius;
  }
};

// Whether a file's text is a game's set-up (its first line "corvane-game 1"), not a chase's:
// how the Lab tells them apart when it is given a file.
bool IsGameSetupText(const QString& text);

// The set-up, or none with `why` (the line at fault, in English) set; the sizes are checked by
// the solver when the window solves them, not here.
std::optional<TGameSetup> ReadGameSetup(const QString& text, QString* why);

}  // namespace corvane::labwindow
