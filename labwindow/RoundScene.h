// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a round scene of its own draws (the lady in the lake, the lion and the man): its circles,
// the runs the lab model computed, and the places it marks. Every point is one the model's chase
// gave or its published figure states; the painter only draws them.

#include <QPointF>
#include <QString>
#include <QVector>
#include <optional>

namespace corvane::labwindow {

// A circle about the scene's centre: the bank or the wall solid, a circle that only guides (the
// swimmer's R / k) dashed.
struct TRoundRing {
  double Radius = 0;
  QString Name;
  bool Dashed = false;
};

// A run as a polyline through the centres the model gave. A faint run is one not being played
// (the other plan's dash), drawn whole.
struct TRoundRun {
  QVector<QPointF> Points;
  QString Name;
  bool Faint = false;
};

struct TRoundScene {
  QPointF Centre;
  bool Water = false;  // the first ring holds water (the lake), not sand (the arena)
  QVector<TRoundRing> Rings;
  QVector<TRoundRun> Runs;
  // Where each of the man's legs began so far (Besicovitch's path), a dot on each.
  QVector<QPointF> LegStarts;
  QString LegName;
  // The radius through the quarry that the radius lion keeps to, from the centre to him.
  std::optional<QPointF> RadiusTo;
  // The discrete dash's landing on the bank, and the continuous one's (angle B past the dash's
  // start), shown once the dash has begun.
  std::optional<QPointF> Landing;
  std::optional<QPointF> ContinuousLanding;
};

}  // namespace corvane::labwindow
