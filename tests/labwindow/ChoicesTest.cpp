// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Each choice of the panel changes what the field shows: the chase at its end is somewhere else,
// or ends at another step, and the picture differs. Each row sets up a chase, then changes one
// choice alone.

#include <functional>

#include "LabWindowFixture.h"
#include "NamedCase.h"

namespace corvane::labwindow {
namespace {

using testing::LabWindowFixture;
using testing::Rendered;

using TEdit = std::function<void(TChoicePanel&)>;

// Checks that edits on the lab window's panel show in the field, by comparing two chase ends taken
// from the same window. Each row carries two functions over the panel: Setup makes the baseline
// and Edit makes the change under test. The one test body runs Setup, End, Edit and End in that
// order, so Edit works on top of what Setup left. The small builders below return such functions,
// which lets a row name a combo box entry or chain two edits.
struct TChoiceCase : corvane::testing::TNamedCase {
  TEdit Setup;
  TEdit Edit;
};

// Looks the entry up by its item data, not by the text shown. A name that is not there gives -1,
// and the assertion then leaves only this helper: the failure is recorded, the box keeps its entry
// and the test body runs on.
void Pick(QComboBox* box, const char* name) {
  const int i = box->findData(QString::fromLatin1(name));
  ASSERT_GE(i, 0) << name;
  box->setCurrentIndex(i);
}

TEdit Law(const char* name) {
  // Captures the pointer, not the characters, and runs only later in the test. Pass string
  // literals, which outlive every row.
  return [name](TChoicePanel& p) { Pick(p.LawBox, name); };
}
TEdit PathAt(const char* name) {
  return [name](TChoicePanel& p) { Pick(p.PathBox, name); };
}
TEdit Rounding(const char* name) {
  return [name](TChoicePanel& p) { Pick(p.RoundingBox, name); };
}
TEdit Scenario(const char* name) {
  return [name](TChoicePanel& p) { Pick(p.ScenarioBox, name); };
}
TEdit Both(const TEdit& a, const TEdit& b) {
  // Copies both functions, since the arguments are often temporaries of the table and would be
  // gone when the test runs.
  return [a, b](TChoicePanel& p) {
    a(p);
    b(p);
  };
}
// A callable that does nothing, because the test calls Setup unchecked and an empty std::function
// would throw.
const TEdit kNothing = [](TChoicePanel&) {};

// What the field shows at the chase's end.
struct TEnd {
  int64_t LastStep = 0;
  QRectF Dog;
  QRectF Rabbit;
  QVector<QRectF> Others;
  QImage Picture;
};

class ChoicesTest : public LabWindowFixture, public ::testing::WithParamInterface<TChoiceCase> {
 protected:
  // Moves the window to the chase's end before reading anything, then copies the figures out, so
  // the result stays valid after the next edit. The step check is an EXPECT because an ASSERT
  // cannot be used in a function that returns a value.
  TEnd End() {
    W().ToEndAction->trigger();
    TEnd end;
    end.LastStep = W().CurrentStep();
    EXPECT_EQ(end.LastStep, W().Record().LastStep());
    end.Dog = View().Scene().Dog.Bounds;
    end.Rabbit = View().Scene().Rabbit.Bounds;
    for (const TAnimal& a : View().Scene().Others) end.Others.push_back(a.Bounds);
    end.Picture = Rendered(View());
    return end;
  }
};

TEST_P(ChoicesTest, ChangesWhatTheFieldShows) {
  GetParam().Setup(Panel());
  const TEnd before = End();
  GetParam().Edit(Panel());
  const TEnd after = End();
  // One difference is enough: a chase of equal length still counts if an animal stops elsewhere.
  const bool elsewhere = before.LastStep != after.LastStep || before.Dog != after.Dog ||
                         before.Rabbit != after.Rabbit || before.Others != after.Others;
  EXPECT_TRUE(elsewhere) << "the chase ends at step " << after.LastStep << " as before";
  EXPECT_NE(before.Picture, after.Picture);
}

// A figure that matters only under one law, path or scenario has that choice in Setup. For pronav,
// both ends then use the law and only the constant, set to 9, can part them.
INSTANTIATE_TEST_SUITE_P(
    EveryChoice, ChoicesTest,
    ::testing::Values(
        TChoiceCase{{"intercept law aims ahead of the rabbit"}, kNothing, Law("intercept")},
        TChoiceCase{{"pronav law turns with the line of sight"}, kNothing, Law("pronav")},
        TChoiceCase{{"lead law heads off the line of sight"},
                    kNothing,
                    Both(Law("lead"), [](TChoicePanel& p) { p.LeadBox->setValue(30); })},
        TChoiceCase{{"navigation constant changes the pronav turn"},
                    Law("pronav"),
                    [](TChoicePanel& p) { p.NavBox->setValue(9); }},
        TChoiceCase{{"lead angle changes the lead law"},
                    Law("lead"),
                    [](TChoicePanel& p) { p.LeadBox->setValue(40); }},
        TChoiceCase{{"line path sends the rabbit along its heading"},
                    kNothing,
                    Both(PathAt("line"), [](TChoicePanel& p) { p.HeadingBox->setValue(60); })},
        TChoiceCase{{"heading turns the line"},
                    Both(PathAt("line"), [](TChoicePanel& p) { p.HeadingBox->setValue(30); }),
                    [](TChoicePanel& p) { p.HeadingBox->setValue(-40); }},
        TChoiceCase{{"circle path"}, kNothing, PathAt("circle")},
        TChoiceCase{{"radius changes the circle"},
                    PathAt("circle"),
                    [](TChoicePanel& p) { p.RadiusBox->setValue(60); }},
        TChoiceCase{{"rounding to nearest"}, kNothing, Rounding("round")},
        TChoiceCase{{"carried rounding"}, kNothing, Rounding("carry")},
        TChoiceCase{{"exact steps"}, kNothing, Rounding("exact")},
        TChoiceCase{
            {"rabbit speed"}, kNothing, [](TChoicePanel& p) { p.RabbitSpeedBox->setValue(4); }},
        TChoiceCase{{"dog speed"}, kNothing, [](TChoicePanel& p) { p.DogSpeedBox->setValue(8); }},
        TChoiceCase{{"typed dog speed past the arrows range"},
                    kNothing,
                    [](TChoicePanel& p) {
                      // Selects the old text first so that the typed 40 replaces it instead of
                      // joining its digits; Enter then ends the entry.
                      p.DogSpeedBox->selectAll();
                      QTest::keyClicks(p.DogSpeedBox, "40");
                      QTest::keyClick(p.DogSpeedBox, Qt::Key_Enter);
                    }},
        TChoiceCase{{"hungry dog must come closer"},
                    kNothing,
                    [](TChoicePanel& p) { p.HungryBox->setChecked(true); }},
        TChoiceCase{{"pond scenario"}, kNothing, Scenario("pond")},
        TChoiceCase{
            {"pond ratio"}, Scenario("pond"), [](TChoicePanel& p) { p.RatioBox->setValue(1.5); }},
        TChoiceCase{{"fog scenario"}, kNothing, Scenario("fog")},
        TChoiceCase{{"mice scenario"}, kNothing, Scenario("mice")},
        TChoiceCase{
            {"mice count"}, Scenario("mice"), [](TChoicePanel& p) { p.MiceBox->setValue(7); }}),
    corvane::testing::ByName{});

}  // namespace
}  // namespace corvane::labwindow
