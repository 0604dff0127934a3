// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "NamedCase.h"
#include "TForm.h"
#include "TPanel.h"
#include "TShape.h"
#include "WidgetTesting.h"

namespace corvane {
namespace {

// Shows a shape inside a window, renders it to an image and probes single pixels to find where the
// figure was painted and in which colour. The parameterised test scans the middle row inward from
// both sides and compares the background margins with the case; the other test samples one outline
// pixel before and after the pen colour changes. Both wait until the form is exposed before they
// render.
constexpr TColor kFill = 0x000040;
constexpr TColor kBack = 0xFFFFFF;

struct TShapeCase : testing::TNamedCase {
  TShapeType Shape;
  QSize Size;
  // Scanning the middle row from the left and right: first pixel that is not the background.
  int FirstFromLeft;
  int FirstFromRight;
};

class ShapeTest : public ::testing::TestWithParam<TShapeCase> {};

TEST_P(ShapeTest, FigureSitsWhereExpected) {
  const TShapeCase& c = GetParam();
  TForm form;
  form.SetClientSize(100, 100);
  auto* back = new TPanel(&form);
  back->SetBounds(0, 0, 100, 100);
  back->SetColor(kBack);
  auto* shape = new TShape(back);
  shape->SetBounds(10, 10, c.Size.width(), c.Size.height());
  shape->SetShape(c.Shape);
  shape->Brush().SetColor(kFill);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // Cropping to the shape's bounds makes the pixel positions relative to the shape: (0, 0) here is
  // (10, 10) on the panel.
  const QImage shown = testing::Render(*back).copy(shape->BoundsRect());
  const int y = c.Size.height() / 2;
  int left = 0;
  while (left < shown.width() && testing::PixelAt(shown, left, y) == kBack) ++left;
  int right = shown.width() - 1;
  while (right >= 0 && testing::PixelAt(shown, right, y) == kBack) --right;
  EXPECT_EQ(left, c.FirstFromLeft);
  EXPECT_EQ(shown.width() - 1 - right, c.FirstFromRight);
  EXPECT_EQ(testing::PixelAt(shown, c.Size.width() / 2, y), kFill);
  EXPECT_EQ(testing::PixelAt(shown, 0, 0), kBack) << "corners outside the figure show behind";
}

// A circle in a 41 by 25 box is 25 across, which leaves (41 - 25) / 2 = 8 background pixels on
// each side.
INSTANTIATE_TEST_SUITE_P(
    Figures, ShapeTest,
    ::testing::Values(TShapeCase{"ellipse fills its bounds", stEllipse, {41, 40}, 0, 0},
                      TShapeCase{"circle stands 8 in from the sides", stCircle, {41, 25}, 8, 8}),
    testing::ByName());

TEST(Shape, OutlineIsBlackUntilThePenChanges) {
  TForm form;
  form.SetClientSize(60, 60);
  auto* shape = new TShape(&form);
  shape->SetBounds(5, 5, 25, 41);
  shape->SetShape(stEllipse);
  shape->Brush().SetColor(kFill);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // The point (12, 0) is the middle of the 25-pixel top row, where the ellipse touches its bounds,
  // so it shows outline and not fill.
  EXPECT_EQ(testing::PixelAt(testing::Render(form).copy(shape->BoundsRect()), 12, 0), clBlack);
  shape->Pen().SetColor(kFill);
  EXPECT_EQ(testing::PixelAt(testing::Render(form).copy(shape->BoundsRect()), 12, 0), kFill);
}

}  // namespace
}  // namespace corvane
