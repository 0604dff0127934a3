// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The field and the chart share the room the window leaves them so that the field view wastes
// little of it: the chart goes under the field where the room is tall, beside it where it is
// wide; and the window fits the small screens a classroom has.

#include <gtest/gtest.h>

#include "FieldChartSplitter.h"
#include "FieldPainter.h"
#include "LabWindowFixture.h"
#include "NamedCase.h"

namespace corvane::labwindow {
namespace {

const double kAspect = double(FieldSize().width()) / FieldSize().height();
const QSize kChartLeast(220, 240);
const QSize kFieldLeast = FieldSize() / 5;
constexpr int kHandle = 5;

struct TRoomCase : corvane::testing::TNamedCase {
  QSize Room;
  Qt::Orientation Expected;
};

class ShareTest : public ::testing::TestWithParam<TRoomCase> {};

// The arrangement chosen leaves the chart its least, and the field view no more unused room than
// the other arrangement would: a tall column once showed grey room under a narrow field.
TEST_P(ShareTest, ChoosesTheArrangementThatWastesLess) {
  const QSize room = GetParam().Room;
  const TShare share = ShareOf(room, kHandle, kAspect, kChartLeast, kFieldLeast);
  EXPECT_EQ(share.Orientation, GetParam().Expected);
  const bool across = share.Orientation == Qt::Horizontal;
  const int along = (across ? room.width() : room.height()) - kHandle;
  EXPECT_GE(along - share.Field, across ? kChartLeast.width() : kChartLeast.height());
  const QSizeF view =
      across ? QSizeF(share.Field, room.height()) : QSizeF(room.width(), share.Field);
  // What the field leaves unused in its view is less than a fifth of the view.
  EXPECT_LT(UnusedArea(view, kAspect), 0.2 * view.width() * view.height());
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, ShareTest,
    ::testing::Values(
        TRoomCase{{"wide room puts the chart beside the field"}, {1300, 600}, Qt::Horizontal},
        TRoomCase{{"tall narrow column puts the chart under the field"}, {560, 800}, Qt::Vertical},
        TRoomCase{{"full screen keeps them side by side"}, {1400, 900}, Qt::Horizontal}),
    corvane::testing::ByName{});

using EightHundredScreenTest = testing::LabWindowFixture;

// At 800x600 and at 1024x768 the whole window is on the screen: its least size fits, so the
// panel, the timeline and the status bar are all there (at 800x600 they were off the screen).
TEST_F(EightHundredScreenTest, TheWindowFitsTheScreen) {
  W().show();
  W().ToEndAction->trigger();
  for (const QSize screen : {QSize(800, 600), QSize(1024, 768)}) {
    SCOPED_TRACE(screen.width());
    W().resize(screen);
    QApplication::processEvents();
    EXPECT_LE(W().minimumSizeHint().width(), screen.width());
    EXPECT_LE(W().minimumSizeHint().height(), screen.height());
    EXPECT_EQ(W().size(), screen);
    for (QWidget* part : {static_cast<QWidget*>(W().View), static_cast<QWidget*>(W().Chart),
                          static_cast<QWidget*>(W().Timeline)}) {
      const QRect at(part->mapTo(&W(), QPoint(0, 0)), part->size());
      EXPECT_TRUE(W().rect().contains(at)) << part->metaObject()->className();
    }
  }
}

}  // namespace
}  // namespace corvane::labwindow
