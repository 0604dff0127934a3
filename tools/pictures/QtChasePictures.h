// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGuiApplication>
#include <optional>
#include <string>
#include <vector>

#include "ChasePictures.h"

namespace corvane {

// The runner's pictures drawn with QtGui: PNG maps through QImage and QPainter, the SVG as text.
// Start makes a QGuiApplication on the offscreen platform unless the process has an application
// object already, then loads the map's fonts.
class TQtChasePictures final : public TChasePictures {
 public:
  // programName is what the application object is told argv[0] is.
  explicit TQtChasePictures(std::string programName);

  void Start() override;
  std::string MapPng(const TOutcomeMap& map, const TChaseSettings& settings,
                     const TLabMapMarks* marks) override;
  std::string TrailSvg(const std::vector<TPoint>& trail, int64_t steps,
                       const TShapeBounds& rabbitAtEnd, const TPursuitStart& ideal) override;

 private:
  std::string programName_;
  // QGuiApplication keeps references to these for its whole life.
  int qtArgc_ = 1;
  std::vector<char*> qtArgv_;
  std::optional<QGuiApplication> app_;
  bool started_ = false;
};

}  // namespace corvane
