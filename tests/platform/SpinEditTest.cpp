// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "NamedCase.h"
#include "TButton.h"
#include "TForm.h"
#include "TSpinEdit.h"
#include "TestApplication.h"
#include "WidgetTesting.h"

namespace corvane {
namespace {

// Opens the edit box's own context menu, as the menu key does.
void OpenContextMenu(QLineEdit& editor) {
  QContextMenuEvent open(QContextMenuEvent::Keyboard, editor.rect().center(),
                         editor.mapToGlobal(editor.rect().center()));
  // sendEvent delivers the event before it returns, so callers can look for the menu straight
  // away.
  QCoreApplication::sendEvent(&editor, &open);
}

// Counts the focus losses of a widget.
class FocusOutSpy : public QObject {
 public:
  explicit FocusOutSpy(QWidget& widget) { widget.installEventFilter(this); }
  int FocusOuts = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // The comparison adds 1 for a focus loss and 0 for any other event. Returning false passes
    // every event on, so the editor still handles the loss itself.
    FocusOuts += event->type() == QEvent::FocusOut;
    return false;
  }
};

QMenu* OpenMenu() {
  // Gives null both when no popup is open and when the open popup is not a menu.
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// A window with a 0..10 spin box and a button that can take the focus away from it.
class SpinEditFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every test starts from the value 2 in the range 0 to 10, with the focus in the editor.
    form_ = std::make_unique<TForm>(testing::Application().Services());
    form_->SetClientSize(200, 100);
    spin_ = new TSpinEdit(form_.get());
    spin_->SetBounds(10, 10, 49, 34);
    spin_->SetMinValue(0);
    spin_->SetMaxValue(10);
    spin_->SetValue(2);
    other_ = new TButton(form_.get());
    other_->SetBounds(100, 10, 80, 28);
    form_->show();
    form_->activateWindow();
    // Qt gives the keyboard focus only within the active window, so setting it on the editor has
    // to wait for activation. A failure here makes googletest skip the test body.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    spin_->Editor().setFocus();
  }

  void Type(const QString& keys) { QTest::keyClicks(&spin_->Editor(), keys); }
  void FocusAway() {
    other_->setFocus();
    // Lets events queued by the focus change run before the caller looks at the text.
    QCoreApplication::processEvents();
  }

  // Sends one key as the desktop does, with the text it types.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    // The typed text is passed apart from the key code, so a character without a key of its own,
    // such as an Arabic-Indic digit, can be sent with Qt::Key_unknown.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(&spin_->Editor(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(&spin_->Editor(), &release);
  }

  std::unique_ptr<TForm> form_;
  // Both controls are constructed on form_, and the fixture never deletes them itself.
  TSpinEdit* spin_ = nullptr;
  TButton* other_ = nullptr;
  // The beeps of the window's services.
  int& beeps_ = testing::Services().Beeps;
};

TEST_F(SpinEditFixture, TypingAcceptsDigitsSignsAndTheDecimalSeparatorOnly) {
  spin_->SetText("");
  // Each character is judged alone: a, b and x are dropped, and what remains need not be a number,
  // as "1+-.2" shows.
  Type("1a+b-.2x");
  EXPECT_EQ(spin_->Text(), "1+-.2");
  QTest::keyClick(&spin_->Editor(), Qt::Key_Return);
  EXPECT_EQ(spin_->Text(), "1+-.2");
  QTest::keyClick(&spin_->Editor(), Qt::Key_Backspace);
  EXPECT_EQ(spin_->Text(), "1+-.");
}

TEST_F(SpinEditFixture, PastedTextIsNotFiltered) {
  // insert() puts the text at the cursor without any key press, so the filter on typed keys has no
  // part in it.
  spin_->Editor().insert("$A");
  EXPECT_EQ(spin_->Text(), "2$A");
}

struct TKeyCase : testing::TNamedCase {
  Qt::Key Key;
  Qt::KeyboardModifiers Modifiers;
  QString Typed;
  std::string After;  // the text after the key, from "5" with the cursor at its end
  bool Beeps;
};

