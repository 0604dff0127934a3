// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LabMap.h"

namespace corvane::lab {

bool Differs(const TLabMapCell&) {
  return false;
}

TLabMap ComputeLabMap(const TLabSettings&, const TChaseField&, int32_t width, int32_t height,
                      int32_t step, int32_t, unsigned, const std::function<void(int64_t, int64_t)>&,
                      const std::atomic<bool>*) {
  TLabMap map;
  map.Width = width;
  map.Height = height;
  map.Step = step;
  return map;
}

TLabMapCell LabChaseFromStart(const TLabSettings&, const TChaseField&, TPoint, int32_t) {
  return {};
}

}  // namespace corvane::lab
