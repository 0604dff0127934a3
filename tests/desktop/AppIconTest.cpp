// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppIcon.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QXmlStreamReader>
#include <vector>

namespace corvane {
namespace {

// Four colours no window uses, each unlike the others: a figure filled from the wrong entry of
// the palette shows.
constexpr TIconPalette kPalette{RGBColor(10, 200, 30), RGBColor(0, 0, 90), RGBColor(120, 130, 0),
                                RGBColor(200, 60, 150)};

// Where the icon draws each figure, in 256 units, back to front, and the colour it must take.
struct TSpot {
  const char* What;
  QPoint At;
  TColor Expected;
};
const std::vector<TSpot> kSpots = {{"field", {128, 100}, kPalette.Field},
                                   {"hole", {180, 48}, kPalette.Hole},
                                   {"rabbit", {180, 166}, kPalette.Rabbit},
                                   {"dog", {78, 177}, kPalette.Dog}};

TColor PixelAt(const QImage& image, QPoint p) {
  return FromQColor(QColor(image.pixel(p)));
}

TEST(AppIconDrawing, EveryRasterSizeTakesEachFiguresColourFromThePalette) {
  for (int size : kIconSizes) {
    const QImage icon = RenderAppIcon(size, kPalette);
    ASSERT_EQ(icon.size(), QSize(size, size));
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << size << ": the corner stays transparent";
    if (size < 32) continue;  // too few pixels for a figure's middle to be unblended
    for (const TSpot& spot : kSpots) {
      EXPECT_EQ(PixelAt(icon, spot.At * size / kIconUnits), spot.Expected)
          << size << ": " << spot.What;
    }
  }
}

TEST(AppIconDrawing, SvgFillsTheSameFiguresWithTheSameColours) {
  QXmlStreamReader svg(QString::fromStdString(AppIconSvg(kPalette)));
  std::vector<QString> fills;
  while (!svg.atEnd()) {
    if (svg.readNext() == QXmlStreamReader::StartElement && svg.name() != QStringLiteral("svg")) {
      fills.push_back(svg.attributes().value("fill").toString());
    }
  }
  ASSERT_FALSE(svg.hasError()) << svg.errorString().toStdString();
  ASSERT_EQ(fills.size(), kSpots.size());
  for (size_t i = 0; i < kSpots.size(); ++i) {
    EXPECT_EQ(QColor::fromString(fills[i]), ToQColor(kSpots[i].Expected))
        << kSpots[i].What << ": " << fills[i].toStdString();
  }
}

TEST(AppIconDrawing, IconHoldsEveryRasterSizeAsDrawn) {
  const QIcon icon = AppIcon(kPalette);
  const QList<QSize> sizes = icon.availableSizes();
  for (int size : kIconSizes) EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
  EXPECT_EQ(icon.pixmap(QSize(64, 64)).toImage().convertToFormat(QImage::Format_ARGB32),
            RenderAppIcon(64, kPalette));
}

}  // namespace
}  // namespace corvane
