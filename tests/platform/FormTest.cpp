// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QTest>
#include <array>
#include <memory>

#include "DragAndDrop.h"
#include "FormDesign.h"
#include "NamedCase.h"
#include "TPanel.h"
#include "TShape.h"
#include "WidgetTesting.h"

namespace corvane {
namespace {

constexpr std::array kFieldControls = {
    TControlDesign{.Kind = TControlKind::Panel,
                   .Name = "Field",
                   .Bounds = {0, 0, 200, 200},
                   .OnDragOver = "FieldDragOver"},
    TControlDesign{.Kind = TControlKind::Shape,
                   .Name = "Dog",
                   .Parent = "Field",
                   .Bounds = {10, 10, 40, 40},
                   .DragMode = dmAutomatic,
                   .OnEndDrag = "DogEndDrag"},
};

constexpr TFormDesign Design(std::span<const TControlDesign> controls,
                             std::string_view onActivate = {}) {
  return {.Caption = "form",
          .ClientWidth = 200,
          .ClientHeight = 200,
          .Position = poDesigned,
          .Color = clBtnFace,
          .Font = {"Arial", -14},
          .OnActivate = onActivate,
          .DesignPixelsPerInch = 120,
          .DesignTextHeight = 16,
          .Controls = controls};
}

// A window whose handlers reach into its own members, as a real window's do.
class TFieldForm : public TForm {
 public:
  explicit TFieldForm(int& dogDrops, const TFormDesign& design = Design(kFieldControls))
      : dogDrops_(dogDrops) {
    PublishDragOver("FieldDragOver",
                    [](TObject*, TObject*, int, int, TDragState, bool& accept) { accept = true; });
    PublishEndDrag("DogEndDrag", [this](TObject*, TObject*, int, int) { DogEndDrag(); });
    PublishNotify("FormActivate", [](TObject*) {});
    ReadForm(*this, design);
  }
  void DogEndDrag() { ++dogDrops_; }

 private:
  int& dogDrops_;
};

void PressOn(TControl& control) {
  TForm* form = dynamic_cast<TForm*>(control.Widget().window());
  QTest::mousePress(form->windowHandle(), Qt::LeftButton, {},
                    testing::InWindow(control.Widget(), {5, 5}));
  QTest::mouseMove(form->windowHandle(), testing::InWindow(control.Widget(), {-3, -3}));
}

// The window's handlers call into the part of it that its destructor has already taken down:
// a drag still held when the window goes ends without them.
TEST(FormTest, DestroyedMidDragCancelsTheDragWithoutItsHandlers) {
  int dogDrops = 0;
  auto form = std::make_unique<TFieldForm>(dogDrops);
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  PressOn(form->Component<TShape>("Dog"));
  ASSERT_TRUE(TDragManager::Instance().Dragging());
  form.reset();
  EXPECT_FALSE(TDragManager::Instance().Dragging());
  EXPECT_EQ(dogDrops, 0);
}

TEST(FormTest, BoundHandlersRunWhileTheFormLives) {
  int dogDrops = 0;
  TFieldForm form(dogDrops);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  PressOn(form.Component<TShape>("Dog"));
  TDragManager::Instance().CancelDrag();
  EXPECT_EQ(dogDrops, 1);
}

// A name the program looks up and the form does not know is a fault that must not pass
// unnoticed in an optimised build: the program ends, naming it.
struct TMissingNameCase : testing::TNamedCase {
  std::function<void()> Act;
  std::string Message;
};

class MissingNameTest : public ::testing::TestWithParam<TMissingNameCase> {};

TEST_P(MissingNameTest, EndsTheProgramNamingIt) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(GetParam().Act(), GetParam().Message);
}

constexpr std::array kUnpublishedEndDrag = {
    TControlDesign{.Kind = TControlKind::Shape,
                   .Name = "Dog",
                   .Bounds = {10, 10, 40, 40},
                   .OnEndDrag = "DogEndDragged"},
};
constexpr std::array kUnpublishedDragOver = {
    TControlDesign{.Kind = TControlKind::Panel,
                   .Name = "Field",
                   .Bounds = {0, 0, 200, 200},
                   .OnDragOver = "FieldDraggedOver"},
};
constexpr std::array kUnpublishedClick = {
    TControlDesign{.Kind = TControlKind::Button,
                   .Name = "Go",
                   .Bounds = {0, 0, 80, 25},
                   .Caption = "Go",
                   .OnClick = "GoClick"},
};
constexpr std::array kParentAfterChild = {
    TControlDesign{
        .Kind = TControlKind::Shape, .Name = "Dog", .Parent = "Field", .Bounds = {10, 10, 40, 40}},
    TControlDesign{.Kind = TControlKind::Panel, .Name = "Field", .Bounds = {0, 0, 200, 200}},
};

// Reads the design into a form, which is all a row about a misnamed layout needs.
void ReadInto(const TFormDesign& design) {
  int drops = 0;
  const TFieldForm form(drops, design);
}

INSTANTIATE_TEST_SUITE_P(
    Lookups, MissingNameTest,
    ::testing::Values(TMissingNameCase{{"end drag handler never published"},
                                       [] { ReadInto(Design(kUnpublishedEndDrag)); },
                                       "no handler \"DogEndDragged\""},
                      TMissingNameCase{{"drag over handler never published"},
                                       [] { ReadInto(Design(kUnpublishedDragOver)); },
                                       "no handler \"FieldDraggedOver\""},
                      TMissingNameCase{{"click handler never published"},
                                       [] { ReadInto(Design(kUnpublishedClick)); },
                                       "no handler \"GoClick\""},
                      TMissingNameCase{{"activate handler never published"},
                                       [] { ReadInto(Design(kFieldControls, "FormActivated")); },
                                       "no handler \"FormActivated\""},
                      TMissingNameCase{{"parent named before it exists"},
                                       [] { ReadInto(Design(kParentAfterChild)); },
                                       "no control \"Field\""},
                      TMissingNameCase{{"component of no such name"},
                                       [] {
                                         int drops = 0;
                                         TFieldForm form(drops);
                                         form.Component<TShape>("Cat");
                                       },
                                       "no control \"Cat\""},
                      TMissingNameCase{{"component of another kind"},
                                       [] {
                                         int drops = 0;
                                         TFieldForm form(drops);
                                         form.Component<TPanel>("Dog");
                                       },
                                       "no control \"Dog\""}),
    testing::ByName());

}  // namespace
}  // namespace corvane
