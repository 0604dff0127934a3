// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Random use of the window: seeded sequences of clicks, drags, typing and keys, at random moments
// and during chases, ending with a close request. Whatever happens, every chase that starts shows
// exactly one message and is reset, and the window stays responsive. A failing seed says so and
// can be replayed alone with CORVANE_MONKEY_SEED.

#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <cstdio>
#include <random>

#include "MainWindowFixture.h"

namespace corvane {
namespace {

using testing::MainWindowFixture;

class MonkeyTest : public MainWindowFixture {
 protected:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
  QPoint FieldPoint() { return {Pick(700) - 30, Pick(640) - 30}; }

  QString RandomText() {
    static const QString kinds[] = {"0",           "1",           "5",  "10",  "12", "-3",
                                    "$B",          "x7",          " 4", "abc", "",   "2147483647",
                                    "-2147483648", "99999999999", "+",  "."};
    QString text = kinds[Pick(std::size(kinds))];
    if (Chance(0.2)) text += QChar(char(32 + Pick(95)));
    return text;
  }

  void TypeInto(QWidget& widget) {
    widget.setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(&widget)) edit->selectAll();
    QTest::keyClicks(&widget, RandomText());
  }

  void Drag(QPoint from) {
    Press(from);
    for (int i = Pick(4); i >= 0; --i) MoveTo(FieldPoint());
    if (Chance(0.2)) {
      QTest::keyClick(form_, Qt::Key_Escape);
    } else {
      Release(FieldPoint(), Chance(0.1) ? Qt::RightButton : Qt::LeftButton);
    }
  }

  // One thing a user might do, now.
  void Act(bool duringChase) {
    ++events_;
    switch (Pick(12)) {
      case 0:
        if (!duringChase || nested_ < 2) QTest::mouseClick(form_->MoveBtn, Qt::LeftButton);
        break;
      case 1:
        QTest::mouseClick(form_->ResetBtn, Qt::LeftButton);
        break;
      case 2:
        QTest::mouseClick(form_->StaticText1, Qt::LeftButton, {}, QPoint(Pick(1362), 10));
        break;
      case 3: {
        const auto items = form_->HungryGrp->findChildren<QRadioButton*>();
        QTest::mouseClick(items[Pick(items.size())], Qt::LeftButton, {}, QPoint(8, 10));
        break;
      }
      case 4: {
        TSpinEdit& spin = Chance(0.5) ? *form_->RSpeed : *form_->DSpeed;
        TSpinButton& button = Chance(0.5) ? spin.UpButton() : spin.DownButton();
        QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center());
        break;
      }
      case 5:
        TypeInto(Chance(0.5) ? form_->RSpeed->Editor() : form_->DSpeed->Editor());
        break;
      case 6:
        TypeInto(Chance(0.5) ? static_cast<QWidget&>(*form_->Memo1) : *form_->Memo2);
        break;
      case 7:
        Drag(TopLeft(*form_->DogShape) + QPoint(Pick(41), Pick(40)));
        break;
      case 8:
        Drag(TopLeft(*form_->HoleShape) + QPoint(8 + Pick(25), Pick(25)));
        break;
      case 9:
        Drag(FieldPoint());
        break;
      default: {
        static const Qt::Key keys[] = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Tab,
                                       Qt::Key_Up,     Qt::Key_Down,   Qt::Key_Left,
                                       Qt::Key_Right,  Qt::Key_Space};
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : form_, keys[Pick(std::size(keys))]);
        break;
      }
    }
  }

  void RunSeed(unsigned seed) {
    random_.seed(seed);
    ++seeds_;
    int started = 0;
    int finished = 0;
    int chaseSteps = 0;
    const TNotifyEvent moveBtnClick = form_->MoveBtn->OnClick;
    form_->MoveBtn->OnClick = [&](TObject* sender) {
      ++started;
      ++chases_;
      ++nested_;
      const size_t messagesBefore = messages_.size();
      moveBtnClick(sender);
      --nested_;
      ++finished;
      // Each chase, nested ones included, adds its own message; this one's is the last.
      EXPECT_GT(messages_.size(), messagesBefore) << "a chase ended without a message";
      EXPECT_EQ(TopLeft(*form_->DogShape), QPoint(64, 488)) << "a chase ended without a reset";
      EXPECT_TRUE(form_->RabbitShape->Visible());
      EXPECT_TRUE(form_->StopChase);
    };
    onPause_ = [&](int) {
      // A chase that would run for ever (speeds 0, say) is ended by the user after a while.
      if (++chaseSteps % 300 == 0) {
        QTimer::singleShot(0, [this] { QTest::mouseClick(form_->ResetBtn, Qt::LeftButton); });
      } else if (Chance(0.03)) {
        QTimer::singleShot(0, [this] { Act(true); });
      }
    };
    onMessage_ = [&](QDialog& box) {
      if (Chance(0.3)) QTest::keyClick(&box, Chance(0.5) ? Qt::Key_Escape : Qt::Key_Return);
    };
    for (int i = 0; i < 25; ++i) Act(false);
    EXPECT_EQ(started, finished);
    EXPECT_EQ(messages_.size(), static_cast<size_t>(started)) << "one message for every chase";
    // Still responsive: events are handled and a reset puts everything back.
    Application().DragManager().CancelDrag();
    QTest::mouseClick(form_->ResetBtn, Qt::LeftButton);
    EXPECT_EQ(TopLeft(*form_->DogShape), QPoint(64, 488));
    EXPECT_EQ(TopLeft(*form_->RabbitShape), QPoint(552, 488));
    form_->close();
    EXPECT_TRUE(Application().Terminated());
  }

  std::mt19937 random_;
  int nested_ = 0;
  int seeds_ = 0;
  int events_ = 0;
  int chases_ = 0;
};

TEST_F(MonkeyTest, RandomUseKeepsTheWindowSound) {
  const QByteArray only = qgetenv("CORVANE_MONKEY_SEED");
  const unsigned first = only.isEmpty() ? 1 : only.toUInt();
  const unsigned count = only.isEmpty() ? 200 : 1;
  for (unsigned seed = first; seed < first + count; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed) +
                 " (replay: CORVANE_MONKEY_SEED=" + std::to_string(seed) + ")");
    nested_ = 0;
    RunSeed(seed);
    if (HasFailure()) break;
    FreshWindow();
  }
  std::printf("monkey: %d seeds, %d events, %d chases\n", seeds_, events_, chases_);
}

}  // namespace
}  // namespace corvane
