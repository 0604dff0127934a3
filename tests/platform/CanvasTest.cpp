// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QTest>
#include <climits>
#include <functional>
#include <memory>
#include <vector>

#include "NamedCase.h"
#include "ScreenDensity.h"
#include "TForm.h"
#include "TImage.h"
#include "TPanel.h"
#include "WidgetTesting.h"

namespace corvane {
namespace {

// Draws on an image through its canvas and reads single pixels back, either from the image's
// bitmap or from a picture of the panel that holds it. The bitmap tests fix which pixels pen,
// brush and text may touch and where the pen ends up; the panel tests fix what transparency lets
// through. The fixture builds a fresh form, panel and image before each test and waits for the
// window. Two parameterized suites reuse that fixture and take their drawing calls as a function
// from the case.
constexpr TColor kGreen = 0x41CE31;
// A TColor keeps red in its low byte, so 0x00FFFF is red 255, green 255 and blue 0.
constexpr TColor kPanel = 0x00FFFF;  // yellow, to tell the panel from white and black

// An image inside a yellow panel, drawn on through its canvas.
class CanvasFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    form_ = std::make_unique<TForm>();
    form_->SetClientSize(200, 200);
    panel_ = new TPanel(form_.get());
    // One pixel larger than the image on every side: the image starts at (1, 1) and is 100 by 80.
    // Image pixel (x, y) is therefore panel pixel (1 + x, 1 + y), which is why the panel checks
    // add 1 to both coordinates.
    panel_->SetBounds(0, 0, 102, 82);
    panel_->SetColor(kPanel);
    image_ = new TImage(panel_, ScreenPixelsPerInch());
    image_->SetBounds(1, 1, 100, 80);
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
  }

  // Reads the stored bitmap, not the screen, so transparency plays no part here. Valid x runs from
  // 0 to 99 and y from 0 to 79.
  TColor Bitmap(int x, int y) { return FromQColor(QColor(image_->Bitmap().pixel(x, y))); }

  std::unique_ptr<TForm> form_;
  TPanel* panel_ = nullptr;
  TImage* image_ = nullptr;
};

TEST_F(CanvasFixture, FirstUseMakesAWhiteBitmapOfTheImageSizeThatNeverResizes) {
  EXPECT_FALSE(image_->HasBitmap());
  image_->Canvas();
  ASSERT_TRUE(image_->HasBitmap());
  EXPECT_EQ(image_->Bitmap().size(), QSize(100, 80));
  EXPECT_EQ(Bitmap(50, 40), clWhite);
  // The control grows after its bitmap exists; the next Canvas() call must hand out the same 100
  // by 80 bitmap rather than make one of 120 by 90.
  image_->SetBounds(1, 1, 120, 90);
  image_->Canvas();
  EXPECT_EQ(image_->Bitmap().size(), QSize(100, 80));
}

TEST_F(CanvasFixture, RectangleWithThinPenLeavesRightAndBottomOutside) {
  TCanvas& c = image_->Canvas();
  c.Brush().SetColor(kGreen);
  // Right and bottom are exclusive: the shape covers x 10 to 19 and y 10 to 17. The outline takes
  // the outermost ring, which leaves x 11 to 18 and y 11 to 16 to the brush.
  c.Rectangle(10, 10, 20, 18);
  EXPECT_EQ(Bitmap(10, 10), clBlack);
  EXPECT_EQ(Bitmap(19, 17), clBlack);
  EXPECT_EQ(Bitmap(11, 11), kGreen);
  EXPECT_EQ(Bitmap(18, 16), kGreen);
  EXPECT_EQ(Bitmap(20, 14), clWhite);
  EXPECT_EQ(Bitmap(15, 18), clWhite);
  EXPECT_EQ(Bitmap(9, 14), clWhite);
}

