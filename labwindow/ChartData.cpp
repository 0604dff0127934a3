// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChartData.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace corvane::labwindow {
namespace {

// A step past the series' end gives an empty field, so the shorter chase still keeps its CSV
// column.
QByteArray Cell(const QVector<QPointF>& series, qsizetype row) {
  if (row >= series.size()) return {};
  return QByteArray::number(series[row].y(), 'g', 10);
}

double Column(double x, const TColumns& c) {
  return std::clamp(std::floor((x - c.FirstX) * c.PerX), c.Least - 1, c.Most + 1);
}

}  // namespace

QVector<QPointF> ThinnedPerColumn(const QVector<QPointF>& points, const TColumns& columns) {
  const qsizetype n = points.size();
  // Up to four points are kept a column, so four or fewer cannot shrink. The other tests refuse a
  // NaN or useless scale and keep the clamp's bounds in order.
  if (n <= 4 || !(columns.PerX > 0) || !std::isfinite(columns.PerX) ||
      !(columns.Least <= columns.Most)) {
    return points;
  }
  QVector<QPointF> out;
  qsizetype begin = 0;
  while (begin < n) {
    const double column = Column(points[begin].x(), columns);
    qsizetype least = begin;
    qsizetype most = begin;
    qsizetype end = begin + 1;
    for (; end < n && Column(points[end].x(), columns) == column; ++end) {
      if (points[end].y() < points[least].y()) least = end;
      if (points[end].y() > points[most].y()) most = end;
    }
    // Indices are sorted to restore the points' order, and repeats are then skipped. Heights 3, 1,
    // 4, 9, 7 keep indices 0, 1, 3 and 4; a lone point gives one index four times and is kept
    // once.
    std::array<qsizetype, 4> kept{begin, least, most, end - 1};
    std::sort(kept.begin(), kept.end());
    for (qsizetype i = 0; i < qsizetype(kept.size()); ++i) {
      if (i == 0 || kept[i] != kept[i - 1]) out.push_back(points[kept[i]]);
    }
    begin = end;
  }
  // A line already as sparse as its columns loses nothing by being kept whole.
  if (out.size() == n) return points;
  return out;
}

// The series hold steps 0, 1, 2, ... in order, so a row's index is its step.
QByteArray ChartCsv(const TChartData& data) {
  const QByteArray name = data.CsvColumn.toUtf8();
  QByteArray out = "step,discrete_" + name + ",continuous_" + name + "\n";
  const qsizetype rows = std::max(data.Discrete.size(), data.Continuous.size());
  for (qsizetype k = 0; k < rows; ++k) {
    out += QByteArray::number(qlonglong(k)) + ',' + Cell(data.Discrete, k) + ',' +
           Cell(data.Continuous, k) + '\n';
  }
  return out;
}

}  // namespace corvane::labwindow
