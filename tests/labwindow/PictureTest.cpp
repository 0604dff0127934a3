// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The field's pictures say what is true: the trails run where the animals ran, and the legend's
// swatches are the colours the map shows.

#include <gtest/gtest.h>

#include <cmath>

#include "ChaseRecord.h"
#include "Export.h"
#include "FieldDesign.h"
#include "FieldPainter.h"
#include "MapRecord.h"
#include "NamedCase.h"

namespace corvane::labwindow {
namespace {

// A colour no other part of the field shows, so that a trail pixel cannot be mistaken.
const QColor kTrail(255, 0, 255);

// Whether `c` lies nearer the trail's colour than the field's (a trail blended at its edge
// still does, the bare field does not).
bool LooksLikeTrail(QRgb c) {
  const QColor field = DesignedColour(kFieldColor);
  const auto distance = [c](const QColor& to) {
    return std::abs(qRed(c) - to.red()) + std::abs(qGreen(c) - to.green()) +
           std::abs(qBlue(c) - to.blue());
  };
  return distance(kTrail) < distance(field);
}

// The 2 x 2 pixels about a point: a thin stroke through the point covers one of them mostly.
bool TrailNear(const QImage& image, QPointF at) {
  for (int dx : {-1, 0}) {
    for (int dy : {-1, 0}) {
      const QPoint p(int(std::floor(at.x() + 0.5)) + dx, int(std::floor(at.y() + 0.5)) + dy);
      if (image.rect().contains(p) && LooksLikeTrail(image.pixel(p))) return true;
    }
  }
  return false;
}

struct TTrailCase : corvane::testing::TNamedCase {
  lab::TRabbitPath Path;
  double HeadingDeg;
};

class TrailTest : public ::testing::TestWithParam<TTrailCase> {};

// The trails are drawn through the centres the animals had (the rabbit's line, the dog's
// asterisks), not beside them: on a rabbit running sideways a line through its sprite's bottom
// misses the centre by half its height.
TEST_P(TrailTest, RunsThroughTheCentresTheAnimalsHad) {
  TChoices c = DesignedChoices();
  c.Settings.Path = GetParam().Path;
  c.Settings.HeadingDeg = GetParam().HeadingDeg;
  c.Settings.RabbitSpeed = 3;
  c.Settings.DogSpeed = 2;  // never catches: the chase runs long enough to leave its trails
  c.RabbitAt = {300, 250};
  c.HoleAt = {-100000, -100000};
  const std::unique_ptr<TChaseRecord> record = RecordChase(c);
  constexpr int64_t kNow = 60, kThen = 20;
  ASSERT_GT(record->LastStep(), kNow);
  TFieldPicture picture{record->SceneAt(kNow), {}, TOverlays{false, false, false, false}, kTrail};
  const QImage image = RenderField(picture);
  ASSERT_FALSE(image.isNull());
  const TFieldScene then = record->SceneAt(kThen);
  // The dog's centre before step kThen is the first place of its trail at kThen + 1.
  const QPointF dogThen = record->SceneAt(kThen + 1).DogTrail.last();
  EXPECT_TRUE(TrailNear(image, then.Rabbit.Bounds.center()))
      << "no rabbit line at " << then.Rabbit.Bounds.center().x() << ","
      << then.Rabbit.Bounds.center().y();
  EXPECT_TRUE(TrailNear(image, dogThen))
      << "no dog asterisk at " << dogThen.x() << "," << dogThen.y();
}

INSTANTIATE_TEST_SUITE_P(
    Paths, TrailTest,
    ::testing::Values(TTrailCase{{"rabbit running east"}, lab::TRabbitPath::Line, 90},
                      TTrailCase{{"rabbit running south west"}, lab::TRabbitPath::Line, 225},
                      TTrailCase{{"rabbit on its circle"}, lab::TRabbitPath::Circle, 0}),
    corvane::testing::ByName());

}  // namespace
}  // namespace corvane::labwindow