TEST_F(CanvasFixture, WidePenIsCentredOnTheEdge) {
  TCanvas& c = image_->Canvas();
  c.Brush().SetColor(kGreen);
  c.Pen().SetWidth(3);
  // The left edge runs along column 10, so a pen of width 3 covers columns 9 to 11. The right edge
  // runs along column 29, the last one inside, and covers 28 to 30. The brush keeps 12 to 27.
  c.Rectangle(10, 10, 30, 30);
  EXPECT_EQ(Bitmap(9, 20), clBlack);
  EXPECT_EQ(Bitmap(11, 20), clBlack);
  EXPECT_EQ(Bitmap(12, 20), kGreen);
  EXPECT_EQ(Bitmap(8, 20), clWhite);
  EXPECT_EQ(Bitmap(30, 20), clBlack);
  EXPECT_EQ(Bitmap(31, 20), clWhite);
  EXPECT_EQ(Bitmap(27, 20), kGreen);
  // An oversized rectangle from the corner leaves a 2-pixel band along the top and left only.
  c.Rectangle(0, 0, 500, 500);
  // Centred on column 0, the pen covers columns -1 to 1, of which 0 and 1 lie in the bitmap. The
  // right and bottom edges are near 499, so the far corner of the bitmap shows the brush.
  EXPECT_EQ(Bitmap(0, 40), clBlack);
  EXPECT_EQ(Bitmap(1, 40), clBlack);
  EXPECT_EQ(Bitmap(2, 40), kGreen);
  EXPECT_EQ(Bitmap(99, 79), kGreen);
}

TEST_F(CanvasFixture, TextOutFillsItsCellWithTheBrushAndDrawsInWindowText) {
  TCanvas& c = image_->Canvas();
  c.Brush().SetColor(kGreen);
  c.TextOut(40, 30, "*");
  int green = 0;
  int black = 0;
  // Counts colours over a block at the top left of the cell instead of naming glyph pixels, since
  // the exact shape of the mark depends on the font. Each comparison adds 0 or 1.
  for (int y = 30; y < 36; ++y) {
    for (int x = 40; x < 44; ++x) {
      green += Bitmap(x, y) == kGreen;
      black += Bitmap(x, y) == clBlack;
    }
  }
  EXPECT_GT(green, 0);
  EXPECT_GT(black, 0) << "the glyph is drawn in exactly black, without smoothing";
  EXPECT_EQ(Bitmap(39, 30), clWhite);
  // TextOut moves the pen to the right end of the text and keeps its y, so a caller can read the
  // text's width from it.
  EXPECT_EQ(c.PenPos().y(), 30);
  EXPECT_GT(c.PenPos().x(), 40);
}

TEST_F(CanvasFixture, LineToDrawsWithThePenAndMovesIt) {
  TCanvas& c = image_->Canvas();
  c.Pen().SetWidth(3);
  c.MoveTo(50, 70);
  EXPECT_EQ(Bitmap(50, 60), clWhite) << "moving the pen draws nothing";
  c.LineTo(50, 20);
  EXPECT_EQ(Bitmap(49, 45), clBlack);
  EXPECT_EQ(Bitmap(50, 45), clBlack);
  EXPECT_EQ(Bitmap(51, 45), clBlack);
  EXPECT_EQ(Bitmap(53, 45), clWhite);
  EXPECT_EQ(c.PenPos(), QPoint(50, 20));
}

// The colour of the bottom-left pixel is transparent at each repaint: the panel shows there.
TEST_F(CanvasFixture, TransparentImageShowsThePanelThroughItsKeyColour) {
  image_->SetTransparent(true);
  TCanvas& c = image_->Canvas();
  c.Brush().SetColor(kGreen);
  c.Rectangle(0, 0, 100, 80);  // black outline: the bottom-left pixel is black
  c.MoveTo(30, 60);
  c.LineTo(30, 20);
  QImage shown = testing::Render(*panel_);
  EXPECT_EQ(testing::PixelAt(shown, 1 + 50, 1 + 40), kGreen);
  EXPECT_EQ(testing::PixelAt(shown, 1 + 0, 1 + 40), kPanel) << "outline shows the panel";
  EXPECT_EQ(testing::PixelAt(shown, 1 + 30, 1 + 40), kPanel) << "black line shows the panel";
  // Painting the key pixel green makes green the transparent colour at the next repaint.
  c.Pen().SetColor(kGreen);
  c.Rectangle(0, 0, 100, 80);
  shown = testing::Render(*panel_);
  EXPECT_EQ(testing::PixelAt(shown, 1 + 50, 1 + 40), kPanel);
}

