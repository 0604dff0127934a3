// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Continuous.h"

namespace corvane::lab {

TContinuousChase IntegrateContinuous(const TLabSettings& s, const TChaseField& start,
                                     double until) {
  (void)until;
  TContinuousChase c;
  c.Rabbit.push_back(RabbitAt(s, start, 0));
  return c;
}

std::optional<TPursuitStart> StraightStart(const TLabSettings&, const TChaseField&) {
  return {};
}
std::optional<double> PureCaptureTime(const TPursuitStart& s) {
  return IdealCaptureTime(s);
}
std::optional<double> InterceptCaptureTime(const TPursuitStart&) {
  return {};
}
std::optional<double> ClosedFormCaptureTime(const TLabSettings&, const TChaseField&) {
  return {};
}
bool HasClosedForm(const TLabSettings&) {
  return false;
}
std::optional<TCaptureRegion> ContinuousCaptureRegion(const TLabSettings&, const TChaseField&) {
  return {};
}
bool InsideCaptureRegion(const TCaptureRegion&, TPlanePoint) {
  return false;
}
TContinuousOutcome ContinuousOutcome(const TLabSettings&, const TChaseField&, double, double) {
  return TContinuousOutcome::NeverEnds;
}

}  // namespace corvane::lab
