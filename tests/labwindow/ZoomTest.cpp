// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The field zooms about the cursor, pans, fits the chase back into view and grows with the
// window; the window fits the small screens a classroom has.

#include <QWheelEvent>
#include <cmath>

#include "FieldDesign.h"
#include "FieldPainter.h"
#include "LabWindowFixture.h"
#include "NamedCase.h"
#include "ViewZoom.h"

namespace corvane::labwindow {
namespace {

using testing::LabWindowFixture;
using testing::Rendered;

struct TZoomCase : corvane::testing::TNamedCase {
  QPointF Pan;  // a pan before the zoom
  QPointF At;   // the view point zoomed about
  double Factor;
};

class ViewZoomTest : public ::testing::TestWithParam<TZoomCase> {};

TEST_P(ViewZoomTest, ThePlaceUnderThePointStaysThere) {
  const TZoomCase& c = GetParam();
  TViewZoom zoom;
  zoom.Fit(QRectF(QPointF(0, 0), QSizeF(FieldSize())), QSizeF(900, 700));
  zoom.Pan(c.Pan);
  const double scaleBefore = zoom.Scale();
  const QPointF under = zoom.ToField(c.At);
  zoom.ZoomAt(c.At, c.Factor);
  const QPointF after = zoom.ToView(under);
  EXPECT_NEAR(after.x(), c.At.x(), 1e-9);
  EXPECT_NEAR(after.y(), c.At.y(), 1e-9);
  EXPECT_NE(zoom.Scale(), scaleBefore);
  EXPECT_FALSE(zoom.Fitted());
}

INSTANTIATE_TEST_SUITE_P(
    Zooms, ViewZoomTest,
    ::testing::Values(TZoomCase{{"zoom in at the field's corner"}, {}, {0, 0}, 2},
                      TZoomCase{{"zoom out at a point off the centre"}, {}, {123, 456}, 0.5},
                      TZoomCase{{"zoom in after a pan"}, {-300, 170}, {40, 620}, 1.25},
                      // The scale stops at its largest; the point still stays.
                      TZoomCase{{"zoom past the largest scale"}, {}, {500, 300}, 1e6}),
    corvane::testing::ByName{});

TEST(ViewZoomFitTest, AChaseOffTheFieldIsShownWholeAndAFieldSizedViewIsOneToOne) {
  TViewZoom zoom;
  const QRectF field(QPointF(0, 0), QSizeF(FieldSize()));
  zoom.Fit(field, QSizeF(FieldSize()));
  EXPECT_EQ(zoom.FieldToView(), QTransform());
  // A chase that has run a field's width west and half a height south of it.
  const QRectF beyond = field.united(QRectF(-640, 300, 10, 500));
  zoom.Fit(beyond, QSizeF(FieldSize()));
  const QRectF shown(zoom.ToView(beyond.topLeft()), zoom.ToView(beyond.bottomRight()));
  // The fit puts the corner on a whole view pixel: within half a pixel of the view.
  EXPECT_TRUE(
      QRectF(QPointF(0, 0), QSizeF(FieldSize())).adjusted(-0.5, -0.5, 0.5, 0.5).contains(shown))
      << shown.left() << "," << shown.top() << " " << shown.width() << "x" << shown.height();
  EXPECT_LT(zoom.Scale(), 1);
}

class ZoomTest : public LabWindowFixture {
 protected:
  void Wheel(QPointF at, int eighths) {
    QWheelEvent wheel(at, View().mapToGlobal(at), QPoint(), QPoint(0, eighths), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&View(), &wheel);
  }
};

// The dog's body, behind its head: the view pixel at its centre.
TEST_F(ZoomTest, TheWheelKeepsThePieceUnderTheCursorAndItCanStillBeGrabbed) {
  const QPointF cursor = View().Zoom().ToView(View().Scene().Dog.Bounds.center());
  const double before = View().Zoom().Scale();
  Wheel(cursor, 2 * 120);
  ASSERT_GT(View().Zoom().Scale(), before * 1.5) << "the wheel did not zoom";
  const QPointF dogNow = View().Zoom().ToView(View().Scene().Dog.Bounds.center());
  EXPECT_NEAR(dogNow.x(), cursor.x(), 1e-6);
  EXPECT_NEAR(dogNow.y(), cursor.y(), 1e-6);
  EXPECT_EQ(QColor(Rendered(View()).pixel(cursor.toPoint())), DesignedColour(kDogColor));

  // Dragged at the zoomed scale, the dog moves by the field pixels the mouse covered.
  const QPoint startAt = W().Choices().DogAt;
  const double scale = View().Zoom().Scale();
  const QPoint from = cursor.toPoint();
  const QPoint to = from + QPoint(int(std::lround(30 * scale)), 0);
  QWindow* w = W().windowHandle();
  QTest::mousePress(w, Qt::LeftButton, {}, View().mapTo(&W(), from));
  QTest::mouseMove(w, View().mapTo(&W(), to));
  QTest::mouseRelease(w, Qt::LeftButton, {}, View().mapTo(&W(), to));
  EXPECT_EQ(W().Choices().DogAt, startAt + QPoint(30, 0));
}

TEST_F(ZoomTest, DraggingTheEmptyFieldPansAndFitBringsTheFieldBack) {
  const QPointF empty = View().Zoom().ToView(QPointF(20, 20));
  const QPointF placeBefore = View().Zoom().ToField(QPointF(100, 100));
  QWindow* w = W().windowHandle();
  QTest::mousePress(w, Qt::LeftButton, {}, View().mapTo(&W(), empty.toPoint()));
  QTest::mouseMove(w, View().mapTo(&W(), (empty + QPointF(60, 40)).toPoint()));
  QTest::mouseRelease(w, Qt::LeftButton, {},
                      View().mapTo(&W(), (empty + QPointF(60, 40)).toPoint()));
  const QPointF placeAfter = View().Zoom().ToField(QPointF(100, 100));
  EXPECT_NEAR(placeAfter.x(), placeBefore.x() - 60 / View().Zoom().Scale(), 1e-6);
  EXPECT_NEAR(placeAfter.y(), placeBefore.y() - 40 / View().Zoom().Scale(), 1e-6);
  EXPECT_FALSE(View().Zoom().Fitted());

  W().ZoomOutAction->trigger();
  W().FitAction->trigger();
  EXPECT_TRUE(View().Zoom().Fitted());
  EXPECT_EQ(View().Zoom().ToView(QPointF(0, 0)), QPointF(0, 0));
  EXPECT_EQ(View().Zoom().Scale(), 1) << "a field-sized view shows the field one to one";
}

// The window's least size, with room for a title bar and a panel at the screen's edge.
struct TScreenCase : corvane::testing::TNamedCase {
  QSize Screen;
};

class SmallScreenTest : public LabWindowFixture,
                        public ::testing::WithParamInterface<TScreenCase> {};

TEST_P(SmallScreenTest, TheWindowFitsAndTheFieldFillsIt) {
  constexpr int kTitleBar = 40;
  const QSize least = W().minimumSizeHint().expandedTo(W().minimumSize());
  EXPECT_LE(least.width(), GetParam().Screen.width());
  EXPECT_LE(least.height(), GetParam().Screen.height() - kTitleBar);
  W().FitToScreen(GetParam().Screen - QSize(0, kTitleBar));
  ASSERT_TRUE(QTest::qWaitFor([&] {
    return W().width() <= GetParam().Screen.width() &&
           W().height() <= GetParam().Screen.height() - kTitleBar;
  }));
  EXPECT_GE(W().Chart->width(), W().Chart->minimumSizeHint().width());
  // The whole field is on the view, and the view uses its room.
  const QRectF field =
      View().Zoom().FieldToView().mapRect(QRectF(QPointF(0, 0), QSizeF(FieldSize())));
  EXPECT_TRUE(QRectF(View().rect()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(field));
  EXPECT_GT(field.width() * field.height(), 0.5 * View().width() * View().height());
}

INSTANTIATE_TEST_SUITE_P(Screens, SmallScreenTest,
                         ::testing::Values(TScreenCase{{"a 1024x768 projector"}, {1024, 768}},
                                           TScreenCase{{"a 1280x720 laptop"}, {1280, 720}}),
                         corvane::testing::ByName{});

// At 200 % the field is drawn at the screen's own pixels, not a picture of it enlarged: its edge
// falls between two device pixels, the field's colour on one side and the room beyond on the
// other.
TEST_F(ZoomTest, AtTwiceThePixelsTheFieldsEdgeIsSharp) {
  // Taller too: the field grows with the height, the chart takes the width it cannot use.
  W().resize(W().width() + 300, W().height() + 300);
  ASSERT_TRUE(QTest::qWaitFor([&] { return View().width() > FieldSize().width() + 100; }));
  ASSERT_EQ(View().Zoom().Scale(), 1);
  QImage picture(View().size() * 2, QImage::Format_RGB32);
  picture.setDevicePixelRatio(2);
  View().render(&picture);
  const int edge = 2 * int(View().Zoom().ToView(QPointF(FieldSize().width(), 0)).x());
  const int y = 2 * 100;
  EXPECT_EQ(QColor(picture.pixel(edge - 1, y)), DesignedColour(kFieldColor));
  EXPECT_EQ(QColor(picture.pixel(edge, y)).rgb(),
            View().palette().color(QPalette::Window).darker(130).rgb());
}

TEST_F(ZoomTest, AFullScreenWindowShowsTheFieldLarger) {
  W().resize(2560, 1440);
  ASSERT_TRUE(QTest::qWaitFor([&] { return W().width() == 2560; }));
  EXPECT_GE(View().Zoom().Scale(), 2) << "the field stays at its designed size";
}

}  // namespace
}  // namespace corvane::labwindow