// A drawing call that changes the bottom-left pixel changes the transparent colour of the whole
// image: what the screen shows far from the call changes with it.
struct TKeyChangeCase : testing::TNamedCase {
  std::function<void(TCanvas&)> Draw;  // paints the bottom-left pixel green, and little else
};

// Takes its parameter through WithParamInterface because the fixture already derives from
// ::testing::Test, and TestWithParam would bring in that base a second time.
class KeyChangeTest : public CanvasFixture, public ::testing::WithParamInterface<TKeyChangeCase> {};

TEST_P(KeyChangeTest, RepaintsTheWholeImage) {
  image_->SetTransparent(true);
  TCanvas& c = image_->Canvas();
  c.Brush().SetColor(kGreen);
  c.Rectangle(0, 0, 100, 80);
  c.MoveTo(30, 60);
  c.LineTo(30, 20);
  // Lets the first picture reach the screen while black is still the key colour. Without this step
  // the later check could pass on a first paint and say nothing about the repaint that Draw must
  // cause.
  QCoreApplication::processEvents();
  ASSERT_EQ(testing::PixelAt(testing::OnScreen(*panel_), 1 + 50, 1 + 40), kGreen);
  c.Pen().SetColor(kGreen);
  GetParam().Draw(c);
  // Guards the premise of the case: unless Draw really turned the key pixel (0, 79) green, the
  // checks below would prove nothing.
  ASSERT_EQ(Bitmap(0, 79), kGreen);
  QCoreApplication::processEvents();
  const QImage shown = testing::OnScreen(*panel_);
  EXPECT_EQ(testing::PixelAt(shown, 1 + 50, 1 + 40), kPanel) << "green is transparent now";
  EXPECT_EQ(testing::PixelAt(shown, 1 + 30, 1 + 40), clBlack) << "black is not any more";
}

// The calls stay near the bottom-left corner, far from the checked pixels (50, 40) and (30, 40).
// Rectangle(0, 74, 6, 80), for one, covers rows 74 to 79, so its lower left corner is the key
// pixel.
INSTANTIATE_TEST_SUITE_P(
    Calls, KeyChangeTest,
    ::testing::Values(
        TKeyChangeCase{{"mark over the corner"}, [](TCanvas& c) { c.TextOut(0, 72, "*"); }},
        TKeyChangeCase{{"line through the corner"},
                       [](TCanvas& c) {
                         // The earlier LineTo left the pen at (30, 20), so it must be moved first
                         // or the line would start there.
                         c.MoveTo(0, 79);
                         c.LineTo(6, 79);
                       }},
        TKeyChangeCase{{"rectangle on the corner"}, [](TCanvas& c) { c.Rectangle(0, 74, 6, 80); }}),
    testing::ByName());

TEST_F(CanvasFixture, OpaqueImageShowsItsBitmapAsIs) {
  TCanvas& c = image_->Canvas();
  c.Brush().SetColor(kGreen);
  c.Rectangle(0, 0, 100, 80);
  const QImage shown = testing::Render(*panel_);
  // The bottom-left pixel is black here as well, yet without SetTransparent the black outline
  // stays visible.
  EXPECT_EQ(testing::PixelAt(shown, 1 + 0, 1 + 40), clBlack);
  EXPECT_EQ(testing::PixelAt(shown, 1 + 50, 1 + 40), kGreen);
}

// Any 32-bit coordinates may be drawn at: what can show is drawn exactly, the rest is not, and
// the pen stands where it was sent (wrapped as a 32-bit integer past the end of a text).
struct TFarCase : testing::TNamedCase {
  std::function<void(TCanvas&)> Draw;
  // An empty list is a stronger demand, not a missing one: the whole bitmap must then stay as it
  // was.
  std::vector<std::pair<QPoint, TColor>> Pixels;  // expected afterwards; the rest untouched
  // Rectangle does not move the pen, so its case expects the starting point (0, 0).
  QPoint PenPos;
};

class FarCoordinatesTest : public CanvasFixture, public ::testing::WithParamInterface<TFarCase> {};

