// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChaseReport.h"

#include <cstdio>
#include <ostream>

namespace corvane {

// Tags bring their own leading space, so they are streamed straight after the rabbit's position.
void PrintChaseEndLine(std::ostream& out, const TChaseEndLine& end) {
  out << "steps=" << end.Steps
      << " outcome=" << (end.Outcome ? ChaseOutcomeName(*end.Outcome) : "none");
  if (!end.Outcome && end.Cycle) out << " reason=cycle after " << end.Steps << " steps";
  out << " distance=" << end.Distance << " dog_centre=" << end.DogCentre.X << ',' << end.DogCentre.Y
      << " rabbit=" << end.RabbitTopLeft.X << ',' << end.RabbitTopLeft.Y << end.Tags << '\n';
}

void PrintMessage(std::ostream& out, std::string_view message) {
  for (char c : message) out << (c == '\r' ? '\n' : c);
  out << "\n";
}

std::string LabTags(const lab::TLabSettings& s) {
  // Designed settings add nothing, which keeps the plain form of the end line.
  if (lab::IsDesigned(s)) return {};
  std::string tags = " law=" + std::string(lab::LawName(s.Law)) +
                     " path=" + std::string(lab::PathName(s.Path)) +
                     " rounding=" + std::string(lab::RoundingName(s.Rounding));
  // The distance is tagged only for a hungry dog with a distance set; %g drops trailing zeros, so
  // 12.50 prints as 12.5.
  if (s.Hungry && s.CaptureDistance) {
    char distance[40];
    std::snprintf(distance, sizeof distance, " capture_distance=%g", *s.CaptureDistance);
    tags += distance;
  }
  return tags;
}

}  // namespace corvane
