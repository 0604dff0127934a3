// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QXmlStreamReader>

#include "AppIcon.h"
#include "MainWindowFixture.h"

namespace corvane {
namespace {

using testing::MainWindowFixture;

// Ties the app icon to the window it stands for. Spots pairs sample points on the icon with
// colours, three of them read from the live form's shapes. The raster test samples each rendered
// size at those points, the SVG test matches its fills to them by position, and the last test
// checks the icon set on the window.
class AppIconTest : public MainWindowFixture {
 protected:
  // The figures' colours as the window shows them, by where the icon draws them.
  struct TSpot {
    const char* What;
    QPoint At;  // in 256 units
    TColor Window;
  };
  // The order matters: the SVG test compares entry i with the i-th filled element of the document.
  std::vector<TSpot> Spots() const {
    return {{"field", {128, 100}, kFieldColor},
            {"hole", {180, 48}, form_->HoleShape->Brush().Color()},
            {"rabbit", {180, 166}, form_->RabbitShape->Brush().Color()},
            {"dog", {78, 177}, form_->DogShape->Brush().Color()}};
  }
};

TEST_F(AppIconTest, EveryRasterSizeShowsTheWindowsColours) {
  for (int size : kIconSizes) {
    const QImage icon = RenderAppIcon(size);
    ASSERT_EQ(icon.size(), QSize(size, size));
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << size << ": the corner stays transparent";
    if (size < 32) continue;  // too few pixels for a figure's middle to be unblended
    for (const TSpot& spot : Spots()) {
      // Multiplying comes first because QPoint holds integers: at size 64, (128, 100) becomes
      // (8192, 6400), then (32, 25).
      const QPoint p = spot.At * size / kIconUnits;
      EXPECT_EQ(testing::PixelAt(icon, p.x(), p.y()), spot.Window) << size << ": " << spot.What;
    }
  }
}

TEST_F(AppIconTest, SvgFillsTheSameFiguresWithTheSameColours) {
  QXmlStreamReader svg(QString::fromStdString(AppIconSvg()));
  std::vector<QString> fills;
  while (!svg.atEnd()) {
    if (svg.readNext() == QXmlStreamReader::StartElement && svg.name() != QStringLiteral("svg")) {
      fills.push_back(svg.attributes().value("fill").toString());
    }
  }
  // A parse error also ends the loop above, so malformed XML shows only here.
  ASSERT_FALSE(svg.hasError()) << svg.errorString().toStdString();
  const QImage icon = RenderAppIcon(kIconUnits);
  const std::vector<TSpot> spots = Spots();
  ASSERT_EQ(fills.size(), spots.size());
  for (size_t i = 0; i < spots.size(); ++i) {
    EXPECT_EQ(QColor::fromString(fills[i]), ToQColor(spots[i].Window))
        << spots[i].What << ": " << fills[i].toStdString();
  }
}

TEST_F(AppIconTest, WindowCarriesTheIconAtEverySize) {
  const QIcon icon = form_->windowIcon();
  ASSERT_FALSE(icon.isNull());
  const QList<QSize> sizes = icon.availableSizes();
  for (int size : kIconSizes) EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
  // QImage equality includes the pixel format, hence the conversion.
  EXPECT_EQ(icon.pixmap(QSize(64, 64)).toImage().convertToFormat(QImage::Format_ARGB32),
            RenderAppIcon(64));
}

}  // namespace
}  // namespace corvane