TEST_P(FarCoordinatesTest, DrawWhatShowsAndKeepThePen) {
  TCanvas& c = image_->Canvas();
  c.Brush().SetColor(kGreen);
  c.Pen().SetWidth(3);
  // A deep copy, so that drawing on the bitmap cannot alter the picture it is compared with.
  const QImage before = image_->Bitmap().copy();
  GetParam().Draw(c);
  for (const auto& [at, colour] : GetParam().Pixels) {
    EXPECT_EQ(Bitmap(at.x(), at.y()), colour) << "at " << at.x() << "," << at.y();
  }
  if (GetParam().Pixels.empty()) {
    EXPECT_EQ(image_->Bitmap(), before) << "nothing can show";
  }
  EXPECT_EQ(c.PenPos(), GetParam().PenPos);
}

INSTANTIATE_TEST_SUITE_P(
    Extremes, FarCoordinatesTest,
    ::testing::Values(
        TFarCase{{"line from inside to the largest y"},
                 [](TCanvas& c) {
                   // Only rows 10 to 79 of this line can show. The pen of width 3 covers columns
                   // 49 to 51, so (54, 40) stays white.
                   c.MoveTo(50, 10);
                   c.LineTo(50, INT_MAX);
                 },
                 {{{50, 10}, clBlack}, {{50, 79}, clBlack}, {{54, 40}, clWhite}},
                 {50, INT_MAX}},
        TFarCase{
            {"line across the bitmap between the extremes"},
            [](TCanvas& c) {
              // The distance between these ends is 2^32 - 1, more than a signed 32-bit difference
              // can hold, so the clipping has to survive a length that int cannot express.
              c.MoveTo(30, INT_MIN);
              c.LineTo(30, INT_MAX);
            },
            {{{30, 0}, clBlack}, {{30, 40}, clBlack}, {{31, 79}, clBlack}, {{33, 40}, clWhite}},
            {30, INT_MAX}},
        TFarCase{{"diagonal from the far corner keeps its direction"},
                 [](TCanvas& c) {
                   // Both ends have x equal to y, so the line must pass through (20, 20) and (59,
                   // 59). Clipping that shifted one coordinate more than the other would bend it
                   // away from them.
                   c.MoveTo(INT_MIN, INT_MIN);
                   c.LineTo(60, 60);
                 },
                 {{{20, 20}, clBlack}, {{59, 59}, clBlack}, {{20, 26}, clWhite}},
                 {60, 60}},
        TFarCase{{"line wholly beyond the right edge"},
                 [](TCanvas& c) {
                   c.MoveTo(INT_MAX, 0);
                   c.LineTo(INT_MAX - 5, 70);
                 },
                 {},
                 {INT_MAX - 5, 70}},
        TFarCase{{"rectangle between the extremes fills the bitmap"},
                 [](TCanvas& c) { c.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX); },
                 {{{0, 0}, kGreen}, {{99, 79}, kGreen}, {{50, 40}, kGreen}},
                 {0, 0}}),
    testing::ByName());

TEST_F(CanvasFixture, TextFarOutsideShowsNothingAndWrapsThePen) {
  TCanvas& c = image_->Canvas();
  c.TextOut(40, 30, "*");
  // The width depends on the font, so it is measured from how far the pen moved and reused in the
  // expectations below.
  const int width = c.PenPos().x() - 40;
  ASSERT_GT(width, 0);
  const QImage before = image_->Bitmap().copy();
  c.TextOut(INT_MAX, 30, "*");
  // INT_MAX + 1 wraps to INT_MIN, so INT_MAX + width becomes INT_MIN + width - 1; a width of 7
  // would give INT_MIN + 6.
  EXPECT_EQ(c.PenPos(), QPoint(INT_MIN + width - 1, 30));
  c.TextOut(10, INT_MIN, "*");
  EXPECT_EQ(c.PenPos(), QPoint(10 + width, INT_MIN));
  // The cell covers columns -width to -1 and stops just short of column 0.
  c.TextOut(-width, 30, "*");
  EXPECT_EQ(image_->Bitmap(), before) << "a cell that ends at the left edge shows nothing";
}

}  // namespace
}  // namespace corvane
