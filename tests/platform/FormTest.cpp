// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QTest>
#include <array>
#include <memory>

#include "DragAndDrop.h"
#include "FormReader.h"
#include "NamedCase.h"
#include "TestApplication.h"
#include "WidgetTesting.h"

namespace corvane {
namespace {

// Builds a small form from a constexpr layout table, checks when its drag handlers run, and checks
// the ordering rule for such tables. The form's constructor passes the table to ReadForm, which
// fills the members named by Into and binds the handlers given as member pointers. The tests then
// drag the inner shape with mouse events and count DogEndDrag calls. Further tables break the rule
// on purpose and go to WellOrdered alone, without building a window.
class TFieldForm;

constexpr TFormDesign<TFieldForm> Design(std::span<const TControlDesign<TFieldForm>> controls);

// A window whose handlers reach into its own members, as a real window's do.
class TFieldForm : public TForm {
 public:
  explicit TFieldForm(int& dogDrops);

  // Null until ReadForm has run. The members are public because the layout table, outside the
  // class, takes pointers to them.
  TPanel* Field = nullptr;
  TShape* Dog = nullptr;

  void FieldDragOver(TObject*, TObject*, int, int, TDragState, bool& accept) { accept = true; }
  void DogEndDrag(TObject*, TObject*, int, int) { ++dogDrops_; }
  // A click no layout may bind: a shape has none.
  void DogClick(TObject*) {}

 private:
  // A reference to the test's own variable, so the count can still be read after the form is
  // destroyed. That variable must outlive the form.
  int& dogDrops_;
};

// Field must precede Dog, which names it as its parent.
constexpr std::array kFieldControls = {
    TControlDesign<TFieldForm>{.Into = &TFieldForm::Field,
                               .Name = "Field",
                               .Bounds = {0, 0, 200, 200},
                               .OnDragOver = &TFieldForm::FieldDragOver},
    TControlDesign<TFieldForm>{.Into = &TFieldForm::Dog,
                               .Name = "Dog",
                               .Parent = &TFieldForm::Field,
                               .Bounds = {10, 10, 40, 40},
                               .DragMode = dmAutomatic,
                               .OnEndDrag = &TFieldForm::DogEndDrag},
};

constexpr TFormDesign<TFieldForm> Design(std::span<const TControlDesign<TFieldForm>> controls) {
  return {.Caption = "form",
          .ClientWidth = 200,
          .ClientHeight = 200,
          .Position = poDesigned,
          .Color = clBtnFace,
          .Font = {"Arial", -14},
          .DesignPixelsPerInch = 120,
          .DesignTextHeight = 16,
          .Controls = controls};
}

// Defined down here because it needs the table, and the table in turn needs the complete class for
// its member pointers.
TFieldForm::TFieldForm(int& dogDrops) : dogDrops_(dogDrops) {
  ReadForm(*this, Design(kFieldControls));
}

void PressOn(TControl& control) {
  TForm* form = dynamic_cast<TForm*>(control.Widget().window());
  QTest::mousePress(form->windowHandle(), Qt::LeftButton, {},
                    testing::InWindow(control.Widget(), {5, 5}));
  // Moves 8 pixels up and left of the press, out of the control, which is enough to start an
  // automatic drag. The button is left pressed, so the drag is still held when this returns.
  QTest::mouseMove(form->windowHandle(), testing::InWindow(control.Widget(), {-3, -3}));
}

// The window's handlers call into the part of it that its destructor has already taken down:
// a drag still held when the window goes ends without them.
TEST(FormTest, DestroyedMidDragCancelsTheDragWithoutItsHandlers) {
  int dogDrops = 0;
  auto form = std::make_unique<TFieldForm>(dogDrops);
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  PressOn(*form->Dog);
  ASSERT_TRUE(testing::Application().DragManager().Dragging());
  // Destroys the form in the middle of the drag; a handler called from here on would run on a
  // partly destroyed TFieldForm.
  form.reset();
  EXPECT_FALSE(testing::Application().DragManager().Dragging());
  EXPECT_EQ(dogDrops, 0);
}

TEST(FormTest, BoundHandlersRunWhileTheFormLives) {
  int dogDrops = 0;
  TFieldForm form(dogDrops);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  PressOn(*form.Dog);
  // Cancelling also reports the end of the drag to its source. The count of 1 proves that the
  // handler is bound, so the 0 in the test above is not due to a missing binding.
  testing::Application().DragManager().CancelDrag();
  EXPECT_EQ(dogDrops, 1);
}

// What the types cannot say about a layout, its own static check must.
struct TOrderCase : testing::TNamedCase {
  // A span does not own its entries; the tables it views are namespace constants and last for the
  // whole run.
  std::span<const TControlDesign<TFieldForm>> Controls;
  bool WellOrdered;
};

class LayoutOrderTest : public ::testing::TestWithParam<TOrderCase> {};

TEST_P(LayoutOrderTest, ParentsComeFirstAndOnlyClickableControlsHaveAClick) {
  EXPECT_EQ(WellOrdered(GetParam().Controls), GetParam().WellOrdered);
}

constexpr std::array kParentAfterChild = {
    TControlDesign<TFieldForm>{.Into = &TFieldForm::Dog,
                               .Name = "Dog",
                               .Parent = &TFieldForm::Field,
                               .Bounds = {10, 10, 40, 40}},
    TControlDesign<TFieldForm>{
        .Into = &TFieldForm::Field, .Name = "Field", .Bounds = {0, 0, 200, 200}},
};
constexpr std::array kParentNeverBuilt = {
    TControlDesign<TFieldForm>{.Into = &TFieldForm::Dog,
                               .Name = "Dog",
                               .Parent = &TFieldForm::Field,
                               .Bounds = {10, 10, 40, 40}},
};
// No parent is named, so the click handler on a shape is the one rule this table breaks.
constexpr std::array kClickOnAShape = {
    TControlDesign<TFieldForm>{.Into = &TFieldForm::Dog,
                               .Name = "Dog",
                               .Bounds = {10, 10, 40, 40},
                               .OnClick = &TFieldForm::DogClick},
};

// Checks the layout the form really uses at compile time, so misordering it stops the build. The
// template argument is spelled out because it cannot be deduced from a std::array through the
// conversion to span.
static_assert(WellOrdered<TFieldForm>(kFieldControls));

INSTANTIATE_TEST_SUITE_P(
    Layouts, LayoutOrderTest,
    ::testing::Values(TOrderCase{{"parent before its child"}, kFieldControls, true},
                      TOrderCase{{"parent after its child"}, kParentAfterChild, false},
                      TOrderCase{{"parent never built"}, kParentNeverBuilt, false},
                      TOrderCase{{"click on a shape"}, kClickOnAShape, false}),
    testing::ByName());

}  // namespace
}  // namespace corvane
