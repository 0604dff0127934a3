// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChartLegend.h"

#include <QFontMetricsF>
#include <QLegendMarker>
#include <cmath>

namespace corvane::labwindow {
namespace {

// The chart's margins about the plot and the legend.
constexpr double kMargin = 4;

// What an entry takes: its name, its mark (as tall as a line of the legend's font) and the
// spaces about them, reckoned generously so that a row is never fuller than the legend draws it.
double EntryWidth(const QFontMetricsF& metrics, const QString& label) {
  return std::ceil(metrics.horizontalAdvance(label)) + 2 * metrics.height() + 16;
}

// A row: the name's line with its text's margins and the entry's own, about 16 pixels.
double EntryHeight(const QFontMetricsF& metrics) {
  return std::ceil(metrics.height()) + 18;
}

}  // namespace

int LegendRows(const QLegend& legend, double width) {
  const QFontMetricsF metrics(legend.font());
  int rows = 0;
  double row = 0;
  for (const QLegendMarker* m : legend.markers()) {
    if (!m->isVisible()) continue;
    const double entry = EntryWidth(metrics, m->label());
    if (rows == 0 || row + entry > width) {
      ++rows;
      row = 0;
    }
    row += entry;
  }
  return rows;
}

// A legend detached from the chart lays its entries out in rows of the width it is given,
// wrapping where a row is full, each name whole; the plot leaves it the rows' height.
void PlaceLegend(QChart& chart) {
  QLegend* legend = chart.legend();
  if (legend->isAttachedToChart()) legend->detachFromChart();
  // Laid out from its top down, as the rows are reckoned (a detached legend aligned at the
  // bottom grows its rows upward, under the plot).
  legend->setAlignment(Qt::AlignTop);
  const QRectF whole(QPointF(0, 0), chart.size());
  const double width = whole.width() - 2 * kMargin;
  const double height = LegendRows(*legend, width) * EntryHeight(QFontMetricsF(legend->font()));
  legend->setGeometry(
      QRectF(whole.left() + kMargin, whole.bottom() - kMargin - height, width, height));
  legend->update();
  chart.setMargins(QMargins(int(kMargin), int(kMargin), int(kMargin),
                            int(std::ceil(kMargin + height + kMargin))));
}

}  // namespace corvane::labwindow
