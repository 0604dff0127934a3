// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Time at a learner's pace: the pace slider plays the chase at a quarter and a half of the
// designed pace as well as the others, the choice survives a new run, and a step typed into the
// step box is the step the field, the timeline and the chart show.

#include "LabWindowFixture.h"
#include "NamedCase.h"

namespace corvane::labwindow {
namespace {

using testing::LabWindowFixture;

struct TPaceCase : corvane::testing::TNamedCase {
  int Position;  // on the slider, slowest at 0
  int Ms;        // the pace it plays at
};

class PaceTest : public LabWindowFixture, public ::testing::WithParamInterface<TPaceCase> {};

TEST_P(PaceTest, TheSliderSetsThePlayingPaceAndItIsKept) {
  const TPaceCase& c = GetParam();
  // From another position, so that the slider must move the pace.
  W().PaceSlider->setValue(c.Position == 0 ? 1 : 0);
  W().PaceSlider->setValue(c.Position);
  EXPECT_EQ(W().PlayIntervalMs(), c.Ms);
  EXPECT_EQ(Panel().PaceBox->currentData().toInt(), c.Ms);
  Open();
  EXPECT_EQ(W().PlayIntervalMs(), c.Ms) << "the pace is lost on the next run";
  EXPECT_EQ(W().PaceSlider->value(), c.Position);
}

INSTANTIATE_TEST_SUITE_P(
    Paces, PaceTest,
    ::testing::Values(TPaceCase{{"quarter of the designed pace"}, 0, 4 * kDesignedPaceMs},
                      TPaceCase{{"half of the designed pace"}, 1, 2 * kDesignedPaceMs},
                      TPaceCase{{"designed pace"}, 2, kDesignedPaceMs},
                      TPaceCase{{"fastest pace"}, int(std::size(kPaces)) - 1, 1}),
    corvane::testing::ByName{});

TEST_F(LabWindowFixture, ThePanelsPaceBoxMovesTheSlider) {
  Panel().PaceBox->setCurrentIndex(Panel().PaceBox->findData(2 * kDesignedPaceMs));
  EXPECT_EQ(W().PaceSlider->value(), 1);
  EXPECT_EQ(W().PlayIntervalMs(), 2 * kDesignedPaceMs);
}

TEST_F(LabWindowFixture, ATypedStepIsTheStepShown) {
  const int64_t last = W().Record().LastStep();
  ASSERT_GT(last, 20);
  W().StepBox->setFocus();
  W().StepBox->selectAll();
  QTest::keyClicks(W().StepBox, QStringLiteral("17"));
  QTest::keyClick(W().StepBox, Qt::Key_Return);
  EXPECT_EQ(W().CurrentStep(), 17);
  EXPECT_EQ(W().Timeline->value(), 17);
  EXPECT_EQ(View().Scene().Dog.Bounds, W().Record().SceneAt(17).Dog.Bounds);
  EXPECT_EQ(W().Chart->Step(), 17);

  // The last step typed is the chase's end, told as the end is however it is reached.
  W().StepBox->selectAll();
  QTest::keyClicks(W().StepBox, QString::number(last));
  QTest::keyClick(W().StepBox, Qt::Key_Return);
  EXPECT_EQ(W().CurrentStep(), last);
  EXPECT_FALSE(W().OutcomeNote->isHidden());

  // And the box follows the timeline.
  W().Timeline->setValue(5);
  EXPECT_EQ(W().StepBox->value(), 5);
}

}  // namespace
}  // namespace corvane::labwindow
