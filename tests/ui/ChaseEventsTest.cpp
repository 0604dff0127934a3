// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "MainWindowFixture.h"
#include "NamedCase.h"

namespace corvane {
namespace {

using testing::MainWindowFixture;

const std::string kTagged = "Dog tagged the rabbit.\n (No rabbits were harmed in this chase!)";
const std::string kCaught = "Dog caught the rabbit. (Burp!)";
const std::string kInterrupted = "Chase interrupted";

// Something the user does inside the pause of a chase step, while events are being handled.
struct TEventCase : testing::TNamedCase {
  int RabbitSpeed, DogSpeed;
  int AtStep;
  std::function<void(TForm1&)> Act;
  std::vector<std::string> Messages;
};

class ChaseEventsTest : public MainWindowFixture,
                        public ::testing::WithParamInterface<TEventCase> {};

TEST_P(ChaseEventsTest, ChaseAnswersTheEvent) {
  const TEventCase& c = GetParam();
  bool acted = false;
  onPause_ = [&](int step) {
    if (step != c.AtStep || acted) return;
    acted = true;
    // Handled in this step's ProcessMessages, right after the pause.
    QTimer::singleShot(0, [&] { c.Act(*form_); });
  };
  RunWindowChase(c.RabbitSpeed, c.DogSpeed);
  EXPECT_TRUE(acted);
  EXPECT_EQ(messages_, c.Messages);
  EXPECT_EQ(TopLeft(*form_->DogShape), QPoint(64, 488)) << "the field is reset at the end";
}

INSTANTIATE_TEST_SUITE_P(
    During, ChaseEventsTest,
    ::testing::Values(TEventCase{{"reset ends the chase as interrupted"},
                                 2,
                                 5,
                                 10,
                                 [](TForm1& f) { QTest::mouseClick(f.ResetBtn, Qt::LeftButton); },
                                 {kInterrupted}},
                      TEventCase{{"reset after the catching step still reports the catch"},
                                 2,
                                 5,
                                 135,
                                 [](TForm1& f) { QTest::mouseClick(f.ResetBtn, Qt::LeftButton); },
                                 {kTagged}},
                      TEventCase{{"second start runs a nested chase that ends the outer one"},
                                 2,
                                 5,
                                 20,
                                 [](TForm1& f) { QTest::mouseClick(f.MoveBtn, Qt::LeftButton); },
                                 {kTagged, kInterrupted}},
                      TEventCase{{"hunger switched on mid chase"},
                                 2,
                                 5,
                                 100,
                                 [](TForm1& f) { f.HungryGrp->SetItemIndex(1); },
                                 {kCaught}},
                      TEventCase{{"credit line opens the page and the chase goes on"},
                                 2,
                                 5,
                                 10,
                                 [](TForm1& f) {
                                   QTest::mouseClick(f.StaticText1, Qt::LeftButton, {},
                                                     QPoint(30, 10));
                                 },
                                 {kTagged}},
                      TEventCase{{"both speeds zero run until reset"},
                                 0,
                                 0,
                                 300,
                                 [](TForm1& f) { QTest::mouseClick(f.ResetBtn, Qt::LeftButton); },
                                 {kInterrupted}}),
    testing::ByName());

TEST_F(MainWindowFixture, DragDuringTheChaseLeavesNoTraceOnIt) {
  std::vector<QPoint> dog;
  onPause_ = [&](int step) {
    dog.push_back(TopLeft(*form_->DogShape));
    if (step == 30) {
      QTimer::singleShot(0, [this] {
        const QPoint at = TopLeft(*form_->DogShape) + QPoint(5, 5);
        Press(at);
        MoveTo({300, 100});
        Release({300, 100});
        EXPECT_EQ(TopLeft(*form_->DogShape), QPoint(299, 99));
        EXPECT_EQ(TopLeft(*form_->DogName), QPoint(299, 99 - 23)) << "label at the drop";
      });
    }
  };
  QTest::mouseClick(form_->MoveBtn, Qt::LeftButton);
  ASSERT_EQ(messages_, std::vector<std::string>{kTagged});
  EXPECT_EQ(dog.size(), 135u) << "the chase ends as it would have without the drag";
  EXPECT_EQ(dog[30], QPoint(dog[29].x() + 4, dog[29].y())) << "the next step ignores the drag";
}

struct TTypedSpeedCase : testing::TNamedCase {
  QString Typed;
  int TopChangePerStep;
};

class TypedSpeedTest : public MainWindowFixture,
                       public ::testing::WithParamInterface<TTypedSpeedCase> {};

// A speed typed into a box counts as typed, out of range or not, until the box loses the focus.
TEST_P(TypedSpeedTest, CountsFromTheNextStep) {
  std::vector<int> tops;
  onPause_ = [&](int step) {
    tops.push_back(form_->RabbitShape->Top());
    if (step == 10) {
      QTimer::singleShot(0, [this] {
        QLineEdit& editor = form_->RSpeed->Editor();
        editor.setFocus();
        editor.selectAll();
        QTest::keyClicks(&editor, GetParam().Typed);
      });
    }
    if (step == 14) form_->StopChase = true;
  };
  QTest::mouseClick(form_->MoveBtn, Qt::LeftButton);
  // tops[i] is the rabbit's top after step i + 1; the typing is handled in step 10's pause.
  ASSERT_EQ(tops.size(), 14u);
  EXPECT_EQ(tops[9] - tops[8], -2) << "the step before the typing moves by the old speed";
  EXPECT_EQ(tops[10] - tops[9], -GetParam().TopChangePerStep) << "the first step after it";
  EXPECT_EQ(tops[13] - tops[12], -GetParam().TopChangePerStep);
}

INSTANTIATE_TEST_SUITE_P(Speeds, TypedSpeedTest,
                         ::testing::Values(TTypedSpeedCase{{"twelve"}, "12", 12},
                                           TTypedSpeedCase{{"minus three"}, "-3", -3}),
                         testing::ByName());

// The outcome's message box takes the activation from the window, not the focus from the box to
// another control: a speed typed during the chase stays as typed.
TEST_F(MainWindowFixture, SpeedTypedDuringAChaseStaysAsTypedAfterTheMessage) {
  std::string duringMessage;
  onPause_ = [this](int step) {
    if (step != 10) return;
    QTimer::singleShot(0, [this] {
      QLineEdit& editor = form_->DSpeed->Editor();
      editor.setFocus();
      editor.selectAll();
      QTest::keyClicks(&editor, "12");
    });
  };
  onMessage_ = [&](QDialog&) { duringMessage = form_->DSpeed->Text(); };
  QTest::mouseClick(form_->MoveBtn, Qt::LeftButton);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(duringMessage, "12");
  EXPECT_EQ(form_->DSpeed->Text(), "12");
  form_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_));
  QTest::mouseClick(form_->ResetBtn, Qt::LeftButton);
  EXPECT_EQ(form_->DSpeed->Text(), "10") << "until another control takes the focus";
}

