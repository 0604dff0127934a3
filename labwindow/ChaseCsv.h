// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The chase as a table, in the runner's columns: one row per step with the discrete centres, the
// distance and the continuous chase's centres at the same time (empty where it has none).

#include <QByteArray>
#include <cstdint>
#include <optional>

#include "PursuitCurve.h"
#include "UGeometry.h"

namespace corvane::labwindow {

QByteArray ChaseCsvHeader();
QByteArray ChaseCsvRow(int64_t step, TPoint dog, TPoint rabbit, int32_t distance,
                       std::optional<TPlanePoint> idealDog, std::optional<TPlanePoint> idealRabbit);

}  // namespace corvane::labwindow
