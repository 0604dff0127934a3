// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QMouseEvent>
#include <QTimer>

#include "MainWindowFixture.h"
#include "NamedCase.h"

namespace corvane {
namespace {

using testing::MainWindowFixture;

enum TAct { kPress, kMove, kRelease, kRightRelease, kEsc, kSecondPress };

struct TDragStep {
  TAct Act;
  QPoint At;  // in Panel2's pixels
};

struct TDragCase : testing::TNamedCase {
  std::vector<TDragStep> Steps;
  QPoint Dog;                                // top-left corner after the steps
  QPoint DogLabel;                           // top-left corner of "Dog" after the steps
  Qt::CursorShape Cursor = Qt::ArrowCursor;  // what the drag shows after the last step
  QPoint Hole{544, 56};
};

class DragTest : public MainWindowFixture, public ::testing::WithParamInterface<TDragCase> {};

TEST_P(DragTest, DogGoesWhereTheDragTakesIt) {
  const TDragCase& c = GetParam();
  for (const TDragStep& s : c.Steps) {
    switch (s.Act) {
      case kPress:
        Press(s.At);
        break;
      case kMove:
        MoveTo(s.At);
        break;
      case kRelease:
        Release(s.At);
        break;
      case kRightRelease:
        Release(s.At, Qt::RightButton);
        break;
      case kEsc:
        QTest::keyClick(form_, Qt::Key_Escape);
        break;
      case kSecondPress: {
        // What Qt hands the widget under the cursor for the second press of a double click.
        QWidget* under = form_->childAt(OnWindow(s.At));
        const QPointF local = under->mapFrom(form_, QPointF(OnWindow(s.At)));
        QMouseEvent press(QEvent::MouseButtonDblClick, local, under->mapToGlobal(local),
                          Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(under, &press);
        break;
      }
    }
  }
  EXPECT_EQ(TopLeft(*form_->DogShape), c.Dog);
  EXPECT_EQ(TopLeft(*form_->DogName), c.DogLabel);
  EXPECT_EQ(Application().DragManager().Cursor(), c.Cursor);
  EXPECT_EQ(TopLeft(*form_->HoleShape), c.Hole);
}

// The dog is at (64, 488), 41 x 40, its label at (64, 464), 23 high. Over Image1 (1 pixel inside
// Panel2) the dog's corner goes to the cursor in the image's pixels: 1 left of and above it.
INSTANTIATE_TEST_SUITE_P(
    Sequences, DragTest,
    ::testing::Values(
        TDragCase{{"press on the dog refuses"},
                  {{kPress, {70, 495}}},
                  {64, 488},
                  {64, 464},
                  Qt::ForbiddenCursor},
        TDragCase{{"dog follows up and left"},
                  {{kPress, {70, 495}}, {kMove, {60, 480}}, {kMove, {50, 470}}},
                  {49, 469},
                  {64, 464},
                  Qt::DragMoveCursor},
        TDragCase{{"dog stands until the cursor leaves it to the right"},
                  {{kPress, {70, 515}}, {kMove, {60, 500}}, {kMove, {70, 500}}},
                  {59, 499},
                  {64, 464},
                  Qt::ForbiddenCursor},
        TDragCase{
            {"dog jumps once the cursor leaves its right edge"},
            {{kPress, {70, 515}}, {kMove, {60, 500}}, {kMove, {70, 500}}, {kMove, {100, 500}}},
            {99, 499},
            {64, 464},
            Qt::DragMoveCursor},
        TDragCase{{"dog jumps once the cursor leaves its bottom edge"},
                  {{kPress, {70, 515}}, {kMove, {60, 500}}, {kMove, {60, 520}}, {kMove, {60, 539}}},
                  {59, 538},
                  {64, 464},
                  Qt::DragMoveCursor},
        TDragCase{{"dog stands over the rabbit"},
                  {{kPress, {70, 495}}, {kMove, {560, 500}}},
                  {64, 488},
                  {64, 464},
                  Qt::ForbiddenCursor},
        TDragCase{{"dog stands over the hole"},
                  {{kPress, {70, 495}}, {kMove, {564, 60}}},
                  {64, 488},
                  {64, 464},
                  Qt::ForbiddenCursor},
        TDragCase{{"dog stands over a label"},
                  {{kPress, {70, 495}}, {kMove, {550, 40}}},
                  {64, 488},
                  {64, 464},
                  Qt::ForbiddenCursor},
        TDragCase{{"dog stands outside the field"},
                  {{kPress, {70, 495}}, {kMove, {-40, 300}}},
                  {64, 488},
                  {64, 464},
                  Qt::ForbiddenCursor},
        TDragCase{{"on the bevel the panel itself places the dog"},
                  {{kPress, {70, 495}}, {kMove, {0, 300}}},
                  {0, 300},
                  {64, 464},
                  Qt::DragMoveCursor},
        TDragCase{{"release puts the label above the dog"},
                  {{kPress, {70, 495}}, {kMove, {60, 480}}, {kRelease, {60, 480}}},
                  {59, 479},
                  {59, 456}},
        TDragCase{{"right button release drops too"},
                  {{kPress, {70, 495}}, {kMove, {60, 480}}, {kRightRelease, {60, 480}}},
                  {59, 479},
                  {59, 456}},
        TDragCase{{"Esc keeps the dog where it went and places the label"},
                  {{kPress, {70, 495}}, {kMove, {60, 480}}, {kEsc, {}}, {kMove, {30, 300}}},
                  {59, 479},
                  {59, 456}},
        TDragCase{{"plain click moves the label down one pixel"},
                  {{kPress, {70, 495}}, {kRelease, {70, 495}}},
                  {64, 488},
                  {64, 465}},
        TDragCase{{"second press of a double click drags again"},
                  {{kPress, {70, 495}},
                   {kRelease, {70, 495}},
                   {kSecondPress, {70, 495}},
                   {kMove, {60, 480}}},
                  {59, 479},
                  {64, 465},
                  Qt::DragMoveCursor},
        TDragCase{{"dragging the hole moves nothing"},
                  {{kPress, {560, 65}}, {kMove, {300, 300}}, {kRelease, {300, 300}}},
                  {64, 488},
                  {64, 464}}),
    testing::ByName());

TEST_F(MainWindowFixture, DraggingTheHoleShowsTheDragCursorOverTheField) {
  Press({560, 65});
  MoveTo({300, 300});
  EXPECT_TRUE(Application().DragManager().Dragging());
  EXPECT_EQ(Application().DragManager().Cursor(), Qt::DragMoveCursor);
  MoveTo({550, 40});
  EXPECT_EQ(Application().DragManager().Cursor(), Qt::ForbiddenCursor);
  Release({550, 40});
  EXPECT_FALSE(Application().DragManager().Dragging());
}

TEST_F(MainWindowFixture, RabbitCannotBeDragged) {
  Press({564, 508});
  EXPECT_FALSE(Application().DragManager().Dragging());
  MoveTo({300, 300});
  Release({300, 300});
  EXPECT_EQ(TopLeft(*form_->RabbitShape), QPoint(552, 488));
}

TEST_F(MainWindowFixture, HiddenRabbitTakesNoPartInTheSearch) {
  form_->RabbitShape->SetVisible(false);
  form_->RabbitName->SetVisible(false);
  Press({70, 495});
  MoveTo({560, 500});
  EXPECT_EQ(TopLeft(*form_->DogShape), QPoint(559, 499));
  Release({560, 500});
}

// The forms go while the dog is held, as when a close request arrives mid-drag and the loop
// returns: the drag ends with its form, no handler of the window being destroyed runs, and a new
// window drags as the first one did.
TEST_F(MainWindowFixture, ReleasingTheFormsMidDragEndsTheDrag) {
  Press({70, 495});
  MoveTo({60, 480});
  ASSERT_TRUE(Application().DragManager().Dragging());
  Application().ReleaseForms();
  EXPECT_FALSE(Application().DragManager().Dragging());

  form_ = &Application().CreateForm<TForm1>();
  Application().ShowMainForm();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form_));
  Press({70, 495});
  MoveTo({60, 480});
  Release({60, 480});
  EXPECT_EQ(TopLeft(*form_->DogShape), QPoint(59, 479));
  EXPECT_EQ(TopLeft(*form_->DogName), QPoint(59, 456));
}

// During a chase the drag's repaint is handled in the same pause as the movement, so the dog is
// seen under the cursor until the next step places it again. The movement arrives as the desktop's
// input does, late in the pause: a timer queues it for the window, and its repaint is queued in
// turn (QTest's own mouse functions would hand on the pending events themselves).
TEST_F(MainWindowFixture, DogDraggedDuringAChaseIsShownUnderTheCursor) {
  const QPoint cursor{300, 150};
  const QPoint insideDog = cursor + QPoint(20, 20);
  TColor shown = clWhite;
  QPoint dogWhenSeen;
  onPause_ = [&](int step) {
    if (step == 5) {
      QTimer::singleShot(0, [&] {
        Press(TopLeft(*form_->DogShape) + QPoint(10, 10));
        const QPoint local = OnWindow(cursor);
        QCoreApplication::postEvent(
            form_->windowHandle(),
            new QMouseEvent(QEvent::MouseMove, local, form_->mapToGlobal(local), Qt::NoButton,
                            Qt::LeftButton, Qt::NoModifier));
      });
    }
    if (step == 6) {
      shown = testing::PixelAt(testing::OnScreen(*form_->Panel2), insideDog.x(), insideDog.y());
      dogWhenSeen = TopLeft(*form_->DogShape);
      Release(cursor);
      form_->StopChase = true;
    }
  };
  QTest::mouseClick(form_->MoveBtn, Qt::LeftButton);
  ASSERT_GE(pauses_.size(), 6u);
  ASSERT_NE(dogWhenSeen, cursor - QPoint(1, 1)) << "the next step has placed the dog again";
  EXPECT_EQ(shown, form_->DogShape->Brush().Color());
}

}  // namespace
}  // namespace corvane
