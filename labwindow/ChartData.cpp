// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChartData.h"

#include <algorithm>

namespace corvane::labwindow {
namespace {

QByteArray Cell(const QVector<QPointF>& series, qsizetype row) {
  if (row >= series.size()) return {};
  return QByteArray::number(series[row].y(), 'g', 10);
}

}  // namespace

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
