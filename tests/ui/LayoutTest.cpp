// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <typeinfo>

#include "FieldDesign.h"
#include "Form1Layout.h"
#include "FormReader.h"
#include "MainWindowFixture.h"
#include "NamedCase.h"

namespace corvane {

// Compares the window that TForm1 builds with its layout table and with fixed values, then drives
// it with synthetic keys and clicks. LayoutTest runs one case per entry of Form1Layout().Controls,
// taking the live control from BuiltControl and checking it field by field. The other cases use
// the form that MainWindowFixture creates in SetUp, and some judge the effect of input through the
// fixture's records of pauses, messages and opened pages. PrintTo stands outside the unnamed
// namespace so that GoogleTest finds it by argument-dependent lookup and prints a failing
// parameter as its control's name.
template <typename Form>
void PrintTo(const TControlDesign<Form>& design, std::ostream* os) {
  *os << design.Name;
}

namespace {

using testing::InWindow;
using testing::MainWindowFixture;
using testing::PixelAt;
using testing::Render;

// Gives the class a control of this kind must have. The switch has no default, so a compiler that
// warns about unhandled enumerators points here when a kind is added.
const std::type_info& TypeOf(TControlKind kind) {
  switch (kind) {
    case TControlKind::Panel:
      return typeid(TPanel);
    case TControlKind::Label:
      return typeid(TLabel);
    case TControlKind::Button:
      return typeid(TButton);
    case TControlKind::Memo:
      return typeid(TMemo);
    case TControlKind::RadioGroup:
      return typeid(TRadioGroup);
    case TControlKind::StaticText:
      return typeid(TStaticText);
    case TControlKind::SpinEdit:
      return typeid(TSpinEdit);
    case TControlKind::Shape:
      return typeid(TShape);
    case TControlKind::Image:
      return typeid(TImage);
  }
  // ADD_FAILURE records the failure without returning, which FAIL cannot do in a function that
  // returns a value. No control has the type void, so the caller's comparison fails as well.
  ADD_FAILURE() << "unknown kind";
  return typeid(void);
}

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class LayoutTest : public MainWindowFixture,
                   public ::testing::WithParamInterface<TControlDesign<TForm1>> {};

// Every control of the layout, as the window built it at the design density: kind, parent, place,
// colours and font as the layout gives them.
TEST_P(LayoutTest, ControlStandsAsDesigned) {
  const TControlDesign<TForm1>& design = GetParam();
  TControl* control = BuiltControl(*form_, design);
  // Fatal, because the checks below dereference the pointer.
  ASSERT_NE(control, nullptr);
  // typeid of the dereferenced pointer gives the object's dynamic type, so a class derived from
  // the expected one fails too.
  EXPECT_EQ(typeid(*control), TypeOf(design.Kind()));
  EXPECT_EQ(control->Name(), design.Name);
  EXPECT_EQ(control->Widget().objectName().toStdString(), design.Name);
  ASSERT_NE(control->Parent(), nullptr);
  // A null Parent in the design stands for the form itself.
  if (design.Parent == nullptr) {
    EXPECT_EQ(control->Parent(), static_cast<TControl*>(form_));
  } else {
    // Parent is a pointer to a member of the form, so ->* picks the control of this very window.
    EXPECT_EQ(control->Parent(), form_->*design.Parent);
  }
  const QRect b = control->BoundsRect();
  EXPECT_EQ(b.topLeft(), QPoint(design.Bounds.Left, design.Bounds.Top));
  EXPECT_EQ(b.height(), design.Bounds.Height);
  // A label sizes itself to its caption: its width may differ from the design by the font.
  const int slack = design.Kind() == TControlKind::Label ? 1 : 0;
  // A label designed 80 pixels wide passes at 79, 80 or 81; a control of another kind passes at 80
  // alone.
  EXPECT_LE(std::abs(b.width() - design.Bounds.Width), slack)
      << "width " << b.width() << " against " << design.Bounds.Width;
  EXPECT_TRUE(control->Visible());
  EXPECT_EQ(control->DragMode(), design.DragMode);
  EXPECT_EQ(control->Cursor(), design.Cursor);
  // Colour and font are optional in the design; an entry that gives none is not checked for it
  // here.
  if (design.Color) {
    EXPECT_EQ(control->Color(), *design.Color);
  }
  if (design.Font) {
    const TFont font = control->Font();
    EXPECT_EQ(font.Name, design.Font->Name);
    EXPECT_EQ(font.Height, design.Font->Height);
    EXPECT_EQ(font.Bold, design.Font->Bold);
    EXPECT_EQ(font.Underline, design.Font->Underline);
    EXPECT_EQ(font.Color, design.Font->Color);
  }
  // The cast gives null for a control that is not a TShape, and the shape checks are then skipped.
  if (auto* shape = dynamic_cast<TShape*>(control)) {
    EXPECT_EQ(shape->Shape(), design.Shape);
    EXPECT_EQ(shape->Brush().Color(), design.BrushColor);
  }
}

// GoogleTest evaluates the list when it registers the tests, before any SetUp runs, so
// Form1Layout() has to work without a window.
INSTANTIATE_TEST_SUITE_P(Controls, LayoutTest, ::testing::ValuesIn(Form1Layout().Controls),
                         [](const auto& info) {
                           // GoogleTest requires names that are unique within the suite and made
                           // of letters, digits and underscores.
                           return testing::TestName(std::string(info.param.Name));
                         });

// The field the window shows is the one the chase model and the headless runner work on.
TEST_F(MainWindowFixture, FieldIsTheModelsDesignedField) {
  const auto bounds = [](const TControl& c) {
    return TShapeBounds{c.Left(), c.Top(), c.Width(), c.Height()};
  };
  // The runner takes its default dog position from kDesignedDog too, so moving a shape in the
  // layout alone fails here.
  EXPECT_EQ(bounds(*form_->DogShape), kDesignedDog);
  EXPECT_EQ(bounds(*form_->RabbitShape), kDesignedRabbit);
  EXPECT_EQ(bounds(*form_->HoleShape), kDesignedHole);
  EXPECT_EQ(form_->Image1->Width(), kFieldWidth);
  EXPECT_EQ(form_->Image1->Height(), kFieldHeight);
  EXPECT_EQ(form_->DogShape->Brush().Color(), kDogColor);
  EXPECT_EQ(form_->RabbitShape->Brush().Color(), kRabbitColor);
  EXPECT_EQ(form_->HoleShape->Brush().Color(), kHoleColor);
  // The image starts 1 pixel inside Panel2, so its point 300,300 is the panel's 301,301, away from
  // the outline and the shapes.
  EXPECT_EQ(FieldPixel(1 + 300, 1 + 300), kFieldColor);
}

TEST_F(MainWindowFixture, FormHasItsCaptionSizeAndColours) {
  EXPECT_EQ(form_->Caption(), "Corvane");
  EXPECT_EQ(form_->size(), QSize(1362, 686));
  EXPECT_EQ(form_->Color(), clBtnFace);
  EXPECT_EQ(form_->Font().Name, "Arial");
  EXPECT_EQ(form_->Font().Height, -14);
  EXPECT_EQ(form_->Panel1->Color(), clWindow);
  EXPECT_EQ(form_->Panel2->Color(), clWindow);
  EXPECT_EQ(form_->Memo2->Color(), TColor{0xDDFFFF});
  EXPECT_EQ(form_->Memo1->Color(), clSkyBlue);
  EXPECT_EQ(form_->HungryGrp->Color(), clSkyBlue);
  EXPECT_EQ(form_->DogName->Color(), clWindow) << "labels take their parent's colour";
}

// Only the introduction has a scroll bar. In the rendered window the strip along a memo's right
// edge, inside its frame, shows either the memo's own colour or the bar.
TEST_F(MainWindowFixture, OnlyTheIntroductionShowsAScrollBar) {
  const QImage window = Render(*form_);
  const auto rightStrip = [&](const TMemo& memo) {
    // The point lies 4 pixels in from the memo's right edge at half its height, mapped to window
    // pixels because the whole window was rendered.
    const QPoint p = InWindow(memo, QPoint(memo.width() - 4, memo.height() / 2));
    return PixelAt(window, p.x(), p.y());
  };
  EXPECT_FALSE(form_->Memo1->verticalScrollBar()->isVisible());
  EXPECT_EQ(rightStrip(*form_->Memo1), clSkyBlue);
  EXPECT_TRUE(form_->Memo2->verticalScrollBar()->isVisible());
  // The bar's own colour belongs to the widget style, so the check is only that the memo's colour
  // is covered.
  EXPECT_NE(rightStrip(*form_->Memo2), TColor{0xDDFFFF});
}

TEST_F(MainWindowFixture, TextsAndFontsAreAsDesigned) {
  EXPECT_EQ(form_->MoveBtn->Caption(), "Start the chase!");
  EXPECT_TRUE(form_->MoveBtn->Font().Bold);
  EXPECT_EQ(form_->MoveBtn->Font().Height, -20);
  EXPECT_EQ(form_->ResetBtn->Caption(), "Reset");
  EXPECT_EQ(form_->Label1->Caption(), "Rabbit Speed");
  EXPECT_EQ(form_->Label2->Caption(), "Dog Speed");
  EXPECT_EQ(form_->DogName->Caption(), "Dog");
  EXPECT_EQ(form_->RabbitName->Caption(), "Rabbit");
  EXPECT_EQ(form_->HoleName->Caption(), "Hole");
  EXPECT_EQ(form_->DogName->Font().Height, -20) << "inherited from Panel1";
  EXPECT_EQ(form_->HungryGrp->Caption(), "Is Rover  hungry?");
  EXPECT_EQ(form_->HungryGrp->Items(), (std::vector<std::string>{"No", "Yes"}));
  EXPECT_EQ(form_->HungryGrp->Columns(), 2);
  const TFont credit = form_->StaticText1->Font();
  EXPECT_EQ(credit.Height, -17);
  EXPECT_TRUE(credit.Underline);
  EXPECT_EQ(credit.Color, clBlue);
  EXPECT_EQ(form_->StaticText1->Cursor(), crHandPoint);
  EXPECT_EQ(form_->Memo1->Lines(),
            (std::vector<std::string>{"Drag the dog to a new ", "starting position if desired."}));
}

// Two paragraphs, a list headed by its own line, single blank lines between, two at the end.
TEST_F(MainWindowFixture, IntroductionHasItsShape) {
  const std::vector<std::string> lines = form_->Memo2->Lines();
  // Fatal, because the fixed indexes 27 and 28 below need all 29 lines.
  ASSERT_EQ(lines.size(), 29u);
  EXPECT_EQ(lines[27], "");
  EXPECT_EQ(lines[28], "");
  int blanks = 0;
  int items = 0;
  int subItems = 0;
  // Leaves out the two closing blank lines: with 29 lines, i runs from 0 to 26. The sum avoids
  // size() - 2, which would wrap round for a shorter list.
  for (size_t i = 0; i + 2 < lines.size(); ++i) {
    // Each test adds 0 or 1. A sub-item starts with two spaces, so it is not counted among the
    // items.
    blanks += lines[i].empty();
    items += lines[i].starts_with("* ");
    subItems += lines[i].starts_with("  - ");
  }
  EXPECT_EQ(blanks, 2);
  EXPECT_EQ(items, 4);
  EXPECT_EQ(subItems, 2);
}

TEST_F(MainWindowFixture, StartsWithSpeedsTwoAndFiveAndNotHungry) {
  EXPECT_EQ(form_->RSpeed->Value(), 2);
  EXPECT_EQ(form_->DSpeed->Value(), 5);
  EXPECT_EQ(form_->RSpeed->MinValue(), 0);
  EXPECT_EQ(form_->RSpeed->MaxValue(), 10);
  EXPECT_EQ(form_->DSpeed->MaxValue(), 10);
  EXPECT_EQ(form_->HungryGrp->ItemIndex(), 0);
  // The focus sits on a radio button inside the group, not on the group itself.
  EXPECT_EQ(QApplication::focusWidget(), form_->HungryGrp->FocusItem()) << "focus starts there";
}

// The focus moves through the controls in their tab order, starting on the hungry choice.
TEST_F(MainWindowFixture, TabOrderFollowsTheDesign) {
  // The first stop is repeated at the end, so the seven Tab presses also prove that the order
  // wraps round.
  const std::vector<QWidget*> expected = {
      form_->HungryGrp->FocusItem(), form_->MoveBtn,  form_->Memo2, &form_->RSpeed->Editor(),
      &form_->DSpeed->Editor(),      form_->ResetBtn, form_->Memo1, form_->HungryGrp->FocusItem()};
  form_->HungryGrp->FocusItem()->setFocus();
  for (size_t i = 1; i < expected.size(); ++i) {
    // The key goes to whatever has the focus now, so one wrong stop can make the later ones fail
    // too.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), expected[i]) << "tab " << i;
  }
}

// Tab to "Start the chase!" and press Enter: the chase starts, as from a click.
TEST_F(MainWindowFixture, EnterOnTheFocusedStartButtonStartsTheChase) {
  // Set before the key press, because the whole chase runs inside keyClick. Stopping at the first
  // pause gives exactly one pause and the interrupted message.
  onPause_ = [this](int) { form_->StopChase = true; };
  form_->HungryGrp->FocusItem()->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), form_->MoveBtn);
  QTest::keyClick(form_->MoveBtn, Qt::Key_Return);
  EXPECT_EQ(pauses_.size(), 1u);
  EXPECT_EQ(messages_, std::vector<std::string>{"Chase interrupted"});
}

