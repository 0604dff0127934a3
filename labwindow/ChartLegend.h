// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The chart's legend laid out so that every name is read whole: in rows under the plot, as many
// as the chart's width needs, the plot giving up their height.

#include <QChart>

namespace corvane::labwindow {

// The rows the legend's entries take in a width of `width` pixels.
int LegendRows(const QLegend& legend, double width);

// Lays the chart's legend out for the chart's present size; call again when the size or the
// entries change.
void PlaceLegend(QChart& chart);

}  // namespace corvane::labwindow