// A dog running away at -4 lays its marks over the field's bottom-left pixel, which turns the
// transparent colour from black to the field's green. Once the step's repaints are handled, the
// screen shows the whole field as a fresh paint of the bitmap would, not only the marks.
TEST_F(MainWindowFixture, KeyColourChangedByATrailShowsOnTheWholeField) {
  int differing = -1;
  int sampled = 0;
  TColor keyWhenSeen = clBlack;
  onPause_ = [&](int step) {
    if (step == 97) {
      QTimer::singleShot(0, [this] {
        QLineEdit& editor = form_->DSpeed->Editor();
        editor.setFocus();
        editor.selectAll();
        QTest::keyClicks(&editor, "-4");
      });
    }
    if (step != 175) return;
    Application().ProcessMessages();
    const QImage& bitmap = form_->Image1->Bitmap();
    keyWhenSeen = FromQColor(QColor(bitmap.pixel(0, bitmap.height() - 1)));
    const QImage onScreen = testing::OnScreen(*form_->Panel2);
    const QImage fresh = testing::Render(*form_->Panel2);
    differing = 0;
    for (int y = 1; y <= bitmap.height(); y += 3) {
      for (int x = 1; x <= bitmap.width(); x += 3) {
        ++sampled;
        if (onScreen.pixel(x, y) != fresh.pixel(x, y)) ++differing;
      }
    }
    form_->StopChase = true;
  };
  RunWindowChase(1, 2);
  ASSERT_EQ(pauses_.size(), 175u);
  ASSERT_NE(keyWhenSeen, clBlack) << "the trail has reached the key pixel";
  EXPECT_EQ(differing, 0) << "of " << sampled << " sampled field pixels";
}

// Records the text of every message box that opens, whether or not anyone answers it.
class MessageBoxSpy : public QObject {
 public:
  MessageBoxSpy() { qApp->installEventFilter(this); }
  ~MessageBoxSpy() override { qApp->removeEventFilter(this); }
  std::vector<std::string> Shown;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      if (auto* box = qobject_cast<QDialog*>(watched)) {
        Shown.push_back(box->findChild<QLabel*>("message")->text().toStdString());
      }
    }
    return false;
  }
};

struct TCloseCase : testing::TNamedCase {
  int RabbitSpeed, DogSpeed;
};

class CloseDuringChaseTest : public MainWindowFixture,
                             public ::testing::WithParamInterface<TCloseCase> {};

// A close request ends the chase at its next end test, as a reset would; the box then closes by
// itself, the reset runs, and the program's loop ends.
TEST_P(CloseDuringChaseTest, ProgramEnds) {
  form_->RSpeed->SetValue(GetParam().RabbitSpeed);
  form_->DSpeed->SetValue(GetParam().DogSpeed);
  MessageBoxSpy spy;
  int steps = 0;
  onPause_ = [&](int step) {
    steps = step;
    if (step == 10) QTimer::singleShot(0, [this] { form_->close(); });
  };
  QTimer::singleShot(0, [this] { QTest::mouseClick(form_->MoveBtn, Qt::LeftButton); });
  Application().Run();
  EXPECT_TRUE(Application().Terminated());
  EXPECT_EQ(steps, 10);
  EXPECT_EQ(spy.Shown, std::vector<std::string>{kInterrupted});
  EXPECT_TRUE(messages_.empty()) << "nobody had to answer the box";
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(TopLeft(*form_->DogShape), QPoint(64, 488)) << "the reset ran";
}

INSTANTIATE_TEST_SUITE_P(Chases, CloseDuringChaseTest,
                         ::testing::Values(TCloseCase{{"running chase"}, 2, 5},
                                           TCloseCase{{"chase that cannot end by itself"}, 0, 0}),
                         testing::ByName());

}  // namespace
}  // namespace corvane
