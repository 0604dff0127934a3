// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppIcon.h"
#include "MainWindowFixture.h"

namespace corvane {
namespace {

using testing::MainWindowFixture;

// The window's icon, drawn by the desktop layer, in the colours the window gives the field and
// its shapes.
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

TEST_F(AppIconTest, WindowCarriesTheIconAtEverySizeInTheWindowsColours) {
  const QIcon icon = form_->windowIcon();
  ASSERT_FALSE(icon.isNull());
  const QList<QSize> sizes = icon.availableSizes();
  for (int size : kIconSizes) {
    ASSERT_TRUE(sizes.contains(QSize(size, size))) << size;
    if (size < 32) continue;  // too few pixels for a figure's middle to be unblended
    const QImage image =
        icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
    for (const TSpot& spot : Spots()) {
      const QPoint p = spot.At * size / kIconUnits;
      EXPECT_EQ(testing::PixelAt(image, p.x(), p.y()), spot.Window) << size << ": " << spot.What;
    }
  }
}

}  // namespace
}  // namespace corvane
