// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pieces move with the mouse and the arrow keys: the chase starts again from where they were
// put, the field shows them there, and a piece cannot be lost off the field.

#include <cmath>

#include "FieldDesign.h"
#include "FieldPainter.h"
#include "LabWindowFixture.h"
#include "NamedCase.h"

namespace corvane::labwindow {
namespace {

using testing::LabWindowFixture;
using testing::Rendered;

// Each piece is moved by mouse and by arrow keys, and the result is read from two sides: the
// corner kept in the window's choices and the bounds drawn in the view's scene. Mouse events go to
// the top-level window, so points in the view are mapped to it first. The limit tests cover a drag
// off the field and a drag during play.
struct TDragCase : corvane::testing::TNamedCase {
  TPiece Piece;
  QPoint By;  // how far the mouse moves the piece
  uint32_t Colour;
};

class DragTest : public LabWindowFixture, public ::testing::WithParamInterface<TDragCase> {
 protected:
  QRectF Bounds(TPiece piece) {
    const TFieldScene& s = View().Scene();
    return piece == TPiece::Dog ? s.Dog.Bounds : piece == TPiece::Rabbit ? s.Rabbit.Bounds : s.Hole;
  }
  QPoint Corner(TPiece piece) {
    const TChoices& c = W().Choices();
    return piece == TPiece::Dog ? c.DogAt : piece == TPiece::Rabbit ? c.RabbitAt : c.HoleAt;
  }
  QPoint OnWindow(QPoint inView) { return View().mapTo(&W(), inView); }
  // The stop halfway makes the drag arrive as two moves. For the dog's (120, -200) they lie (60,
  // -100) and (120, -200) from the press; a view that added both offsets would put it at (180,
  // -300), and the test would fail.
  void Drag(QPoint from, QPoint to) {
    QWindow* w = W().windowHandle();
    QTest::mousePress(w, Qt::LeftButton, {}, OnWindow(from));
    QTest::mouseMove(w, OnWindow((from + to) / 2));
    QTest::mouseMove(w, OnWindow(to));
    QTest::mouseRelease(w, Qt::LeftButton, {}, OnWindow(to));
  }
};

TEST_P(DragTest, MouseMovesThePieceAndTheChaseStartsThere) {
  const TDragCase& c = GetParam();
  W().StepForwardAction->trigger();
  W().ToStartAction->trigger();
  const QPoint before = Corner(c.Piece);
  const QPoint grab = Bounds(c.Piece).center().toPoint();
  Drag(grab, grab + c.By);
  EXPECT_EQ(Corner(c.Piece), before + c.By);
  EXPECT_EQ(Bounds(c.Piece).topLeft().toPoint(), before + c.By);
  // The drawn bounds can be held to the chosen corner because the chase is back at its start; at
  // later steps the animals have run on.
  EXPECT_EQ(W().CurrentStep(), 0);
  // The piece's colour is where it was put (behind an animal's head), and the field's where it
  // was.
  const QImage picture = Rendered(View());
  const double heading = c.Piece == TPiece::Dog      ? View().Scene().Dog.HeadingRad
                         : c.Piece == TPiece::Rabbit ? View().Scene().Rabbit.HeadingRad
                                                     : 0;
  // Ten pixels back from the centre against the heading: with heading 0 that is ten pixels to the
  // left.
  const QPoint body =
      (Bounds(c.Piece).center() - 10 * QPointF(std::cos(heading), std::sin(heading))).toPoint();
  EXPECT_EQ(QColor(picture.pixel(body)), DesignedColour(c.Colour));
  // This holds only if By carries the piece clear of its old centre and no other piece lies there.
  // Keep that in mind when changing a distance in the table.
  EXPECT_EQ(QColor(picture.pixel(grab)), DesignedColour(kFieldColor));
}

TEST_P(DragTest, ArrowKeysMoveTheSelectedPiece) {
  const TDragCase& c = GetParam();
  View().setFocus(Qt::TabFocusReason);
  // Three presses at most, so a selection that never arrives fails at the assertion below instead
  // of looping for good.
  for (int i = 0; i < 3 && View().CurrentPiece() != c.Piece; ++i) {
    QTest::keyClick(&View(), Qt::Key_Tab);
  }
  ASSERT_EQ(View().CurrentPiece(), c.Piece);
  // Tab can also move focus out of a widget, and the arrow keys would then go astray.
  ASSERT_TRUE(View().hasFocus());
  const QPoint before = Corner(c.Piece);
  QTest::keyClick(&View(), Qt::Key_Right);
  QTest::keyClick(&View(), Qt::Key_Down, Qt::ShiftModifier);
  // A plain arrow moves one pixel and Shift makes it ten, so Right and Shift+Down add (1, 10).
  EXPECT_EQ(Corner(c.Piece), before + QPoint(1, 10));
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, DragTest,
    ::testing::Values(TDragCase{{"dog"}, TPiece::Dog, {120, -200}, kDogColor},
                      TDragCase{{"rabbit"}, TPiece::Rabbit, {-150, -30}, kRabbitColor},
                      TDragCase{{"hole"}, TPiece::Hole, {-300, 80}, kHoleColor}),
    corvane::testing::ByName{});

using DragLimitTest = LabWindowFixture;

// The view holds the mouse from press to release, so it still gets moves beyond its edges. Only
// the dog's centre must stay inside; the rest may hang over.
TEST_F(DragLimitTest, APieceDraggedFarOffStaysHalfOnTheField) {
  const QPoint grab = View().Scene().Dog.Bounds.center().toPoint();
  QWindow* w = W().windowHandle();
  QTest::mousePress(w, Qt::LeftButton, {}, View().mapTo(&W(), grab));
  QTest::mouseMove(w, View().mapTo(&W(), QPoint(-400, 2000)));
  QTest::mouseRelease(w, Qt::LeftButton, {}, View().mapTo(&W(), QPoint(-400, 2000)));
  const QRectF dog = View().Scene().Dog.Bounds;
  EXPECT_TRUE(View().rect().contains(dog.center().toPoint()));
}

// The choice is compared and not the drawn bounds, which change as the dog runs. The press must
// not stop playback either.
TEST_F(DragLimitTest, PiecesStayPutWhilePlaying) {
  W().PlayAction->trigger();
  const QPoint before = W().Choices().DogAt;
  const QPoint grab = View().Scene().Dog.Bounds.center().toPoint();
  QWindow* w = W().windowHandle();
  QTest::mousePress(w, Qt::LeftButton, {}, View().mapTo(&W(), grab));
  QTest::mouseMove(w, View().mapTo(&W(), grab + QPoint(50, -50)));
  QTest::mouseRelease(w, Qt::LeftButton, {}, View().mapTo(&W(), grab + QPoint(50, -50)));
  EXPECT_EQ(W().Choices().DogAt, before);
  EXPECT_TRUE(W().Playing());
}

}  // namespace
}  // namespace corvane::labwindow
