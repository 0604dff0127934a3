// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Random use of the Lab: seeded sequences of clicks, drags, keys, scrubbing, scenario and setting
// changes, often while the map is being computed. Whatever happens, the window stays within its
// chase, answers, and closes. A failing seed can be run alone with --gtest_filter=*seed_N.

#include <QApplication>
#include <QCloseEvent>
#include <QWheelEvent>
#include <cmath>
#include <random>

#include "LabWindowFixture.h"

namespace corvane::labwindow {
namespace {

using testing::LabWindowFixture;

class MonkeyTest : public LabWindowFixture, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    random_.seed(static_cast<unsigned>(GetParam()));
    // The real map, coarse, so that many start and most are cancelled.
    makeMap_ = [](const TChoices& c, const std::function<void(int64_t, int64_t)>& progress,
                  const std::atomic<bool>* cancel) {
      return ComputeMap(c, 2, progress, cancel, 24);
    };
    // The base opens the window, so the map maker is set before this call, and the pace, which
    // sits on the window's panel, only after it.
    LabWindowFixture::SetUp();
    Panel().PaceBox->setCurrentIndex(Panel().PaceBox->findData(1));
  }

  // Gives 0 to n - 1, so n must be at least 1; Pick(3) can index an array of three.
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
  // x runs from -60 to 699 and y from -60 to 639, so some points lie left of or above the view.
  QPoint FieldPoint() { return {Pick(760) - 60, Pick(700) - 60}; }
  // Mouse events go to the native window rather than to the view, so points must be in the
  // window's coordinates. A point off the view can then reach whatever else lies there.
  QPoint OnWindow(QPoint inView) { return View().mapTo(&W(), inView); }

  void Drag() {
    QWindow* w = W().windowHandle();
    const TFieldScene& s = View().Scene();
    const QRectF pieces[] = {s.Dog.Bounds, s.Rabbit.Bounds, s.Hole};
    // Seven drags in ten start on the centre of the dog, the rabbit or the hole; a purely random
    // start would seldom hit one.
    const QPoint from = Chance(0.7) ? pieces[Pick(3)].center().toPoint() : FieldPoint();
    QTest::mousePress(w, Qt::LeftButton, {}, OnWindow(from));
    // Pick(4) gives 0 to 3 and the loop counts down through 0, so there are one to four moves.
    for (int i = Pick(4); i >= 0; --i) QTest::mouseMove(w, OnWindow(FieldPoint()));
    QTest::mouseRelease(w, Qt::LeftButton, {}, OnWindow(FieldPoint()));
  }

