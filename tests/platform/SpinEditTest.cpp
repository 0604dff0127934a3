#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "NamedCase.h"
#include "TButton.h"
#include "TForm.h"
#include "TSpinEdit.h"
#include "WidgetTesting.h"

namespace corvane {
namespace {

// A window with a 0..10 spin box and a button that can take the focus away from it.
class SpinEditFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    form_ = std::make_unique<TForm>();
    form_->SetClientSize(200, 100);
    spin_ = new TSpinEdit(form_.get());
    spin_->SetBounds(10, 10, 49, 34);
    spin_->SetMinValue(0);
    spin_->SetMaxValue(10);
    spin_->SetValue(2);
    other_ = new TButton(form_.get());
    other_->SetBounds(100, 10, 80, 28);
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    spin_->Editor().setFocus();
  }

  void Type(const QString& keys) { QTest::keyClicks(&spin_->Editor(), keys); }
  void FocusAway() {
    other_->setFocus();
    QCoreApplication::processEvents();
  }

  std::unique_ptr<TForm> form_;
  TSpinEdit* spin_ = nullptr;
  TButton* other_ = nullptr;
};

TEST_F(SpinEditFixture, TypingAcceptsDigitsSignsAndTheDecimalSeparatorOnly) {
  spin_->SetText("");
  Type("1a+b-.2x");
  EXPECT_EQ(spin_->Text(), "1+-.2");
  QTest::keyClick(&spin_->Editor(), Qt::Key_Return);
  EXPECT_EQ(spin_->Text(), "1+-.2");
  QTest::keyClick(&spin_->Editor(), Qt::Key_Backspace);
  EXPECT_EQ(spin_->Text(), "1+-.");
}

TEST_F(SpinEditFixture, PastedTextIsNotFiltered) {
  spin_->Editor().insert("$A");
  EXPECT_EQ(spin_->Text(), "2$A");
}

struct TTypedCase : testing::TNamedCase {
  std::string Typed;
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
  QTest::mouseMove(&up, QPoint(-30, -30));
  QTest::mouseRelease(&up, Qt::LeftButton, {}, QPoint(-30, -30));
  EXPECT_EQ(spin_->Value(), 2);
}

// Held down, the first repeat comes after 400 ms and then one every 100 ms. Timers never fire
// early (beyond Qt's 5% slack for coarse timers), so only lower bounds on the times are checked.
TEST_F(SpinEditFixture, HeldButtonRepeatsAfter400ThenEvery100Ms) {
  spin_->SetValue(0);
  TSpinButton& up = spin_->UpButton();
  QElapsedTimer clock;
  QTest::mousePress(&up, Qt::LeftButton, {}, up.rect().center());
  clock.start();
  QTest::qWait(300);
  EXPECT_EQ(spin_->Value(), 0) << "no repeat before 400 ms";
  ASSERT_TRUE(QTest::qWaitFor([&] { return spin_->Value() >= 1; }, 2000));
  EXPECT_GE(clock.elapsed(), 380);
  ASSERT_TRUE(QTest::qWaitFor([&] { return spin_->Value() >= 3; }, 2000));
  EXPECT_GE(clock.elapsed(), 380 + 2 * 95);
  const int32_t held = spin_->Value();
  QTest::mouseRelease(&up, Qt::LeftButton, {}, up.rect().center());
  EXPECT_EQ(spin_->Value(), held + 1) << "the release over the button steps once more";
}

TEST_F(SpinEditFixture, HeldButtonPausesWhileTheCursorIsOffIt) {
  spin_->SetValue(0);
  TSpinButton& up = spin_->UpButton();
  QTest::mousePress(&up, Qt::LeftButton, {}, up.rect().center());
  QTest::mouseMove(&up, QPoint(-30, -30));
  QTest::qWait(700);
  EXPECT_EQ(spin_->Value(), 0);
  QTest::mouseMove(&up, up.rect().center());
  ASSERT_TRUE(QTest::qWaitFor([&] { return spin_->Value() >= 1; }, 2000));
  QTest::mouseRelease(&up, Qt::LeftButton, {}, up.rect().center());
}

}  // namespace
}  // namespace corvane
