// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "FramePlacement.h"
#include "NamedCase.h"
#include "TButton.h"
#include "TestApplication.h"

namespace corvane {
namespace {

// Checks how a program title is derived from an executable path, how the application and its forms
// behave while events are handled, and where a centred window is placed. The title and centring
// rules are plain functions tested from tables. The tests between them share a fixture that
// creates one form first, which makes it the main form, and then drive showing, closing and event
// handling through the application object. Several of them must wait until a window is exposed
// before they look at its paints, frame or visibility.
struct TTitleCase : testing::TNamedCase {
  std::string Path;
  std::string Title;
};

class TitleTest : public ::testing::TestWithParam<TTitleCase> {};

TEST_P(TitleTest, FollowsTheExecutableName) {
  EXPECT_EQ(TitleFromExecutable(GetParam().Path), GetParam().Title);
}

// The rows fix the order of the steps: directory off, cut at the first dot, then lower case after
// the first character. Cutting "/opt/v1.2/Chase.x" before dropping the directory would leave "v1"
// instead of "Chase". The first character is kept as it is, not raised: "corvane" stays "corvane".
INSTANTIATE_TEST_SUITE_P(
    Names, TitleTest,
    ::testing::Values(
        TTitleCase{"mixed case keeps only the first capital", "Corvane_A", "Corvane_a"},
        TTitleCase{"cut at the first dot", "Corvane.exe.bak", "Corvane"},
        TTitleCase{"all capitals", "ABC", "Abc"},
        TTitleCase{"directory dropped", "/usr/local/bin/corvane", "corvane"},
        TTitleCase{"dots in the directory do not count", "/opt/v1.2/Chase.x", "Chase"},
        TTitleCase{"backslash directory", "C:\\Games\\CORVANE.EXE", "Corvane"},
        TTitleCase{"leading dot leaves nothing", ".hidden", ""}),
    testing::ByName());

class ApplicationFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // Created before any test body runs, so a form that a test adds later is the second one and
    // never the main form.
    form_ = &Application().CreateForm<TForm>();
    form_->SetClientSize(200, 100);
  }
  static TApplication& Application() { return testing::Application(); }

  TForm* form_ = nullptr;
};

TEST_F(ApplicationFixture, FirstFormIsTheMainForm) {
  TForm& second = Application().CreateForm<TForm>();
  EXPECT_EQ(Application().MainForm(), form_);
  EXPECT_NE(Application().MainForm(), &second);
}

TEST_F(ApplicationFixture, ProcessMessagesHandlesWhatIsPendingAndReturns) {
  bool handled = false;
  // A zero timer is due at once but fires only from event handling, so the flag can change only
  // inside the call below.
  QTimer::singleShot(0, [&] { handled = true; });
  Application().ProcessMessages();
  EXPECT_TRUE(handled);
}

// A widget that counts its paints.
class PaintCounter : public QWidget {
 public:
  using QWidget::QWidget;
  int Paints = 0;

 protected:
  void paintEvent(QPaintEvent*) override { ++Paints; }
};

// Each link of the chain is posted by the one before; the last schedules a deferred delete and a
// repaint. One call handles the whole chain and what it left behind.
TEST_F(ApplicationFixture, ProcessMessagesHandlesEventsPostedWhileItRuns) {
  auto* canvas = new PaintCounter(form_);
  canvas->setGeometry(0, 0, 50, 50);
  Application().ShowMainForm();
  // A window that is not exposed gets no paint events. Waiting here and then draining the queue
  // gets the first paints out of the way, so that a higher count later comes from the update() in
  // the last link.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form_));
  QCoreApplication::processEvents();
  const int paintsBefore = canvas->Paints;

  constexpr int kLinks = 6;
  int handled = 0;
  // The object has no parent, so only the deferred delete frees it; QPointer turns null when that
  // happens.
  QPointer<QObject> doomed = new QObject;
  // The queued copies refer to these locals by reference, link included, so the chain has to
  // finish before the test returns. Links one to five each post the next, and the sixth posts
  // none.
  std::function<void()> link = [&] {
    if (++handled < kLinks) {
      QMetaObject::invokeMethod(qApp, link, Qt::QueuedConnection);
    } else {
      doomed->deleteLater();
      canvas->update();
    }
  };
  QMetaObject::invokeMethod(qApp, link, Qt::QueuedConnection);
  Application().ProcessMessages();
  EXPECT_EQ(handled, kLinks);
  EXPECT_TRUE(doomed.isNull()) << "the deferred delete is done";
  EXPECT_GT(canvas->Paints, paintsBefore) << "the repaint is done";
}