  void SetSomething() {
    TChoicePanel& p = Panel();
    switch (Pick(12)) {
      case 0:
        p.LawBox->setCurrentIndex(Pick(p.LawBox->count()));
        break;
      case 1:
        p.PathBox->setCurrentIndex(Pick(p.PathBox->count()));
        break;
      case 2:
        p.RoundingBox->setCurrentIndex(Pick(p.RoundingBox->count()));
        break;
      case 3: {
        static const char* speeds[] = {"0",          "1",           "5",   "10", "-3",
                                       "2147483647", "-2147483648", "999", "x"};
        TSpeedBox* box = Chance(0.5) ? p.RabbitSpeedBox : p.DogSpeedBox;
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, speeds[Pick(std::size(speeds))]);
        QTest::keyClick(box, Chance(0.5) ? Qt::Key_Enter : Qt::Key_Up);
        break;
      }
      case 4:
        p.HungryBox->toggle();
        break;
      case 5:
        p.NavBox->setValue(1 + Pick(90) / 10.0);
        p.LeadBox->setValue(Pick(179) - 89);
        break;
      case 6:
        p.HeadingBox->setValue(Pick(720) - 360);
        p.RadiusBox->setValue(1 + Pick(400));
        break;
      case 7:
        p.RatioBox->setValue(0.05 + Pick(100) / 20.0);
        p.MiceBox->setValue(3 + Pick(10));
        break;
      case 8:
        p.ScenarioBox->setCurrentIndex(Pick(p.ScenarioBox->count()));
        break;
      case 9: {
        // A typed corner, anywhere the boxes reach (they are typed whether shown or not).
        TPlacePanel& places = *W().Places;
        QSpinBox* corners[] = {places.DogLeft,   places.DogTop,   places.RabbitLeft,
                               places.RabbitTop, places.HoleLeft, places.HoleTop};
        QSpinBox* box = corners[Pick(6)];
        box->setValue(box->minimum() + Pick(box->maximum() - box->minimum() + 1));
        break;
      }
      case 10: {
        TPlacePanel& places = *W().Places;
        places.OwnCentre->toggle();
        places.CentreX->setValue(Pick(2000) - 700);
        places.CentreY->setValue(Pick(2000) - 700);
        places.FogCourse->setValue(places.FogCourse->minimum() + Pick(362));
        places.MiceSide->setValue(Pick(3) == 0 ? 0 : Pick(600));
        break;
      }
      case 11:
        TypeIntoAField();
        break;
    }
  }

  // Types good and bad values into an open number field: whatever is typed, the field holds a
  // value its choice takes, and a refused one is marked and said in the status bar.
  void TypeIntoAField() {
    static const char* typed[] = {"5.5", "1e3", "90", "11", "-50",   "720",        "0.99", "1",
                                  "x",   "",    "3",  "-0", "1e400", "2147483648", "12",   "0.025"};
    QList<TNumberField*> open;
    for (TNumberField* f : Panel().NumberFields()) {
      if (f->isEnabled()) open << f;
    }
    if (open.isEmpty()) return;
    TNumberField* field = open[Pick(int(open.size()))];
    const char* text = typed[Pick(std::size(typed))];
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);  // an empty field is typed too
    QTest::keyClicks(field, QString::fromLatin1(text));
    QTest::keyClick(field, Qt::Key_Enter);
    // A field that may be left unchosen holds no value or one its choice takes.
    const std::optional<double> held = field->Chosen();
    EXPECT_TRUE(!held || lab::Allows(field->Choice(), *held))
        << field->accessibleName().toStdString() << " holds " << field->value();
    const lab::TNumberRead read = lab::ReadNumber(field->Choice(), text);
    if (field->TakesUnchosen() && *text == '\0') {
      EXPECT_FALSE(held) << field->accessibleName().toStdString();
      EXPECT_FALSE(field->IsRefused()) << field->accessibleName().toStdString();
    } else if (!read.Value) {
      EXPECT_TRUE(field->IsRefused()) << text;
      EXPECT_TRUE(W().InputNote->text().contains(QString::fromStdString(read.Why)))
          << text << ": " << W().InputNote->text().toStdString();
    } else {
      EXPECT_EQ(field->value(), *read.Value) << text;
    }
  }

  // The controls of zoom, pace, step and chart, and the window's size.
  void ZoomPaceOrResize() {
    switch (Pick(6)) {
      case 0: {
        const QPointF at(Pick(View().width() + 1), Pick(View().height() + 1));
        QWheelEvent wheel(at, View().mapToGlobal(at), QPoint(), QPoint(0, (Pick(9) - 4) * 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&View(), &wheel);
        break;
      }
      case 1: {
        QAction* zoom[] = {W().ZoomInAction, W().ZoomOutAction, W().FitAction, W().ChartAction};
        zoom[Pick(4)]->trigger();
        break;
      }
      case 2:
        W().PaceSlider->setValue(Pick(W().PaceSlider->maximum() + 1));
        break;
      case 3:
        W().StepBox->setFocus();
        W().StepBox->selectAll();
        QTest::keyClicks(W().StepBox, QString::number(Pick(W().StepBox->maximum() + 20)));
        QTest::keyClick(W().StepBox, Qt::Key_Return);
        break;
      case 4:
        W().resize(300 + Pick(1800), 200 + Pick(1000));
        break;
      default:
        View().setFocus();
        QTest::keyClick(&View(), Qt::Key(Qt::Key_Left + Pick(4)), Qt::AltModifier);
        break;
    }
  }

  void Act() {
    switch (Pick(12)) {
      case 0:
      case 1:
        Drag();
        break;
      case 10: {
        // The present set-up saved and opened again, as a lesson is.
        const QString file = dir_.filePath(QStringLiteral("monkey.corvane"));
        ASSERT_TRUE(W().SaveSetup(file)) << errors_.join('\n').toStdString();
        ASSERT_TRUE(W().OpenSetup(file)) << errors_.join('\n').toStdString();
        break;
      }
      case 2:
        SetSomething();
        break;
      case 3: {
        const QList<QAction*> a = W().ScenarioActions->actions();
        a[Pick(int(a.size()))]->trigger();
        break;
      }
      case 4: {
        QAction* overlays[] = {W().CurveAction, W().RegionAction, W().MapAction,
                               W().DifferingAction};
        overlays[Pick(4)]->toggle();
        break;
      }
      case 5: {
        QAction* time[] = {W().PlayAction, W().StepForwardAction, W().StepBackAction,
                           W().ToStartAction, W().ToEndAction};
        time[Pick(5)]->trigger();
        break;
      }
      case 6:
        W().Timeline->setValue(Pick(W().Timeline->maximum() + 1));
        break;
      case 7: {
        static const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                                       Qt::Key_Down, Qt::Key_Tab,   Qt::Key_Space,
                                       Qt::Key_Home, Qt::Key_End,   Qt::Key_PageUp};
        QWidget* targets[] = {&View(), W().Timeline};
        QWidget* target = targets[Pick(2)];
        target->setFocus();
        QTest::keyClick(target, keys[Pick(std::size(keys))],
                        Chance(0.3) ? Qt::ShiftModifier : Qt::NoModifier);
        break;
      }
      case 8:
        QTest::mouseClick(W().windowHandle(), Qt::LeftButton, {}, OnWindow(FieldPoint()));
        break;
      case 9:
        ZoomPaceOrResize();
        break;
      default:
        // Let the timer and the map's progress run for a moment.
        for (int i = Pick(20); i >= 0; --i) QCoreApplication::processEvents();
        break;
    }
  }

  void ExpectSound() {
    const int64_t last = W().Record().LastStep();
    ASSERT_GE(W().CurrentStep(), 0);
    ASSERT_LE(W().CurrentStep(), last);
    ASSERT_EQ(W().Timeline->maximum(), last);
    const QRectF dog = View().Scene().Dog.Bounds;
    ASSERT_TRUE(std::isfinite(dog.x()) && std::isfinite(dog.y()));
    // The step box and the chart's marker show the step the field does.
    ASSERT_EQ(W().StepBox->value(), W().CurrentStep());
    ASSERT_EQ(W().Chart->Marker()->points().value(0).x(), double(W().CurrentStep()));
    const double scale = View().Zoom().Scale();
    ASSERT_TRUE(scale >= TViewZoom::kMinScale && scale <= TViewZoom::kMaxScale) << scale;
  }

  std::mt19937 random_;
};

TEST_P(MonkeyTest, TheWindowSurvivesRandomUse) {
  for (int i = 0; i < 40; ++i) {
    Act();
    ExpectSound();
  }
  // It still answers: a step by hand shows at once.
  W().PlayAction->setChecked(false);
  // Random use can leave the chase at any step, so the count starts from 0 here.
  W().ToStartAction->trigger();
  W().StepForwardAction->trigger();
  // Random settings may have left a chase without a single step; the expected step is then 0, not
  // 1.
  EXPECT_EQ(W().CurrentStep(), std::min<int64_t>(1, W().Record().LastStep()));
  // And a close request ends it, whatever runs.
  EXPECT_TRUE(W().close());
}

// The upper bound of Range is left out, so the seeds are 1 to 200.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::Range(1, 201),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "seed_" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace corvane::labwindow
