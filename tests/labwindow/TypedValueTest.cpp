// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a learner types into the panel's number fields is taken as written or refused out loud:
// a refused value marks the field, says why in its tooltip and the status bar, and keeps the last
// good value in the field and in the chase. Greyed fields show what the chosen scenario uses.

#include <functional>
#include <optional>

#include "ChaseRecord.h"
#include "LabWindowFixture.h"
#include "NamedCase.h"

namespace corvane::labwindow {
namespace {

using testing::LabWindowFixture;

// Looks the item up by its stored data, not by the text on show, so the names hold in any
// language. findData gives -1 for an unknown name; the assertion then leaves this helper before
// the box is touched, but the calling test runs on, so a misspelt name shows up as a failure here
// first.
void Pick(QComboBox* box, const char* name) {
  const int i = box->findData(QString::fromLatin1(name));
  ASSERT_GE(i, 0) << name;
  box->setCurrentIndex(i);
}

// One typed entry and its outcome. Panel and choices are reached through functions because the
// rows are built when the tests are registered, before a window exists. Field and Chosen must name
// the same value, once in the widget and once in the choices, since the test compares the two.
struct TTypedCase : corvane::testing::TNamedCase {
  std::function<void(TChoicePanel&)> Setup;
  std::function<TNumberField*(TChoicePanel&)> Field;
  std::function<double(const TChoices&)> Chosen;  // where the chase holds the field's value
  std::string Typed;
  std::optional<double> Taken;  // empty: refused
  std::string Why;              // the refusal's reason, as the tooltip and status bar begin it
};

// The window fixture is a test class already, so the parameter comes in through the interface
// alone; TestWithParam would add a second test base.
class TypedValueTest : public LabWindowFixture, public ::testing::WithParamInterface<TTypedCase> {};

// Runs one row: set up the panel, note the field's state, type the text and press Enter, then
// check either the new value or the refusal. For a refusal it goes on to leave the field and type
// the old value again, to see how long the mark lasts.
TEST_P(TypedValueTest, IsTakenAsTypedOrRefusedKeepingTheLastGoodValue) {
  const TTypedCase& c = GetParam();
  c.Setup(Panel());
  TNumberField* field = c.Field(Panel());
  // A disabled widget handles no keys, so a Setup that leaves the field greyed would make the
  // later checks meaningless.
  ASSERT_TRUE(field->isEnabled());
  const double before = field->value();
  const QString shownBefore = field->text();
  const QString typedBefore = field->cleanText();  // the value without its unit
  // Field and choices must agree before typing; otherwise "kept" could not be told from "was
  // different all along".
  ASSERT_EQ(c.Chosen(W().Choices()), before);

  field->setFocus();
  // With the old text selected the first key replaces it. Without this the typed text would be
  // joined to the old number and its unit.
  field->selectAll();
  QTest::keyClicks(field, QString::fromStdString(c.Typed));
  QTest::keyClick(field, Qt::Key_Enter);

  // Equality is exact: the typed 0.99 has to give the same double as the literal 0.99 in the row,
  // in the field and in the choices. The rest of the test is about refusals, so a taken value ends
  // here.
  if (c.Taken) {
    EXPECT_FALSE(field->IsRefused()) << field->Refusal().toStdString();
    EXPECT_EQ(field->value(), *c.Taken);
    EXPECT_EQ(c.Chosen(W().Choices()), *c.Taken);
    return;
  }
  const QString why = QString::fromStdString(c.Why);
  EXPECT_TRUE(field->IsRefused());
  // The tooltip has to begin with the reason but may go on after it; the status bar's note may
  // have words on either side.
  EXPECT_TRUE(field->toolTip().startsWith(why)) << field->toolTip().toStdString();
  EXPECT_TRUE(W().InputNote->isVisible());
  EXPECT_TRUE(W().InputNote->text().contains(why)) << W().InputNote->text().toStdString();
  EXPECT_EQ(field->value(), before) << "the last good value is kept";
  // Compared with the full text, unit included, so a refused "5.5" may not stay visible while the
  // old speed is in use.
  EXPECT_EQ(field->text(), shownBefore) << "the field shows the value in use";
  EXPECT_EQ(c.Chosen(W().Choices()), before) << "the chase runs on the last good value";

  // Leaving the field keeps the mark; the next good value clears it.
  field->clearFocus();
  EXPECT_TRUE(field->IsRefused());
  field->setFocus();
  field->selectAll();
  // The good value typed here is the one the field already holds, so the mark has to clear even
  // though the value does not change. The text without its unit is used, as a user would type it.
  QTest::keyClicks(field, typedBefore);
  QTest::keyClick(field, Qt::Key_Enter);
  EXPECT_FALSE(field->IsRefused());
  EXPECT_FALSE(field->toolTip().startsWith(why));
}

// Leaves the panel as the window opens it, for fields that are enabled from the start.
const auto kDesigned = [](TChoicePanel&) {};
// The returned function runs long after this call and holds the bare pointer, so the name must
// outlive it. A string literal does; the same goes for PathAt and Scenario.
auto Law(const char* name) {
  return [name](TChoicePanel& p) { Pick(p.LawBox, name); };
}
auto PathAt(const char* name) {
  return [name](TChoicePanel& p) { Pick(p.PathBox, name); };
}
auto Scenario(const char* name) {
  return [name](TChoicePanel& p) { Pick(p.ScenarioBox, name); };
}
TNumberField* DogSpeed(TChoicePanel& p) {
  return p.DogSpeedBox;
}
double ChosenDogSpeed(const TChoices& c) {
  return c.Settings.DogSpeed;
}
TNumberField* Ratio(TChoicePanel& p) {
  return p.RatioBox;
}
// The ratio sits beside the settings, not in them, and the pond, the fog and the lake share it and
// its field. Their limits differ: 0.99 is taken in the pond, while 1 is refused in the fog and the
// lake.
double ChosenRatio(const TChoices& c) {
  return c.Ratio;
}
// The capture distance's field can be typed in once this box is ticked, so it is the set-up for
// the capture rows.
void Hungry(TChoicePanel& p) {
  p.HungryBox->setChecked(true);
}
TNumberField* Capture(TChoicePanel& p) {
  return p.CaptureBox;
}
// The designed rule as the field's bottom, 0.
double ChosenCapture(const TChoices& c) {
  // An unset distance has to compare equal to the field's value at its bottom. As 0 then stands
  // for "unset", the row that types "0" relies on the refusal mark, not on the value, to tell the
  // two apart.
  return c.Settings.CaptureDistance.value_or(0);
}

// A refused row has an empty Taken and the reason expected; a taken row has the exact number and
// an unused, empty reason. Several refusals have a good value inside them: "90" passes through 9,
// which lies within -89 to 89, and "11" through 1, which lies within 1 to 10, so a field that
// dropped the last key would accept a number nobody typed.
INSTANTIATE_TEST_SUITE_P(
    Typed, TypedValueTest,
    ::testing::Values(TTypedCase{{"a fraction for the dog's speed is refused, not read as 55"},
                                 kDesigned,
                                 DogSpeed,
                                 ChosenDogSpeed,
                                 "5.5",
                                 {},
                                 "'5.5' is not an integer"},
                      TTypedCase{{"an exponent for the dog's speed is refused, not read as 13"},
                                 kDesigned,
                                 DogSpeed,
                                 ChosenDogSpeed,
                                 "1e3",
                                 {},
                                 "'1e3' is not an integer"},
                      TTypedCase{{"a lead angle of 90 is refused, not read as 9"},
                                 Law("lead"),
                                 [](TChoicePanel& p) { return p.LeadBox; },
                                 [](const TChoices& c) { return c.Settings.LeadAngleDeg; },
                                 "90",
                                 {},
                                 "'90' is outside -89 to 89"},
                      TTypedCase{{"eleven for N is refused, not read as 1"},
                                 Law("pronav"),
                                 [](TChoicePanel& p) { return p.NavBox; },
                                 [](const TChoices& c) { return c.Settings.NavConstant; },
                                 "11",
                                 {},
                                 "'11' is outside 1 to 10"},
                      TTypedCase{{"a negative radius is refused, not made positive"},
                                 PathAt("circle"),
                                 [](TChoicePanel& p) { return p.RadiusBox; },
                                 [](const TChoices& c) { return c.Settings.Radius; },
                                 "-50",
                                 {},
                                 "'-50' is not above 0"},
                      TTypedCase{{"a heading past a turn is taken as typed"},
                                 PathAt("line"),
                                 [](TChoicePanel& p) { return p.HeadingBox; },
                                 [](const TChoices& c) { return c.Settings.HeadingDeg; },
                                 "720",
                                 720.0,
                                 ""},
                      TTypedCase{{"the pond's ratio keeps two figures"},
                                 Scenario("pond"),
                                 Ratio,
                                 ChosenRatio,
                                 "0.99",
                                 0.99,
                                 ""},
                      TTypedCase{{"the pond takes a ratio of fifty"},
                                 Scenario("pond"),
                                 Ratio,
                                 ChosenRatio,
                                 "50",
                                 50.0,
                                 ""},
                      TTypedCase{{"the fog refuses a ratio of one, not replaced by three"},
                                 Scenario("fog"),
                                 Ratio,
                                 ChosenRatio,
                                 "1",
                                 {},
                                 "'1' is not above 1"},
                      TTypedCase{{"the fog takes a ratio of a hundred"},
                                 Scenario("fog"),
                                 Ratio,
                                 ChosenRatio,
                                 "100",
                                 100.0,
                                 ""},
                      TTypedCase{{"a word for the mice is refused"},
                                 Scenario("mice"),
                                 [](TChoicePanel& p) { return p.MiceBox; },
                                 [](const TChoices& c) { return double(c.Mice); },
                                 "x",
                                 {},
                                 "'x' is not an integer"},
                      TTypedCase{{"the lake refuses a pursuer no faster than the swimmer"},
                                 Scenario("lake"),
                                 Ratio,
                                 ChosenRatio,
                                 "1",
                                 {},
                                 "'1' is not above 1"},
                      TTypedCase{{"the lake takes a ratio past the pond's largest"},
                                 Scenario("lake"),
                                 Ratio,
                                 ChosenRatio,
                                 "4.6",
                                 4.6,
                                 ""},
                      TTypedCase{{"a capture distance of 0 is refused, not the designed rule"},
                                 Hungry,
                                 Capture,
                                 ChosenCapture,
                                 "0",
                                 {},
                                 "'0' is not above 0"},
                      TTypedCase{{"a capture distance past the largest is refused"},
                                 Hungry,
                                 Capture,
                                 ChosenCapture,
                                 "100.5",
                                 {},
                                 "'100.5' is too large"},
                      TTypedCase{{"a fractional capture distance is taken"},
                                 Hungry,
                                 Capture,
                                 ChosenCapture,
                                 "2.5",
                                 2.5,
                                 ""}),
    corvane::testing::ByName{});

using CaptureFieldTest = LabWindowFixture;

// The capture distance may be left to the designed rule: its field's bottom says so, and the
// arrows, its words or an empty field go back to it, where a typed 0 is refused.
TEST_F(CaptureFieldTest, ReturnsToTheDesignedRuleByArrowWordsOrNothing) {
  Hungry(Panel());
  TNumberField* field = Panel().CaptureBox;
  ASSERT_TRUE(field->isEnabled());
  EXPECT_EQ(field->text(), QStringLiteral("designed rule"));
  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, QStringLiteral("0.5"));
  QTest::keyClick(field, Qt::Key_Enter);
  // The choice is an optional, and an empty one equals no number, so this also proves that the
  // designed rule was left before the arrow is tried.
  ASSERT_EQ(W().Choices().Settings.CaptureDistance, 0.5);

