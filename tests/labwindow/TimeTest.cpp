// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Time in the Lab: stepping, scrubbing and playing show the same chase, playback runs on the
// window's timer without holding the window, and scrubbing looks steps up rather than running
// the chase again.

#include <QSignalSpy>

#include "LabWindowFixture.h"
#include "NamedCase.h"

namespace corvane::labwindow {
namespace {

using testing::LabWindowFixture;

// What the field shows of the chase at one moment.
struct TMoment {
  QRectF Dog;
  QRectF Rabbit;
  qsizetype Trail = 0;
  qsizetype Line = 0;
  std::optional<QPointF> CurveDog;
  friend bool operator==(const TMoment&, const TMoment&) = default;
};

void PrintTo(const TMoment& m, std::ostream* os) {
  *os << "dog at " << m.Dog.x() << "," << m.Dog.y() << ", rabbit at " << m.Rabbit.x() << ","
      << m.Rabbit.y() << ", " << m.Trail << " marks";
}

struct TScrubCase : corvane::testing::TNamedCase {
  const char* Law;
  const char* Path;
  const char* Rounding;
  int Step;  // negative: counted back from the end
};

class ScrubTest : public LabWindowFixture, public ::testing::WithParamInterface<TScrubCase> {
 protected:
  TMoment Now() {
    const TFieldScene& s = View().Scene();
    return {s.Dog.Bounds, s.Rabbit.Bounds, s.DogTrail.size(), s.RabbitLine.size(), s.CurveDog};
  }
};

TEST_P(ScrubTest, ScrubbingShowsWhatSteppingShowed) {
  const TScrubCase& c = GetParam();
  Panel().LawBox->setCurrentIndex(Panel().LawBox->findData(c.Law));
  Panel().PathBox->setCurrentIndex(Panel().PathBox->findData(c.Path));
  Panel().RoundingBox->setCurrentIndex(Panel().RoundingBox->findData(c.Rounding));
  const int64_t last = W().Record().LastStep();
  ASSERT_GT(last, 2);
  const int64_t k = c.Step < 0 ? last + c.Step : std::min<int64_t>(c.Step, last);
  for (int64_t i = 0; i < k; ++i) W().StepForwardAction->trigger();
  ASSERT_EQ(W().CurrentStep(), k);
  const TMoment stepped = Now();
  const TChaseRecord* record = &W().Record();

  // Forward past it, back to the start, and onto it again by the slider.
  W().ToEndAction->trigger();
  W().Timeline->setValue(0);
  EXPECT_EQ(Now().Trail, 0);
  W().Timeline->setValue(int(k));
  EXPECT_EQ(Now(), stepped);
  // And from the far side, one step back at a time.
  W().Timeline->setValue(int(std::min(k + 3, last)));
  for (int64_t i = W().CurrentStep(); i > k; --i) W().StepBackAction->trigger();
  EXPECT_EQ(Now(), stepped);
  EXPECT_EQ(&W().Record(), record) << "scrubbing recorded the chase again";
}

INSTANTIATE_TEST_SUITE_P(
    Chases, ScrubTest,
    ::testing::Values(TScrubCase{{"designed chase, first step"}, "pure", "north", "truncate", 1},
                      TScrubCase{{"designed chase, midway"}, "pure", "north", "truncate", 40},
                      TScrubCase{{"designed chase, last step"}, "pure", "north", "truncate", -0},
                      TScrubCase{{"intercept on a line, exact"}, "intercept", "line", "exact", 30},
                      TScrubCase{
                          {"pronav round a circle, carried"}, "pronav", "circle", "carry", -1}),
    corvane::testing::ByName{});

using TimeTest = LabWindowFixture;

TEST_F(TimeTest, PlayReturnsAtOnceAndRunsToTheEndOnTheTimer) {
  Panel().PaceBox->setCurrentIndex(Panel().PaceBox->findData(1));
  W().PlayAction->trigger();
  // A nested loop would have run the chase inside the trigger.
  EXPECT_EQ(W().CurrentStep(), 0);
  EXPECT_TRUE(W().Playing());
  ASSERT_TRUE(QTest::qWaitFor([this] { return !W().Playing(); }, 30000));
  EXPECT_EQ(W().CurrentStep(), W().Record().LastStep());
  EXPECT_FALSE(W().PlayAction->isChecked());
}

TEST_F(TimeTest, PlayingAtTheEndStartsAgain) {
  W().ToEndAction->trigger();
  W().PlayAction->trigger();
  EXPECT_EQ(W().CurrentStep(), 0);
  W().PlayAction->trigger();
  EXPECT_FALSE(W().Playing());
}

TEST_F(TimeTest, SpaceOnTheFieldPlaysAndPauses) {
  View().setFocus();
  QTest::keyClick(&View(), Qt::Key_Space);
  EXPECT_TRUE(W().Playing());
  QTest::keyClick(&View(), Qt::Key_Space);
  EXPECT_FALSE(W().Playing());
}

TEST_F(TimeTest, ArrowKeysOnTheTimelineStep) {
  W().Timeline->setFocus();
  QTest::keyClick(W().Timeline, Qt::Key_Right);
  QTest::keyClick(W().Timeline, Qt::Key_Right);
  EXPECT_EQ(W().CurrentStep(), 2);
  QTest::keyClick(W().Timeline, Qt::Key_Left);
  EXPECT_EQ(W().CurrentStep(), 1);
  QTest::keyClick(W().Timeline, Qt::Key_End);
  EXPECT_EQ(W().CurrentStep(), W().Record().LastStep());
}

TEST_F(TimeTest, StepsStayWithinTheChase) {
  W().StepBackAction->trigger();
  EXPECT_EQ(W().CurrentStep(), 0);
  W().ToEndAction->trigger();
  W().StepForwardAction->trigger();
  EXPECT_EQ(W().CurrentStep(), W().Record().LastStep());
}

}  // namespace
}  // namespace corvane::labwindow