TEST_F(MainWindowFixture, ArrowKeysMoveBetweenTheHungryItems) {
  form_->HungryGrp->FocusItem()->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  EXPECT_EQ(form_->HungryGrp->ItemIndex(), 1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
  EXPECT_EQ(form_->HungryGrp->ItemIndex(), 0);
}

TEST_F(MainWindowFixture, ClickingAnItemChoosesItAtOnce) {
  auto buttons = form_->HungryGrp->findChildren<QRadioButton*>();
  ASSERT_EQ(buttons.size(), 2);
  // A radio button reacts only over its indicator and text, so the click lands near the left edge
  // instead of the centre, which may be empty.
  QTest::mouseClick(buttons[1], Qt::LeftButton, {}, QPoint(8, buttons[1]->height() / 2));
  EXPECT_EQ(form_->HungryGrp->ItemIndex(), 1);
}

TEST_F(MainWindowFixture, CreditLineOpensTheWebPageAndLeavesTheWindowAsItWas) {
  const QPoint dog = TopLeft(*form_->DogShape);
  QTest::mouseClick(form_->StaticText1, Qt::LeftButton, {}, QPoint(20, 10));
  // The test's opener records the address and starts no browser; fatal because opened_[0] is read
  // next.
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_TRUE(opened_[0].startsWith("https://"));
  EXPECT_EQ(TopLeft(*form_->DogShape), dog);
  EXPECT_TRUE(messages_.empty());
}

TEST_F(MainWindowFixture, MemosAcceptTyping) {
  form_->Memo1->setFocus();
  // Without this the text would go in at the cursor's initial place, not after the last line.
  form_->Memo1->moveCursor(QTextCursor::End);
  QTest::keyClicks(form_->Memo1, "ok");
  EXPECT_EQ(form_->Memo1->Lines().back(), "starting position if desired.ok");
}

}  // namespace
}  // namespace corvane