class SpinEditKeyTest : public SpinEditFixture, public ::testing::WithParamInterface<TKeyCase> {};

TEST_P(SpinEditKeyTest, RefusedKeysBeepAndAcceptedOnesDoNot) {
  const TKeyCase& c = GetParam();
  spin_->SetText("5");
  // Moves the cursor to the end without selecting, so an accepted character is appended to "5" and
  // does not replace it.
  spin_->Editor().end(false);
  Key(c.Key, c.Modifiers, c.Typed);
  EXPECT_EQ(spin_->Text(), c.After);
  // Key sends both a press and a release, so a beep on each of them would count 2 and fail.
  EXPECT_EQ(beeps_, c.Beeps ? 1 : 0);
}

// This character and the next are decimal digits in Unicode, so a filter built on QChar::isDigit
// would let them through. Only ASCII digits may be typed.
const QString kArabicThree = QString(QChar(0x0663));
const QString kFullWidthSeven = QString(QChar(0xFF17));

// A beep does not simply mean that the text stayed the same: Ctrl+A leaves "5" alone in silence,
// while Enter leaves it alone and beeps, although its text is a control character too.
INSTANTIATE_TEST_SUITE_P(
    Keys, SpinEditKeyTest,
    ::testing::Values(
        TKeyCase{{"ASCII digit is typed"}, Qt::Key_7, {}, "7", "57", false},
        TKeyCase{{"plus is typed"}, Qt::Key_Plus, {}, "+", "5+", false},
        TKeyCase{{"minus is typed"}, Qt::Key_Minus, {}, "-", "5-", false},
        TKeyCase{{"decimal separator is typed"},
                 Qt::Key_Period,
                 {},
                 QLocale().decimalPoint(),
                 "5" + QLocale().decimalPoint().toStdString(),
                 false},
        TKeyCase{{"Backspace is a control character"}, Qt::Key_Backspace, {}, "\b", "", false},
        TKeyCase{{"Ctrl with a letter is a control character"},
                 Qt::Key_A,
                 Qt::ControlModifier,
                 "a",
                 "5",
                 false},
        TKeyCase{{"letter beeps"}, Qt::Key_A, {}, "a", "5", true},
        TKeyCase{{"space beeps"}, Qt::Key_Space, {}, " ", "5", true},
        TKeyCase{{"Arabic-Indic digit beeps"}, Qt::Key_unknown, {}, kArabicThree, "5", true},
        TKeyCase{{"full-width digit beeps"}, Qt::Key_unknown, {}, kFullWidthSeven, "5", true},
        TKeyCase{{"Enter beeps"}, Qt::Key_Return, {}, "\r", "5", true},
        TKeyCase{{"keypad Enter beeps"}, Qt::Key_Enter, Qt::KeypadModifier, "\r", "5", true}),
    testing::ByName());

// Pasting goes through the desktop's own paths and is not filtered.
struct TPasteCase : testing::TNamedCase {
  Qt::Key Key;
  Qt::KeyboardModifiers Modifiers;
};

class SpinEditPasteTest : public SpinEditFixture,
                          public ::testing::WithParamInterface<TPasteCase> {};