  // The step down from 0.5 ends at the field's bottom, which must reach the choices as no distance
  // at all, not as a distance of 0.
  QTest::keyClick(field, Qt::Key_Down);
  EXPECT_EQ(W().Choices().Settings.CaptureDistance, std::nullopt) << "the arrow below 0.5";
  EXPECT_EQ(field->text(), QStringLiteral("designed rule"));
  EXPECT_FALSE(field->IsRefused());

  // Each round first sets 7, so the empty choice at its end has to come from this round's entry
  // and not from the arrow or the round before.
  for (const QString& typed : {QStringLiteral("designed rule"), QString()}) {
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("7"));
    QTest::keyClick(field, Qt::Key_Enter);
    ASSERT_EQ(W().Choices().Settings.CaptureDistance, 7.0);
    field->selectAll();
    // Needed for the empty entry: typing an empty string sends no keys, so without Backspace the
    // selected 7 would still be there when Enter is pressed.
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, typed);
    QTest::keyClick(field, Qt::Key_Enter);
    EXPECT_EQ(W().Choices().Settings.CaptureDistance, std::nullopt) << typed.toStdString();
    EXPECT_FALSE(field->IsRefused()) << typed.toStdString();
  }

  // Not hungry, the distance is read by nothing: a dash, not the rule's words.
  Panel().HungryBox->setChecked(false);
  EXPECT_TRUE(field->IsBlank());
  EXPECT_EQ(field->text(), QStringLiteral("\u2014"));
}

