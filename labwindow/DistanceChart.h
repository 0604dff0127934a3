// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The chart beside the field: the record's figure against the step for the discrete and the
// continuous chase, the levels at which the chase ends as dashed lines, and a marker at the step
// the timeline shows. It draws the data it is given and computes nothing of the chase.
//
// A chase of 10,000 steps would give each line 10,000 points, far more than the chart has pixel
// columns, and drawing them all took most of a frame. The lines are drawn thinned to the points
// that look the same at the chart's present size and range (see ThinnedPerColumn), thinned anew
// whenever the plot or its range changes; Data() keeps every point, for the CSV and for readers.

#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>
#include <cstdint>

#include "ChartData.h"

namespace corvane::labwindow {

class TDistanceChart : public QChartView {
  Q_OBJECT

 public:
  explicit TDistanceChart(QWidget* parent = nullptr);

  void SetData(const TChartData& data);
  // Moves the marker to `step`.
  void SetStep(int64_t step);

  const TChartData& Data() const { return data_; }
  int64_t Step() const { return step_; }
  // The lines as drawn: thinned per pixel column unless SetThinned(false).
  QLineSeries* DiscreteSeries() const { return discrete_; }
  QLineSeries* ContinuousSeries() const { return continuous_; }
  QLineSeries* Marker() const { return marker_; }
  // The level lines, in the data's order.
  const QList<QLineSeries*>& LevelSeries() const { return levels_; }

  // The chart drawn at `size` logical pixels, as it looks on screen; null when there is no
  // memory for it.
  QImage Picture(QSize size) const;
  // The chart as a vector drawing; false with the reason in *error when it cannot be written.
  bool WriteSvg(const QString& file, const QString& title, QString* error) const;

  // Whether the lines are drawn thinned (the default) or with every point, to compare.
  void SetThinned(bool thinned);
  bool Thinned() const { return thinned_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  // From this size on the axes keep their numbers beside the title and two rows of the legend.
  QSize ReadableSize() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlaceMarker();
  // Draws the lines for `scale` device pixels per pixel of the chart; 0 draws every point.
  void DrawLines(double scale) const;
  // The title in lines as wide as the chart, so that a narrow chart shows it whole.
  void PlaceTitle();

  TChartData data_;
  int64_t step_ = 0;
  double top_ = 1;  // the vertical axis's top
  bool thinned_ = true;
  QLineSeries* discrete_;
  QLineSeries* continuous_;
  QLineSeries* marker_;
  QList<QLineSeries*> levels_;
  QValueAxis* steps_;
  QValueAxis* figure_;
};

}  // namespace corvane::labwindow
