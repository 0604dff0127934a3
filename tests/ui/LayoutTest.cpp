#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <typeinfo>

#include "MainWindowFixture.h"
#include "NamedCase.h"

namespace corvane {
namespace {

using testing::InWindow;
using testing::MainWindowFixture;
using testing::PixelAt;
using testing::Render;

struct TLayoutRow : testing::TNamedCase {
  const std::type_info* Kind;
  std::string Parent;
  QRect Bounds;
  // A label sizes itself to its caption: its width may differ from the design by the font.
  int WidthSlack = 0;
};

class LayoutTest : public MainWindowFixture, public ::testing::WithParamInterface<TLayoutRow> {};

TEST_P(LayoutTest, ControlStandsAsDesigned) {
  const TLayoutRow& row = GetParam();
  TControl* control = form_->FindComponent(row.Name);
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(typeid(*control), *row.Kind);
  ASSERT_NE(control->Parent(), nullptr);
  EXPECT_EQ(control->Parent() == form_ ? std::string("Form1") : control->Parent()->Name(),
            row.Parent);
  const QRect b = control->BoundsRect();
  EXPECT_EQ(b.topLeft(), row.Bounds.topLeft());
  EXPECT_EQ(b.height(), row.Bounds.height());
  EXPECT_LE(std::abs(b.width() - row.Bounds.width()), row.WidthSlack)
      << "width " << b.width() << " against " << row.Bounds.width();
  EXPECT_TRUE(control->Visible());
}

const std::type_info& kStaticText = typeid(TStaticText);
const std::type_info& kPanel = typeid(TPanel);
const std::type_info& kMemo = typeid(TMemo);
const std::type_info& kLabel = typeid(TLabel);
const std::type_info& kSpin = typeid(TSpinEdit);
const std::type_info& kGroup = typeid(TRadioGroup);
const std::type_info& kButton = typeid(TButton);
const std::type_info& kImage = typeid(TImage);
const std::type_info& kShape = typeid(TShape);

INSTANTIATE_TEST_SUITE_P(
    Controls, LayoutTest,
    ::testing::Values(TLayoutRow{{"StaticText1"}, &kStaticText, "Form1", {0, 663, 1362, 23}},
                      TLayoutRow{{"Panel1"}, &kPanel, "Form1", {0, 0, 1362, 663}},
                      TLayoutRow{{"Memo2"}, &kMemo, "Panel1", {24, 8, 673, 465}},
                      TLayoutRow{{"Label1"}, &kLabel, "Panel1", {328, 496, 120, 23}, 1},
                      TLayoutRow{{"Label2"}, &kLabel, "Panel1", {328, 536, 99, 23}, 1},
                      TLayoutRow{{"RSpeed"}, &kSpin, "Panel1", {456, 488, 49, 34}},
                      TLayoutRow{{"DSpeed"}, &kSpin, "Panel1", {456, 528, 49, 34}},
                      TLayoutRow{{"Memo1"}, &kMemo, "Panel1", {24, 488, 273, 65}},
                      TLayoutRow{{"HungryGrp"}, &kGroup, "Panel1", {24, 560, 233, 57}},
                      TLayoutRow{{"MoveBtn"}, &kButton, "Panel1", {329, 591, 208, 28}},
                      TLayoutRow{{"ResetBtn"}, &kButton, "Panel1", {712, 599, 161, 28}},
                      TLayoutRow{{"Panel2"}, &kPanel, "Panel1", {712, 8, 641, 577}},
                      TLayoutRow{{"Image1"}, &kImage, "Panel2", {1, 1, 639, 575}},
                      TLayoutRow{{"DogShape"}, &kShape, "Panel2", {64, 488, 41, 40}},
                      TLayoutRow{{"RabbitShape"}, &kShape, "Panel2", {552, 488, 25, 41}},
                      TLayoutRow{{"DogName"}, &kLabel, "Panel2", {64, 464, 36, 23}, 1},
                      TLayoutRow{{"RabbitName"}, &kLabel, "Panel2", {536, 464, 57, 23}, 1},
                      TLayoutRow{{"HoleName"}, &kLabel, "Panel2", {544, 32, 39, 23}, 1},
                      TLayoutRow{{"HoleShape"}, &kShape, "Panel2", {544, 56, 41, 25}}),
    testing::ByName());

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
    const QPoint p = InWindow(memo, QPoint(memo.width() - 4, memo.height() / 2));
    return PixelAt(window, p.x(), p.y());
  };
  EXPECT_FALSE(form_->Memo1->verticalScrollBar()->isVisible());
  EXPECT_EQ(rightStrip(*form_->Memo1), clSkyBlue);
  EXPECT_TRUE(form_->Memo2->verticalScrollBar()->isVisible());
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
  ASSERT_EQ(lines.size(), 29u);
  EXPECT_EQ(lines[27], "");
  EXPECT_EQ(lines[28], "");
  int blanks = 0;
  int items = 0;
  int subItems = 0;
  for (size_t i = 0; i + 2 < lines.size(); ++i) {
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
  EXPECT_EQ(QApplication::focusWidget(), form_->HungryGrp->FocusItem()) << "focus starts there";
}

// The focus moves through the controls in their tab order, starting on the hungry choice.
TEST_F(MainWindowFixture, TabOrderFollowsTheDesign) {
  const std::vector<QWidget*> expected = {
      form_->HungryGrp->FocusItem(), form_->MoveBtn,  form_->Memo2, &form_->RSpeed->Editor(),
      &form_->DSpeed->Editor(),      form_->ResetBtn, form_->Memo1, form_->HungryGrp->FocusItem()};
  form_->HungryGrp->FocusItem()->setFocus();
  for (size_t i = 1; i < expected.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), expected[i]) << "tab " << i;
  }
}

// Tab to "Start the chase!" and press Enter: the chase starts, as from a click.
TEST_F(MainWindowFixture, EnterOnTheFocusedStartButtonStartsTheChase) {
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
  QTest::mouseClick(buttons[1], Qt::LeftButton, {}, QPoint(8, buttons[1]->height() / 2));
  EXPECT_EQ(form_->HungryGrp->ItemIndex(), 1);
}

TEST_F(MainWindowFixture, CreditLineOpensTheWebPageAndLeavesTheWindowAsItWas) {
  const QPoint dog = TopLeft(*form_->DogShape);
  QTest::mouseClick(form_->StaticText1, Qt::LeftButton, {}, QPoint(20, 10));
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_TRUE(opened_[0].startsWith("https://"));
  EXPECT_EQ(TopLeft(*form_->DogShape), dog);
  EXPECT_TRUE(messages_.empty());
}

TEST_F(MainWindowFixture, MemosAcceptTyping) {
  form_->Memo1->setFocus();
  form_->Memo1->moveCursor(QTextCursor::End);
  QTest::keyClicks(form_->Memo1, "ok");
  EXPECT_EQ(form_->Memo1->Lines().back(), "starting position if desired.ok");
}

}  // namespace
}  // namespace corvane
