// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Lab's window carries the programs' icon, at every size a desktop asks for, in the colours
// the Lab gives the field, the hole, the rabbit and the dog.

#include <QIcon>
#include <QImage>

#include "AppIcon.h"
#include "FieldDesign.h"
#include "FieldPainter.h"
#include "LabWindowFixture.h"
#include "ProgramFacts.h"

namespace corvane::labwindow {
namespace {

using testing::LabWindowFixture;

using IconTest = LabWindowFixture;

TEST_F(IconTest, WindowCarriesTheIconAtEverySizeInTheFieldsColours) {
  struct TSpot {
    const char* What;
    QPoint At;  // in the icon's 256 units
    uint32_t Colour;
  };
  const TSpot spots[] = {{"field", {128, 100}, kFieldColor},
                         {"hole", {180, 48}, kHoleColor},
                         {"rabbit", {180, 166}, kRabbitColor},
                         {"dog", {78, 177}, kDogColor}};
  const QIcon icon = W().windowIcon();
  ASSERT_FALSE(icon.isNull()) << "the window has no icon";
  const QList<QSize> sizes = icon.availableSizes();
  for (int size : kIconSizes) {
    ASSERT_TRUE(sizes.contains(QSize(size, size))) << size;
    if (size < 32) continue;  // too few pixels for a figure's middle to be unblended
    const QImage image = icon.pixmap(QSize(size, size)).toImage();
    for (const TSpot& spot : spots) {
      const QPoint p = spot.At * size / kIconUnits;
      EXPECT_EQ(QColor(image.pixel(p)), DesignedColour(spot.Colour)) << size << ": " << spot.What;
    }
  }
}

}  // namespace
}  // namespace corvane::labwindow
