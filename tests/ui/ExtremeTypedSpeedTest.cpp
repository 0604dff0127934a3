// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QLineEdit>
#include <QTimer>
#include <cstdint>
#include <optional>

#include "MainWindowFixture.h"
#include "NamedCase.h"
#include "WrappingInt.h"

namespace corvane {
namespace {

using testing::MainWindowFixture;

// Any 32-bit speed may be typed into a box during a chase. The window must keep the rules' own
// values (wrapped 32-bit) in its controls, while Qt, which computes right and bottom edges in
// plain int, only ever sees geometry it can compute with.
struct TExtremeCase : testing::TNamedCase {
  // True types into the RSpeed box, false into DSpeed.
  bool IntoRabbitBox;
  QString Typed;
  // Speeds the chase starts with, in force until the typed one is read.
  int32_t StartRabbit = 2, StartDog = 5;
  // The rabbit's Top after the first step at the typed speed; when empty, that value is checked
  // only against the rules.
  std::optional<int32_t> RabbitTopAfterTyping = std::nullopt;
};

constexpr int kTypeAfterStep = 3;
constexpr int kResetAtStep = 20;
// Both ends of the range count as within reach. The test applies this to left and top only, the
// numbers the window hands to Qt.
bool WithinQtReach(int v) {
  return -TControl::QtReach <= v && v <= TControl::QtReach;
}

class ExtremeTypedSpeedTest : public MainWindowFixture,
                              public ::testing::WithParamInterface<TExtremeCase> {};

// Runs the window's chase and a second one on plain bounds in lockstep, comparing them in every
// pause, then checks that the controls and Qt's widget are back at the designed start.
TEST_P(ExtremeTypedSpeedTest, WindowKeepsTheRulesValuesAndQtGetsWhatItCanHold) {
  const TExtremeCase& c = GetParam();
  // The same chase run by the rules alone, fed the speeds the window read at each step.
  TChaseField rules;
  // The bounds must be copied before the chase starts, while the shapes still stand at their
  // start.
  rules.Dog = BoundsOf(*form_->DogShape);
  rules.Rabbit = BoundsOf(*form_->RabbitShape);
  rules.Hole = BoundsOf(*form_->HoleShape);
  BeginChase(rules);
  // Taken before the first step, as the label keeps this distance throughout: 552 - 536 = 16
  // across and 488 - 464 = 24 down.
  const TPoint rabbitNameOffset{form_->RabbitShape->Left() - form_->RabbitName->Left(),
                                form_->RabbitShape->Top() - form_->RabbitName->Top()};
  std::vector<int32_t> rabbitTops;
  onPause_ = [&](int step) {
    // The pause comes after the window's step, so the rules take the same step here before
    // anything is compared.
    ChaseStep(rules, form_->RabbitSpeed, form_->DogSpeed);
    rabbitTops.push_back(form_->RabbitShape->Top());
    EXPECT_EQ(BoundsOf(*form_->RabbitShape), rules.Rabbit) << "step " << step;
    EXPECT_EQ(BoundsOf(*form_->DogShape), rules.Dog) << "step " << step;
    EXPECT_EQ(form_->RabbitName->Left(), WrapSub(rules.Rabbit.Left, rabbitNameOffset.X));
    EXPECT_EQ(form_->RabbitName->Top(), WrapSub(rules.Rabbit.Top, rabbitNameOffset.Y));
    EXPECT_EQ(form_->DogName->Left(), rules.Dog.Left);
    EXPECT_EQ(form_->DogName->Top(), WrapSub(rules.Dog.Top, form_->DogName->Height()));
    for (const TControl* moved :
         {static_cast<TControl*>(form_->RabbitShape), static_cast<TControl*>(form_->RabbitName),
          static_cast<TControl*>(form_->DogShape), static_cast<TControl*>(form_->DogName)}) {
      // The control's own Left and Top may lie anywhere in 32 bits; this is the position its Qt
      // widget really got.
      const QRect onQt = moved->Widget().geometry();
      EXPECT_TRUE(WithinQtReach(onQt.left()) && WithinQtReach(onQt.top()))
          << moved->Name() << " at step " << step;
    }
    if (step == kTypeAfterStep) {
      // The timer lets the typing arrive among the pause's events, after this callback's checks,
      // so step 4 is the first to use the new speed. Selecting all makes the typed text replace
      // the old speed.
      QTimer::singleShot(0, [this, &c] {
        QLineEdit& editor = (c.IntoRabbitBox ? form_->RSpeed : form_->DSpeed)->Editor();
        editor.setFocus();
        editor.selectAll();
        QTest::keyClicks(&editor, c.Typed);
      });
    }
    if (step == kResetAtStep) {
      QTimer::singleShot(0, [this] { QTest::mouseClick(form_->ResetBtn, Qt::LeftButton); });
    }
  };
  RunWindowChase(c.StartRabbit, c.StartDog);

  // Also guards the index below: rabbitTops[3] belongs to step 4.
  ASSERT_GT(rabbitTops.size(), static_cast<size_t>(kTypeAfterStep)) << "the typed speed ran";
  EXPECT_LE(rabbitTops.size(), static_cast<size_t>(kResetAtStep));
  if (c.RabbitTopAfterTyping) {
    EXPECT_EQ(rabbitTops[kTypeAfterStep], *c.RabbitTopAfterTyping);
  }
  EXPECT_EQ(messages_.size(), 1u);
  EXPECT_EQ(TopLeft(*form_->DogShape), QPoint(64, 488));
  // During the chase the label stands at 488 - 23 = 465, so 464 shows that the reset restored it.
  EXPECT_EQ(TopLeft(*form_->DogName), QPoint(64, 464));
  EXPECT_EQ(TopLeft(*form_->RabbitShape), QPoint(552, 488));
  EXPECT_EQ(TopLeft(*form_->RabbitName), QPoint(536, 464));
  EXPECT_EQ(form_->RabbitShape->Widget().pos(), QPoint(552, 488)) << "Qt is back in step";
}

// In the last case the rabbit waits at Top 488, and the step subtracts the speed: 488 + 2147483139
// = 2147483627. That still fits, but only 20 below the 32-bit maximum, so adding the rabbit's
// height overflows.
INSTANTIATE_TEST_SUITE_P(
    Typed, ExtremeTypedSpeedTest,
    ::testing::Values(TExtremeCase{{"rabbit at the largest speed"}, true, "2147483647"},
                      TExtremeCase{{"rabbit at the smallest speed"}, true, "-2147483648"},
                      TExtremeCase{{"rabbit south past the largest top"}, true, "-2147483139"},
                      TExtremeCase{{"rabbit at two to the thirtieth"}, true, "1073741824"},
                      TExtremeCase{{"dog at the largest speed"}, false, "2147483647"},
                      TExtremeCase{{"dog at the smallest speed"}, false, "-2147483648"},
                      TExtremeCase{{"dog away at a huge speed"}, false, "-2147483139"},
                      TExtremeCase{{"dog at two to the thirtieth"}, false, "1073741824"},
                      TExtremeCase{{"still rabbit's bottom edge past the 32-bit range"},
                                   true,
                                   "-2147483139",
                                   0,
                                   0,
                                   2147483627}),
    testing::ByName());

}  // namespace
}  // namespace corvane
