// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <array>
#include <cmath>

#include "FormReader.h"
#include "LoadScaling.h"
#include "ScreenDensity.h"
#include "TButton.h"
#include "TPanel.h"

namespace corvane {
namespace {

// A form laid out at 120 pixels per inch with a nested panel, a button, a label and a bottom
// line.
class ScalingForm : public TForm {
 public:
  ScalingForm() { ReadForm(*this, kDesign); }

  TStaticText* Bottom = nullptr;
  TPanel* Outer = nullptr;
  TButton* Inner = nullptr;
  TLabel* Caption = nullptr;

  static constexpr TFontDesign kFormFont{"Arial", -14};
  static const std::array<TControlDesign<ScalingForm>, 4> kControls;
  static const TFormDesign<ScalingForm> kDesign;
};

constexpr std::array<TControlDesign<ScalingForm>, 4> ScalingForm::kControls = {
    TControlDesign<ScalingForm>{.Into = &ScalingForm::Bottom,
                                .Name = "Bottom",
                                .Bounds = {0, 377, 600, 23},
                                .Align = alBottom,
                                .Font = TFontDesign{"Arial", -17},
                                .Caption = "bottom"},
    TControlDesign<ScalingForm>{
        .Into = &ScalingForm::Outer, .Name = "Outer", .Bounds = {24, 8, 301, 215}},
    TControlDesign<ScalingForm>{.Into = &ScalingForm::Inner,
                                .Name = "Inner",
                                .Parent = &ScalingForm::Outer,
                                .Bounds = {13, 27, 161, 28},
                                .Font = TFontDesign{"Arial", -20, true},
                                .Caption = "button"},
    TControlDesign<ScalingForm>{.Into = &ScalingForm::Caption,
                                .Name = "Caption",
                                .Parent = &ScalingForm::Outer,
                                .Bounds = {13, 80, 120, 23},
                                .Font = TFontDesign{"Arial", -20},
                                .Caption = "Rabbit Speed"},
};
constexpr TFormDesign<ScalingForm> ScalingForm::kDesign{.Caption = "scaling",
                                                        .ClientWidth = 600,
                                                        .ClientHeight = 400,
                                                        .Position = poDesigned,
                                                        .Color = clBtnFace,
                                                        .Font = kFormFont,
                                                        .DesignPixelsPerInch = 120,
                                                        .DesignTextHeight = 16,
                                                        .Controls = kControls};

// Halves away from zero, done independently of the layer's arithmetic.
int Scaled(int v, int m, int d) {
  return static_cast<int>(std::floor(v * double(m) / d + 0.5));
}

TEST(LoadScaling, ControlsFollowTheMeasuredHeightOfZero) {
  const int ppi = ScreenPixelsPerInch();
  ScalingForm form;
  const TControl& outer = *form.Outer;
  const TControl& inner = *form.Inner;
  // A label keeps its size to its caption in its font, scaled or not.
  const TControl& caption = *form.Caption;
  const QFont captionFont = ToQFont(caption.Font());
  EXPECT_EQ(caption.Width(), QFontMetrics(captionFont).horizontalAdvance("Rabbit Speed"));
  EXPECT_EQ(caption.Height(), TextHeight(captionFont));
  if (ppi == 120) {
    EXPECT_EQ(form.size(), QSize(600, 400));
    EXPECT_EQ(outer.BoundsRect(), QRect(24, 8, 301, 215));
    EXPECT_EQ(inner.BoundsRect(), QRect(13, 27, 161, 28));
    EXPECT_EQ(inner.Font().Height, -20);
    EXPECT_EQ(form.Font().Height, -14);
    return;
  }
  EXPECT_EQ(form.Font().Height, Scaled(-14, ppi, 120)) << "MulDiv(-14, ppi, 120)";
  const int m = TextHeight(ToQFont(form.Font()));
  ASSERT_NE(m, 16) << "at " << ppi << " pixels per inch the height of \"0\" must change";
  const auto expect = [&](const TControl& c, int l, int t, int w, int h) {
    const int left = Scaled(l, m, 16);
    const int top = Scaled(t, m, 16);
    EXPECT_EQ(c.BoundsRect(),
              QRect(left, top, Scaled(l + w, m, 16) - left, Scaled(t + h, m, 16) - top))
        << c.Name() << " with ratio " << m << "/16";
  };
  expect(outer, 24, 8, 301, 215);
  expect(inner, 13, 27, 161, 28);
  EXPECT_TRUE(inner.Font().Bold);
  if (ppi == 96) {
    // -20 pixels at 96 pixels per inch is 15 points; scaled in whole points, back to pixels.
    EXPECT_EQ(inner.Font().Height, -Scaled(Scaled(15, m, 16), 96, 72));
  }
  // A window that would cut off its grown controls grows too, as far as the screen allows (this
  // form designs no frame); a window whose controls shrank keeps its size.
  QSize client(600, 400);
  if (m > 16) {
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
    client = QSize(Scaled(600, m, 16), Scaled(400, m, 16)).boundedTo(room);
  }
  EXPECT_EQ(form.size(), client) << "ratio " << m << "/16";
  const TControl& bottom = *form.Bottom;
  EXPECT_EQ(bottom.Top() + bottom.Height(), client.height())
      << "aligned controls are aligned again";
  EXPECT_EQ(bottom.Width(), client.width());
}

}  // namespace
}  // namespace corvane
