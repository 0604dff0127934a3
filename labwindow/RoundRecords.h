// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The records of the round scenarios: the lady in the lake and the lion and the man, each drawn
// from the lab model's own chase, step by step, beside its continuous answer.

#include <QRectF>
#include <QVector>
#include <memory>
#include <vector>

#include "ChaseRecord.h"
#include "FieldDesign.h"
#include "Scenarios.h"

namespace corvane::labwindow {

std::unique_ptr<TChaseRecord> RecordLake(const lab::TScenarioOptions& options);
std::unique_ptr<TChaseRecord> RecordLion(const lab::TScenarioOptions& options);

namespace roundscene {

inline QPointF ToQt(TPlanePoint p) {
  return QPointF(p.X, p.Y);
}

// A designed sprite centred on a place.
inline QRectF Centred(QPointF centre, const TShapeBounds& designed) {
  return QRectF(centre - QPointF(designed.Width / 2.0, designed.Height / 2.0),
                QSizeF(designed.Width, designed.Height));
}

// The screen heading of a track at step k: from the place before, or toward the next at the
// start.
double HeadingAt(const std::vector<TPlanePoint>& track, size_t k);

// A track's places 0..k as a polyline.
QVector<QPointF> Polyline(const std::vector<TPlanePoint>& track, size_t k);

// Every track as the runner writes the scenario's table.
QByteArray TracksCsv(lab::TScenario scenario, const std::vector<std::vector<TPlanePoint>>& tracks);

}  // namespace roundscene
}  // namespace corvane::labwindow