TEST_F(ApplicationFixture, ProcessMessagesNeverWaitsForATimer) {
  bool fired = false;
  // The timer goes with the test: a repeated run does not write into a finished one's frame.
  const QObject context;
  QTimer::singleShot(10000, &context, [&] { fired = true; });
  Application().ProcessMessages();
  EXPECT_FALSE(fired);
}

TEST_F(ApplicationFixture, CloseRequestOnlyMarksTheApplicationAsEnding) {
  Application().ShowMainForm();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form_));
  EXPECT_FALSE(Application().Terminated());
  form_->close();
  EXPECT_TRUE(Application().Terminated());
  // An accepted close event would hide the widget, so a form that is still visible shows that the
  // main form turned the event down and only set the flag.
  EXPECT_TRUE(form_->isVisible()) << "the window stays until the program ends";
}

TEST_F(ApplicationFixture, CloseRequestOfAnotherFormOnlyHidesIt) {
  Application().ShowMainForm();
  TForm& second = Application().CreateForm<TForm>();
  second.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
  second.close();
  EXPECT_FALSE(second.isVisible());
  EXPECT_FALSE(Application().Terminated());
}

// A close request made inside a handler that goes on handling events lets the handler finish;
// the loop then ends as soon as control is back in it.
TEST_F(ApplicationFixture, RunEndsWhenAHandlerReturnsAfterACloseRequest) {
  auto* button = new TButton(form_);
  bool handlerFinished = false;
  button->OnClick = [&](TObject*) {
    // Queued rather than called directly, so the request arrives inside the nested
    // ProcessMessages() below. The calls that follow it must still return normally for the handler
    // to reach its last line.
    QTimer::singleShot(0, [this] { form_->close(); });
    for (int i = 0; i < 5; ++i) Application().ProcessMessages();
    EXPECT_TRUE(Application().Terminated());
    handlerFinished = true;
  };
  // Queued so that the click is delivered by the loop in Run(); a direct click would be over
  // before the loop began. Should the loop miss the end request, Run() would not return and the
  // test would hang.
  QTimer::singleShot(0, [button] { button->click(); });
  Application().Run();
  EXPECT_TRUE(handlerFinished);
  EXPECT_TRUE(Application().Terminated());
}

TEST_F(ApplicationFixture, ActivationHandlerRunsOnceAtTheFirstShowing) {
  int activations = 0;
  form_->OnActivate = [&](TObject* sender) {
    EXPECT_EQ(sender, static_cast<TObject*>(form_));
    ++activations;
  };
  Application().ShowMainForm();
  EXPECT_EQ(activations, 1);
  // Hiding, showing and activating again brings fresh show and activation events, which must not
  // call the handler a second time.
  form_->hide();
  form_->show();
  form_->activateWindow();
  QCoreApplication::processEvents();
  EXPECT_EQ(activations, 1);
}

TEST_F(ApplicationFixture, MainFormIsCentredOnThePrimaryScreen) {
  form_->SetPosition(poScreenCenter);
  Application().ShowMainForm();
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // The frame is the desktop's and may be known only once the window is shown: the window is
  // centred to within the frame's margins.
  const QRect frame = form_->frameGeometry();
  // Centring without the frame is off by at most half of what the frame adds, and the extra 1
  // covers integer halving. With 2 pixels all round, the frame adds 4 and the slack is 3.
  const int slackX = (frame.width() - form_->width()) / 2 + 1;
  const int slackY = (frame.height() - form_->height()) / 2 + 1;
  EXPECT_LE(std::abs(frame.center().x() - screen.center().x()), slackX);
  EXPECT_LE(std::abs(frame.center().y() - screen.center().y()), slackY);
}

