// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChaseCsv.h"

namespace corvane::labwindow {
namespace {

// Builds the chase table as comma-separated bytes, a header line and then one row a call in the
// same ten columns, each ending in a newline so that a caller can append them one after another.
QByteArray Real(std::optional<double> v) {
  return v ? QByteArray::number(*v, 'f', 3) : QByteArray();
}

}  // namespace

QByteArray ChaseCsvHeader() {
  return "step,dog_x,dog_y,rabbit_x,rabbit_y,distance,ideal_dog_x,ideal_dog_y,ideal_rabbit_x,"
         "ideal_rabbit_y\n";
}

QByteArray ChaseCsvRow(int64_t step, TPoint dog, TPoint rabbit, int32_t distance,
                       std::optional<TPlanePoint> idealDog,
                       std::optional<TPlanePoint> idealRabbit) {
  QByteArray row = QByteArray::number(qlonglong(step));
  for (int32_t v : {dog.X, dog.Y, rabbit.X, rabbit.Y, distance}) {
    row += ',';
    row += QByteArray::number(v);
  }
  // A missing point still adds its two commas, so the columns stay aligned: with neither centre a
  // row ends in ",,,,".
  for (const auto& p : {idealDog, idealRabbit}) {
    row += ',' + Real(p ? std::optional(p->X) : std::nullopt);
    row += ',' + Real(p ? std::optional(p->Y) : std::nullopt);
  }
  row += '\n';
  return row;
}

}  // namespace corvane::labwindow
