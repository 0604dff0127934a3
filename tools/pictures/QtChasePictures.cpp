// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtChasePictures.h"

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QString>
#include <algorithm>
#include <clocale>
#include <utility>

#include "ChaseImages.h"
#include "ChaseReport.h"

namespace corvane {
namespace {

// The starts whose discrete outcome differs from the continuous one.
const QColor kDiffers(255, 0, 255, 130);

// The starts that differ, as one translucent layer over the field.
QImage DifferingLayer(const lab::TLabMap& map) {
  QImage layer(map.Width, map.Height, QImage::Format_ARGB32_Premultiplied);
  if (layer.isNull()) throw TOutOfMemory{"the map's overlay"};
  layer.fill(Qt::transparent);
  const QRgb mark = qPremultiply(kDiffers.rgba());
  for (int32_t row = 0; row < map.Rows; ++row) {
    for (int32_t column = 0; column < map.Columns; ++column) {
      if (!lab::Differs(map.At(column, row))) continue;
      const int32_t bottom = std::min(map.Height, (row + 1) * map.Step);
      const int32_t right = std::min(map.Width, (column + 1) * map.Step);
      for (int32_t y = row * map.Step; y < bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(layer.scanLine(y));
        std::fill(line + int64_t{column} * map.Step, line + right, mark);
      }
    }
  }
  return layer;
}

// The lab's marks as the picture's decoration; refers to marks, which must outlive it.
TMapDecoration Decoration(const TLabMapMarks& marks) {
  TMapDecoration decoration;
  for (const std::string& clause : marks.Clauses) {
    decoration.Clauses.push_back(QString::fromStdString(clause));
  }
  const bool differing = marks.Overlay && marks.Map != nullptr;
  if (!differing && marks.Pieces.empty()) return decoration;
  decoration.Overlay = [&marks, differing](QPainter& p) {
    p.setBrush(Qt::NoBrush);
    if (differing) {
      p.drawImage(0, 0, DifferingLayer(*marks.Map));
      if (marks.Region) {
        const lab::TCaptureRegion& region = *marks.Region;
        const QPointF centre(region.Centre.X - marks.DogCentreOffset.X,
                             region.Centre.Y - marks.DogCentreOffset.Y);
        p.setPen(QPen(Qt::white, 2));
        p.drawEllipse(centre, region.SemiAcross, region.SemiAlong);
      }
    }
    for (const TLabMapMarks::TFixedPiece& piece : marks.Pieces) {
      p.setPen(QPen(piece.Dog ? Qt::white : Qt::yellow, 2));
      p.drawRect(piece.At.X, piece.At.Y, piece.Size.Width, piece.Size.Height);
      p.drawText(piece.At.X + 3, piece.At.Y + 14, QString::fromStdString(piece.Label));
    }
  };
  return decoration;
}

}  // namespace

TQtChasePictures::TQtChasePictures(std::string programName)
    : programName_(std::move(programName)), qtArgv_{programName_.data(), nullptr} {}

void TQtChasePictures::Start() {
  if (started_) return;
  started_ = true;
  if (QCoreApplication::instance() == nullptr) {
    // The runner draws into images only: the offscreen platform needs no display, whatever
    // platform the environment would choose for a window.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app_.emplace(qtArgc_, qtArgv_.data());
    // Qt takes the environment's locale; the report's numbers are written the one way.
    std::setlocale(LC_NUMERIC, "C");
  }
  LoadMapFonts();
}

std::string TQtChasePictures::MapPng(const TOutcomeMap& map, const TChaseSettings& settings,
                                     const TLabMapMarks* marks) {
  if (marks == nullptr) return OutcomeMapPng(map, settings);
  const TMapDecoration decoration = Decoration(*marks);
  return OutcomeMapPng(map, settings, &decoration);
}

std::string TQtChasePictures::TrailSvg(const std::vector<TPoint>& trail, int64_t steps,
                                       const TShapeBounds& rabbitAtEnd,
                                       const TPursuitStart& ideal) {
  return PursuitSvg(trail, steps, rabbitAtEnd, ideal);
}

}  // namespace corvane