// The designed frame (5 and 31 pixels round the client area) differs from the one the platform
// gives (offscreen, 2 pixels all round): once shown, the window stands centred by the real one.
TEST_F(ApplicationFixture, WindowIsCentredByItsRealFrameOnceFramed) {
  form_->SetDesignedOuterSize(205, 131);
  form_->SetPosition(poScreenCenter);
  Application().ShowMainForm();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form_));
  const QSize extra = form_->frameGeometry().size() - form_->size();
  ASSERT_FALSE(extra.isNull()) << "the platform gives no frame to measure";
  // If the real frame matched the designed one, the first placement would already be right and the
  // test could not show that the window is centred again.
  ASSERT_NE(extra, QSize(5, 31));
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const QRect frame = form_->frameGeometry();
  // Doubled to stay in whole pixels: a frame 204 wide on a screen 800 wide belongs at 298, and 2 *
  // 298 + 204 = 800. An odd remainder leaves a difference of 1. The sum counts from 0, so it needs
  // a primary screen whose origin is (0, 0).
  EXPECT_LE(std::abs(2 * frame.left() + frame.width() - screen.width()), 1);
  EXPECT_LE(std::abs(2 * frame.top() + frame.height() - screen.height()), 1);
}

TEST_F(ApplicationFixture, WindowLargerThanTheScreenStartsAtItsTopLeft) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  form_->SetClientSize(screen.width() + 400, screen.height() + 400);
  form_->SetPosition(poScreenCenter);
  Application().ShowMainForm();
  // Plain centring would put the corner at about -200 on both axes. For a window pos() includes
  // the frame, so the title bar stays within reach too.
  EXPECT_EQ(form_->pos(), QPoint(0, 0));
}

struct TCentringCase : testing::TNamedCase {
  QRect Area;
  QSize Outer;
  QPoint Origin;
};

class CentringTest : public ::testing::TestWithParam<TCentringCase> {};

TEST_P(CentringTest, FrameOriginCentresTheOuterSize) {
  EXPECT_EQ(CentredFrameOrigin(GetParam().Area, GetParam().Outer), GetParam().Origin);
}

// Half of the free room is added to the area's own origin, rounded down and never below zero. On
// the second monitor 1920 + (2560 - 1370) / 2 = 2515, and (1440 - 723) / 2 = 358.5 becomes 358.
// Each axis is limited separately: a frame 1370 wide on a screen 1280 wide starts at x = 0 but is
// still centred vertically at 150.
INSTANTIATE_TEST_SUITE_P(
    Frames, CentringTest,
    ::testing::Values(TCentringCase{"designed frame on a full HD screen",
                                    {0, 0, 1920, 1080},
                                    {1370, 723},
                                    {275, 178}},
                      TCentringCase{"odd room leaves the extra pixel right and below",
                                    {0, 0, 1920, 1080},
                                    {1365, 710},
                                    {277, 185}},
                      TCentringCase{"wider than the screen starts at its left edge",
                                    {0, 0, 1280, 1024},
                                    {1370, 723},
                                    {0, 150}},
                      TCentringCase{"taller than the screen starts at its top edge",
                                    {0, 0, 1920, 600},
                                    {1370, 723},
                                    {275, 0}},
                      TCentringCase{"second monitor keeps to its own edges",
                                    {1920, 100, 1024, 600},
                                    {1370, 723},
                                    {1920, 100}},
                      TCentringCase{"second monitor centres within itself",
                                    {1920, 0, 2560, 1440},
                                    {1370, 723},
                                    {2515, 358}}),
    testing::ByName());

}  // namespace
}  // namespace corvane