using GreyedFieldsTest = LabWindowFixture;

// The fog: a dog of 100 px a step on a circle chosen before it must not show there.
TEST_F(GreyedFieldsTest, ShowWhatTheFogAndTheMiceUseNeverAnotherScenariosValues) {
  // Circle and speed are set while the designed chase still has these fields enabled. Both differ
  // from what the fog is expected to show, so a value left over from here would be caught below.
  Pick(Panel().PathBox, "circle");
  Panel().DogSpeedBox->setValue(100);
  Pick(Panel().ScenarioBox, "fog");
  ASSERT_FALSE(Panel().DogSpeedBox->isEnabled());
  // The expected numbers come from the lab's own set-up for the same choices, so this test follows
  // if the fog's figures change.
  const lab::TFogSetup fog = lab::SetUpFog(ScenarioOptionsOf(W().Choices()));
  EXPECT_EQ(Panel().PathBox->currentData().toString(), QStringLiteral("line"));
  EXPECT_EQ(Panel().HeadingBox->value(), fog.HeadingDeg);
  EXPECT_EQ(Panel().RabbitSpeedBox->value(), fog.BoatSpeed);
  // The fog is given by a ratio, so the dog's speed on show is derived: ratio times boat speed,
  // not the 100 set above.
  EXPECT_EQ(Panel().DogSpeedBox->value(), fog.Ratio * fog.BoatSpeed);
  // An index of -1 is a combo box with nothing selected.
  EXPECT_EQ(Panel().LawBox->currentIndex(), -1) << "the fog's pursuer follows no law of the lab";
  EXPECT_TRUE(Panel().RadiusBox->IsBlank());

  // Goes straight from one scenario to the next, so the fog's values must give way as well: the
  // line, the heading and the empty law.
  Pick(Panel().ScenarioBox, "mice");
  EXPECT_EQ(Panel().LawBox->currentData().toString(), QStringLiteral("pure"));
  EXPECT_EQ(Panel().PathBox->currentIndex(), -1);
  EXPECT_EQ(Panel().DogSpeedBox->value(), lab::kMouseSpeed);
  EXPECT_TRUE(Panel().HeadingBox->IsBlank()) << "the mice run on no path of the lab";
  EXPECT_EQ(Panel().HeadingBox->text(), QStringLiteral("\u2014"));

  // Back in a chase of the lab, every field it reads shows its choice again, and one it does not
  // read a dash.
  Pick(Panel().ScenarioBox, "designed");
  // In the designed chase a field is blank exactly when it is greyed. This does not hold in every
  // scenario: in the fog the dog's speed is greyed and still shows a number.
  for (TNumberField* field : Panel().NumberFields()) {
    EXPECT_EQ(field->IsBlank(), !field->isEnabled()) << field->accessibleName().toStdString();
  }
  EXPECT_EQ(Panel().DogSpeedBox->value(), W().Choices().Settings.DogSpeed);
  EXPECT_EQ(Panel().PathBox->currentData().toString(), QStringLiteral("north"));
  EXPECT_TRUE(Panel().RatioBox->IsBlank()) << "the designed chase has no ratio";
  EXPECT_TRUE(Panel().NavBox->IsBlank()) << "a pure dog has no navigation constant";
  // The same field goes from dash to number when the law that reads it is chosen, without a change
  // of scenario.
  Pick(Panel().LawBox, "pronav");
  EXPECT_FALSE(Panel().NavBox->IsBlank());
  EXPECT_EQ(Panel().NavBox->value(), W().Choices().Settings.NavConstant);
}

}  // namespace
}  // namespace corvane::labwindow
