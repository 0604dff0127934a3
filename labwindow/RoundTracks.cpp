// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cmath>

#include "ChaseCsv.h"
#include "RoundRecords.h"

namespace corvane::labwindow::roundscene {

// Turns the tracks of a round chase, one place per step from step 0, into what is drawn and
// exported: a heading, a partial polyline and a CSV table.
double HeadingAt(const std::vector<TPlanePoint>& track, size_t k) {
  constexpr double kNorth = -M_PI / 2;
  if (track.size() < 2) return kNorth;
  // Nothing clamps k here, unlike in Polyline, so it must be below track.size().
  const size_t from = k > 0 ? k - 1 : 0;
  const size_t to = k > 0 ? k : 1;
  const double dx = track[to].X - track[from].X;
  const double dy = track[to].Y - track[from].Y;
  // A step without movement gives north, not the last real heading.
  return dx == 0 && dy == 0 ? kNorth : std::atan2(dy, dx);
}

QVector<QPointF> Polyline(const std::vector<TPlanePoint>& track, size_t k) {
  QVector<QPointF> line;
  // Of 5 places, k = 2 takes 3 and k = 9 takes all 5.
  const size_t n = std::min(k + 1, track.size());
  line.reserve(qsizetype(n));
  for (size_t i = 0; i < n; ++i) line.push_back(ToQt(track[i]));
  return line;
}

QByteArray TracksCsv(lab::TScenario scenario, const std::vector<std::vector<TPlanePoint>>& tracks) {
  std::string out = lab::ScenarioCsvHeader(scenario, tracks.size()) + '\n';
  size_t steps = 0;
  for (const auto& track : tracks) steps = std::max(steps, track.size());
  std::vector<TPlanePoint> centres(tracks.size());
  for (size_t k = 0; k < steps; ++k) {
    for (size_t i = 0; i < tracks.size(); ++i) {
      // A shorter track repeats its last place, so each row has a centre for it; the empty check
      // keeps size() - 1 from wrapping.
      centres[i] = tracks[i].empty() ? TPlanePoint{} : tracks[i][std::min(k, tracks[i].size() - 1)];
    }
    out += lab::ScenarioCsvRow(int64_t(k), centres) + '\n';
  }
  return QByteArray::fromStdString(out);
}

}  // namespace corvane::labwindow::roundscene