TEST_P(SpinEditPasteTest, PastesTheClipboardUnfiltered) {
  QGuiApplication::clipboard()->setText("$A");
  // With the cursor after the "2" and nothing selected, the paste appends to the value set by the
  // fixture and gives "2$A".
  spin_->Editor().end(false);
  QTest::keyClick(&spin_->Editor(), GetParam().Key, GetParam().Modifiers);
  EXPECT_EQ(spin_->Text(), "2$A");
  EXPECT_EQ(beeps_, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SpinEditPasteTest,
    ::testing::Values(TPasteCase{{"Ctrl+V"}, Qt::Key_V, Qt::ControlModifier},
                      TPasteCase{{"Shift+Insert"}, Qt::Key_Insert, Qt::ShiftModifier}),
    testing::ByName());

TEST_F(SpinEditFixture, ContextMenuPastesTheClipboardUnfiltered) {
  QGuiApplication::clipboard()->setText("$A");
  spin_->Editor().end(false);
  OpenContextMenu(spin_->Editor());
  QMenu* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  QAction* paste = nullptr;
  for (QAction* action : menu->actions()) {
    // The ampersand marks the menu mnemonic and would stand in front of the word. Matching only
    // the beginning ignores whatever follows it, such as a shortcut.
    if (action->text().remove('&').startsWith("Paste")) paste = action;
  }
  ASSERT_NE(paste, nullptr);
  paste->trigger();
  // Closed by hand so that the popup does not stay the application's active one.
  menu->close();
  EXPECT_EQ(spin_->Text(), "2$A");
}

// "12" typed stays as typed until the keyboard focus moves to another control of the window (the
// window losing activation to the outcome's message box is tested with the main window).
struct TFocusCase : testing::TNamedCase {
  // The controls come in as arguments because the case table is built before any fixture exists.
  std::function<void(TForm& form, TSpinEdit& spin, TButton& other)> Act;
  std::string After;
};

class SpinEditFocusTest : public SpinEditFixture,
                          public ::testing::WithParamInterface<TFocusCase> {};

TEST_P(SpinEditFocusTest, BroughtIntoRangeOnlyWhenAnotherControlTakesTheFocus) {
  spin_->SetText("12");
  // Installed after the text is set and before the action, so it counts only the losses the action
  // causes.
  const FocusOutSpy spy(spin_->Editor());
  GetParam().Act(*form_, *spin_, *other_);
  // Matters most for the context menu case: "12" must survive a real loss of focus, not merely the
  // absence of one.
  EXPECT_EQ(spy.FocusOuts, 1) << "the box has lost the focus";
  EXPECT_EQ(spin_->Text(), GetParam().After);
  if (QMenu* menu = OpenMenu()) menu->close();
}

INSTANTIATE_TEST_SUITE_P(Moves, SpinEditFocusTest,
                         ::testing::Values(TFocusCase{{"click on another control"},
                                                      [](TForm&, TSpinEdit&, TButton& other) {
                                                        QTest::mouseClick(&other, Qt::LeftButton);
                                                      },
                                                      "10"},
                                           TFocusCase{{"Tab"},
                                                      [](TForm&, TSpinEdit& spin, TButton&) {
                                                        QTest::keyClick(&spin.Editor(),
                                                                        Qt::Key_Tab);
                                                      },
                                                      "10"},
                                           TFocusCase{{"own context menu opens"},
                                                      [](TForm&, TSpinEdit& spin, TButton&) {
                                                        OpenContextMenu(spin.Editor());
                                                        // A failed ASSERT leaves only this lambda, so the
                                                        // checks in the test body still run afterwards.
                                                        ASSERT_NE(OpenMenu(), nullptr);
                                                      },
                                                      "12"}),
                         testing::ByName());

struct TTypedCase : testing::TNamedCase {
  std::string Typed;
  // The number read from the text without limiting it to the range: "12" counts as 12 here
  // although the maximum is 10.
  int32_t ValueWhileFocused;
  std::string TextAfterFocusLoss;
};

class SpinEditTypedTest : public SpinEditFixture,
                          public ::testing::WithParamInterface<TTypedCase> {};

TEST_P(SpinEditTypedTest, CountsAsTypedUntilTheFocusLeaves) {
  const TTypedCase& c = GetParam();
  spin_->SetText(c.Typed);
  EXPECT_EQ(spin_->Value(), c.ValueWhileFocused);
  FocusAway();
  EXPECT_EQ(spin_->Text(), c.TextAfterFocusLoss);
}

// Only a number outside the range is rewritten, and then in decimal: "$B" is 11, so it becomes
// "10". The sign in "+7" survives because 7 is in range. "abc" and the empty text read as the
// minimum, 0, but are left standing.
INSTANTIATE_TEST_SUITE_P(
    Texts, SpinEditTypedTest,
    ::testing::Values(TTypedCase{"above the range goes to the maximum", "12", 12, "10"},
                      TTypedCase{"below the range goes to the minimum", "-3", -3, "0"},
                      TTypedCase{"in range stays as typed", "+7", 7, "+7"},
                      TTypedCase{"hexadecimal above the range", "$B", 11, "10"},
                      TTypedCase{"not a number reads as the minimum and stays", "abc", 0, "abc"},
                      TTypedCase{"empty reads as the minimum", "", 0, ""}),
    testing::ByName());

struct TStepCase : testing::TNamedCase {
  std::string Text;
  Qt::Key Key;
  std::string After;
};

class SpinEditStepTest : public SpinEditFixture, public ::testing::WithParamInterface<TStepCase> {};

TEST_P(SpinEditStepTest, ArrowKeysStepThenBringIntoRange) {
  spin_->SetText(GetParam().Text);
  QTest::keyClick(&spin_->Editor(), GetParam().Key);
  EXPECT_EQ(spin_->Text(), GetParam().After);
}

// Two cases fix the order of stepping and limiting. Up from -3 gives -2 and then 0; limiting first
// would give 1. Down from 2147483647 gives 2147483646 and then 10; limiting first would give 9.
// Junk reads as the minimum 0, so up makes it 1.
INSTANTIATE_TEST_SUITE_P(Keys, SpinEditStepTest,
                         ::testing::Values(TStepCase{"up", "2", Qt::Key_Up, "3"},
                                           TStepCase{"down", "2", Qt::Key_Down, "1"},
                                           TStepCase{"up at the maximum", "10", Qt::Key_Up, "10"},
                                           TStepCase{"down at the minimum", "0", Qt::Key_Down, "0"},
                                           TStepCase{"up from far above", "40", Qt::Key_Up, "10"},
                                           TStepCase{"up from below", "-3", Qt::Key_Up, "0"},
                                           TStepCase{"up from junk", "abc", Qt::Key_Up, "1"},
                                           TStepCase{"down from the largest int", "2147483647",
                                                     Qt::Key_Down, "10"}),
                         testing::ByName());

TEST_F(SpinEditFixture, ButtonStepsOnceOnReleaseOverIt) {
  // The fixture leaves the focus in the editor; it has to go elsewhere first, or the focus check
  // below would prove nothing about the button.
  FocusAway();
  TSpinButton& up = spin_->UpButton();
  QTest::mouseClick(&up, Qt::LeftButton, {}, up.rect().center());
  EXPECT_EQ(spin_->Value(), 3);
  EXPECT_TRUE(spin_->Editor().hasFocus()) << "pressing a button focuses its box";
  QTest::mouseClick(&spin_->DownButton(), Qt::LeftButton, {}, spin_->DownButton().rect().center());
  EXPECT_EQ(spin_->Value(), 2);
}

TEST_F(SpinEditFixture, ButtonReleasedOffItDoesNotStep) {
  TSpinButton& up = spin_->UpButton();
  QTest::mousePress(&up, Qt::LeftButton, {}, up.rect().center());
  // Widget coordinates start at (0, 0), so the negative point lies outside the button. The release
  // goes to the same button, as Qt keeps sending the mouse to the widget that was pressed.
  QTest::mouseMove(&up, QPoint(-30, -30));
  QTest::mouseRelease(&up, Qt::LeftButton, {}, QPoint(-30, -30));
  EXPECT_EQ(spin_->Value(), 2);
}

// What a held button has armed: -1 when its repeat timer is stopped.
int Armed(const TSpinButton& button) {
  // A stopped QTimer still reports its last interval, so the activity has to be checked first.
  return button.RepeatTimer().isActive() ? button.RepeatTimer().interval() : -1;
}

// As designed, the press arms the first repeat at 400 ms and each repeat the next at 100 ms.
TEST_F(SpinEditFixture, HeldButtonRepeatsAfter400ThenEvery100Ms) {
  // Starting from 0 makes the value equal to the number of steps taken.
  spin_->SetValue(0);
  TSpinButton& up = spin_->UpButton();
  EXPECT_EQ(Armed(up), -1);
  QTest::mousePress(&up, Qt::LeftButton, {}, up.rect().center());
  EXPECT_EQ(Armed(up), 400) << "the first repeat is 400 ms away";
  EXPECT_EQ(spin_->Value(), 0) << "no repeat before 400 ms";
  // The repeat fires as its timer would.
  QMetaObject::invokeMethod(const_cast<QTimer*>(&up.RepeatTimer()), "timeout");
  EXPECT_EQ(spin_->Value(), 1);
  // Invoking the signal runs its receivers but does not touch the timer, so the new interval was
  // set by the button's own handling of the repeat.
  EXPECT_EQ(Armed(up), 100) << "then one every 100 ms";
  QTest::mouseRelease(&up, Qt::LeftButton, {}, up.rect().center());
  EXPECT_EQ(Armed(up), -1);
}

// The order of what a held button does, with short intervals set by the test: each value it
// steps to, and what it has armed at that moment.
TEST_F(SpinEditFixture, HeldButtonStepsOncePerRepeatThenOnceMoreOnRelease) {
  // The two intervals differ so that each recorded step tells which one was armed.
  spin_->SetRepeatIntervals(std::chrono::milliseconds(30), std::chrono::milliseconds(5));
  // Set before the connection below is made, so this change is not recorded as a step.
  spin_->SetValue(0);
  TSpinButton& up = spin_->UpButton();
  std::vector<std::pair<int32_t, int>> steps;
  // The lambda runs inside the change of text, so it sees the timer as it is during the step. An
  // interval of 5 there means the next repeat was armed before the text changed, and -1 on release
  // means the timer was stopped first.
  QObject::connect(&spin_->Editor(), &QLineEdit::textChanged, form_.get(),
                   [&] { steps.emplace_back(spin_->Value(), Armed(up)); });
  QTest::mousePress(&up, Qt::LeftButton, {}, up.rect().center());
  EXPECT_EQ(Armed(up), 30);
  ASSERT_TRUE(QTest::qWaitFor([&] { return spin_->Value() >= 3; }, 2000));
  QTest::mouseRelease(&up, Qt::LeftButton, {}, up.rect().center());
  // Three repeats or more (a slow machine may see another before the release), each arming the
  // next, and the release over the button steps once more and stops the repeats.
  ASSERT_GE(steps.size(), 4u);
  std::vector<std::pair<int32_t, int>> expected;
  // With four steps the list is (1, 5), (2, 5), (3, 5) and then (4, -1) for the release. It is
  // built from the number recorded, so additional repeats on a slow machine still match.
  for (int32_t value = 1; value < static_cast<int32_t>(steps.size()); ++value) {
    expected.emplace_back(value, 5);
  }
  expected.emplace_back(static_cast<int32_t>(steps.size()), -1);
  EXPECT_EQ(steps, expected);
}

TEST_F(SpinEditFixture, HeldButtonPausesWhileTheCursorIsOffIt) {
  spin_->SetRepeatIntervals(std::chrono::milliseconds(5), std::chrono::milliseconds(5));
  spin_->SetValue(0);
  TSpinButton& up = spin_->UpButton();
  // Counts the timeouts independently of the value: the timer keeps firing while the cursor is off
  // the button, and only the stepping is left out.
  QSignalSpy repeats(&up.RepeatTimer(), &QTimer::timeout);
  QTest::mousePress(&up, Qt::LeftButton, {}, up.rect().center());
  QTest::mouseMove(&up, QPoint(-30, -30));
  ASSERT_TRUE(QTest::qWaitFor([&] { return repeats.count() >= 5; }, 2000));
  EXPECT_EQ(spin_->Value(), 0) << "five repeats came and went with the cursor off the button";
  // Coming back is enough to resume, with no new press, because the button is still held.
  QTest::mouseMove(&up, up.rect().center());
  ASSERT_TRUE(QTest::qWaitFor([&] { return spin_->Value() >= 1; }, 2000));
  QTest::mouseRelease(&up, Qt::LeftButton, {}, up.rect().center());
}

}  // namespace
}  // namespace corvane
