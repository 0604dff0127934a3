// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The learner's choices survive a restart, and a settings file that holds nonsense gives the
// designed chase rather than a broken one.

#include "FieldDesign.h"
#include "LabWindowFixture.h"
#include "NamedCase.h"

namespace corvane::labwindow {
namespace {

using testing::LabWindowFixture;

using SettingsTest = LabWindowFixture;

// Checks what a window takes from its settings when it opens. The restart tests change choices
// through the panel, the actions and the keyboard, then call the fixture's Open, which destroys
// the window and builds another on the same QSettings, so whatever the new window shows must have
// passed through them. The bad-value test instead plants one wrong entry between two windows and
// expects the designed choices. Each test has its own temporary directory, so no choices carry
// over from one to the next.
TEST_F(SettingsTest, ChoicesSurviveARestart) {
  Panel().LawBox->setCurrentIndex(Panel().LawBox->findData("lead"));
  Panel().LeadBox->setValue(25);
  Panel().PathBox->setCurrentIndex(Panel().PathBox->findData("line"));
  Panel().HeadingBox->setValue(-30);
  Panel().RoundingBox->setCurrentIndex(Panel().RoundingBox->findData("carry"));
  Panel().RabbitSpeedBox->setValue(3);
  Panel().DogSpeedBox->setValue(123456);
  Panel().HungryBox->setChecked(true);
  Panel().PaceBox->setCurrentIndex(Panel().PaceBox->findData(10));
  W().RegionAction->setChecked(true);
  W().CurveAction->setChecked(false);
  View().setFocus(Qt::TabFocusReason);
  // With Shift an arrow key moves the piece by 10 instead of 1, and the dog is the current piece
  // when the field gets the focus by Tab.
  QTest::keyClick(&View(), Qt::Key_Left, Qt::ShiftModifier);
  W().ToEndAction->trigger();
  // A copy, because Open destroys the window that holds this record.
  const TFieldScene before = W().Record().SceneAt(W().Record().LastStep());

  Open();
  // Taken only after Open, since a reference to the old window's choices would dangle.
  const TChoices& c = W().Choices();
  EXPECT_EQ(Panel().LawBox->currentData().toString(), "lead");
  EXPECT_EQ(Panel().LeadBox->value(), 25);
  EXPECT_EQ(Panel().PathBox->currentData().toString(), "line");
  EXPECT_EQ(Panel().HeadingBox->value(), -30);
  EXPECT_EQ(Panel().RoundingBox->currentData().toString(), "carry");
  EXPECT_EQ(Panel().RabbitSpeedBox->value(), 3);
  EXPECT_EQ(Panel().DogSpeedBox->value(), 123456);
  EXPECT_TRUE(Panel().HungryBox->isChecked());
  EXPECT_EQ(Panel().PaceBox->currentData().toInt(), 10);
  EXPECT_TRUE(W().RegionAction->isChecked());
  EXPECT_FALSE(W().CurveAction->isChecked());
  EXPECT_EQ(c.DogAt, QPoint(kDesignedDog.Left - 10, kDesignedDog.Top));
  // The same chase as before the restart.
  W().ToEndAction->trigger();
  // Compares where the chase ends, so a choice that came back to the panel but did not reach the
  // chase would show here.
  EXPECT_EQ(View().Scene().Dog.Bounds, before.Dog.Bounds);
  EXPECT_EQ(View().Scene().Rabbit.Bounds, before.Rabbit.Bounds);
}

TEST_F(SettingsTest, AScenarioSurvivesARestart) {
  Panel().ScenarioBox->setCurrentIndex(Panel().ScenarioBox->findData("mice"));
  Panel().MiceBox->setValue(6);
  Open();
  // Checks the boxes as well as the choices behind them, as one could be restored without the
  // other.
  EXPECT_EQ(Panel().ScenarioBox->currentData().toString(), "mice");
  EXPECT_EQ(Panel().MiceBox->value(), 6);
  EXPECT_EQ(W().Choices().Scenario, lab::TScenario::Mice);
}

// One settings entry to spoil. Value is a QVariant so that a case can hold a number, a text or a
// point.
struct TBadValueCase : corvane::testing::TNamedCase {
  const char* Key;
  QVariant Value;
};

class BadSettingsTest : public LabWindowFixture,
                        public ::testing::WithParamInterface<TBadValueCase> {};

TEST_P(BadSettingsTest, GivesTheDesignedChoice) {
  // The first window has to be gone before the bad value is written, so that nothing it stores can
  // replace that value.
  window_.reset();
  settings_->setValue(GetParam().Key, GetParam().Value);
  settings_->sync();
  Open();
  const TChoices designed = DesignedChoices();
  const TChoices& c = W().Choices();
  // Only one entry is bad in each case, yet all these fields are compared: the bad one must fall
  // back to its designed value and the others must stay undisturbed.
  EXPECT_EQ(c.Settings.Law, designed.Settings.Law);
  EXPECT_EQ(c.Settings.NavConstant, designed.Settings.NavConstant);
  EXPECT_EQ(c.Settings.Rounding, designed.Settings.Rounding);
  EXPECT_EQ(c.Settings.Radius, designed.Settings.Radius);
  EXPECT_EQ(c.Settings.DogSpeed, designed.Settings.DogSpeed);
  EXPECT_EQ(c.Scenario, designed.Scenario);
  EXPECT_EQ(c.Mice, designed.Mice);
  EXPECT_EQ(c.DogAt, designed.DogAt);
  EXPECT_EQ(c.PaceMs, designed.PaceMs);
}

// Some values are chosen to slip past a careless check. NaN compares false with both ends of a
// range, 4294967296 is 2 to the power 32 and would become 0 if cut to 32 bits, and "Truncate "
// differs from the valid "truncate" only by its capital and a trailing space.
INSTANTIATE_TEST_SUITE_P(
    Nonsense, BadSettingsTest,
    ::testing::Values(TBadValueCase{{"unknown law"}, "Chase/law", "spiral"},
                      TBadValueCase{{"navigation constant out of range"}, "Chase/navConstant", 40},
                      TBadValueCase{
                          {"navigation constant not a number"}, "Chase/navConstant", "nan"},
                      TBadValueCase{{"unknown rounding"}, "Chase/rounding", "Truncate "},
                      TBadValueCase{{"negative radius"}, "Chase/radius", -5},
                      TBadValueCase{{"speed past 32 bits"}, "Chase/dogSpeed", "4294967296"},
                      TBadValueCase{{"unknown scenario"}, "Chase/scenario", "maze"},
                      TBadValueCase{{"too many mice"}, "Chase/mice", 99},
                      TBadValueCase{{"dog far off the field"}, "Chase/dogAt", QPoint(100000, -5)},
                      TBadValueCase{{"a pace not offered"}, "View/pace", 7}),
    corvane::testing::ByName{});

}  // namespace
}  // namespace corvane::labwindow
