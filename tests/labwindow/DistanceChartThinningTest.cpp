// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The chart draws its lines thinned per pixel column; the picture must be the one every point
// draws, within a pixel, at any size and range, while the chart's data keeps every point.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <cmath>
#include <functional>

#include "DistanceChart.h"
#include "NamedCase.h"

namespace corvane::labwindow {
namespace {

// A chase's figure at every step: `wiggle` px of zigzag over a falling distance, so that a
// column of many steps has its least and most far from its first and last.
TChartData Chase(int steps, double wiggle) {
  TChartData d;
  d.Title = QStringLiteral("Distance");
  d.Quantity = QStringLiteral("distance (px)");
  d.CsvColumn = QStringLiteral("distance");
  for (int k = 0; k <= steps; ++k) {
    const double fall = 300.0 * (1.0 - double(k) / steps);
    d.Discrete.push_back({double(k), fall + wiggle * std::sin(k * 1.3) * std::sin(k * 0.011)});
    d.Continuous.push_back({double(k), 0.5 * fall + wiggle * std::cos(k * 0.7)});
  }
  d.Levels.push_back({22, QStringLiteral("tag < 22 px")});
  return d;
}

struct TThinCase : corvane::testing::TNamedCase {
  int Steps;
  double Wiggle;
  std::function<void(TDistanceChart&)> Then;  // after the data is set: a resize, a zoom
};

class DistanceChartThinningTest : public ::testing::TestWithParam<TThinCase> {};

// The pixels a line darkens.
bool Ink(QRgb c) {
  return qRed(c) < 200 || qGreen(c) < 200 || qBlue(c) < 200;
}

// How many inked pixels of `a` have no inked pixel within one pixel in `b`.
int InkNotNear(const QImage& a, const QImage& b) {
  int missing = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (!Ink(a.pixel(x, y))) continue;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy) {
        for (int dx = -1; dx <= 1 && !near; ++dx) {
          const QPoint q(x + dx, y + dy);
          near = b.rect().contains(q) && Ink(b.pixel(q));
        }
      }
      if (!near) ++missing;
    }
  }
  return missing;
}

TEST_P(DistanceChartThinningTest, TheThinnedLinesDrawTheWholeLinesWithinAPixel) {
  TDistanceChart chart;
  chart.resize(360, 576);
  chart.show();
  QApplication::processEvents();
  const TChartData data = Chase(GetParam().Steps, GetParam().Wiggle);
  chart.SetData(data);
  GetParam().Then(chart);
  QApplication::processEvents();

  // The data is the chase's, point for point, however the lines are drawn.
  ASSERT_EQ(chart.Data().Discrete, data.Discrete);
  ASSERT_EQ(chart.Data().Continuous, data.Continuous);
  const QSize size = chart.chart()->geometry().size().toSize();
  ASSERT_TRUE(chart.Thinned());
  const qsizetype thinned = chart.DiscreteSeries()->count();
  const QImage few = chart.Picture(size);
  chart.SetThinned(false);
  ASSERT_EQ(chart.DiscreteSeries()->count(), data.Discrete.size());
  const QImage all = chart.Picture(size);
  ASSERT_FALSE(few.isNull());
  ASSERT_FALSE(all.isNull());
  if (data.Discrete.size() > 4 * qsizetype(size.width())) {
    // Otherwise the thinning is not tried at all.
    EXPECT_LT(thinned, data.Discrete.size() / 2) << "the lines were drawn whole";
  }
  EXPECT_EQ(InkNotNear(all, few), 0) << "the thinned lines leave out what the whole draws";
  EXPECT_EQ(InkNotNear(few, all), 0) << "the thinned lines draw what the whole does not";
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DistanceChartThinningTest,
    ::testing::Values(TThinCase{{"ten thousand wiggling steps"}, 10000, 40, [](TDistanceChart&) {}},
                      TThinCase{{"ten thousand smooth steps"}, 10000, 0, [](TDistanceChart&) {}},
                      TThinCase{{"fewer steps than columns"}, 150, 40, [](TDistanceChart&) {}},
                      // Thinned for the old size, a wider chart would show the columns' joins.
                      TThinCase{{"widened after the data"},
                                10000,
                                40,
                                [](TDistanceChart& c) { c.resize(900, 576); }},
                      // Thinned for the whole range, a zoomed one would lose its wiggles.
                      TThinCase{{"zoomed into a stretch"},
                                10000,
                                40,
                                [](TDistanceChart& c) {
                                  c.chart()->axes(Qt::Horizontal).first()->setRange(4000, 4400);
                                }}),
    corvane::testing::ByName{});

}  // namespace
}  // namespace corvane::labwindow
