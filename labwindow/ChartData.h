// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the chart beside the field draws: one figure of the chase against its step, for the
// discrete chase and for the continuous one, with the levels that say when the chase ends. The
// record fills it; the chart only draws it and the CSV only writes it.

#include <QByteArray>
#include <QPointF>
#include <QString>
#include <QVector>

namespace corvane::labwindow {

struct TChartLevel {
  double Value = 0;
  QString Name;  // short, for the legend: "tag < 22 px"
};

struct TChartData {
  QString Title;      // e.g. "Distance between the dog and the rabbit"
  QString Quantity;   // the vertical axis, with its unit: "distance (px)"
  QString CsvColumn;  // the figure's name in the CSV's header: "distance"
  // (step, figure), step 0 first.
  QVector<QPointF> Discrete;
  QVector<QPointF> Continuous;
  QVector<TChartLevel> Levels;
};

// The chart's figures as a table: a header, then one row per step of either chase, the column
// of a chase without that step left empty.
QByteArray ChartCsv(const TChartData& data);

// The columns a line is drawn in: a point at x falls in floor((x - FirstX) * PerX), clamped to
// [Least - 1, Most + 1] so that the points left and right of the drawn columns gather in one
// column each, whose line is clipped away but for its ends.
struct TColumns {
  double FirstX = 0;
  double PerX = 1;
  double Least = 0;
  double Most = 0;
};

// The points that draw the same line as `points` within a pixel: of each run of points in one
// column, the first, the least, the most and the last, in their own order. The line through them
// passes every column's lowest and highest point and joins the columns where the whole line does.
// The points must be in order of x; a line with no more points than columns comes back whole.
QVector<QPointF> ThinnedPerColumn(const QVector<QPointF>& points, const TColumns& columns);

}  // namespace corvane::labwindow
