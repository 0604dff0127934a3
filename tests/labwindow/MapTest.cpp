// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The outcome map: computed off the window's thread with its progress shown, cancelled and
// started again when a setting changes, and drawn behind the chase with the disagreeing cells.

#include <QSignalSpy>
#include <condition_variable>
#include <mutex>
#include <new>
#include <thread>

#include "FieldDesign.h"
#include "FieldPainter.h"
#include "LabWindowFixture.h"
#include "NamedCase.h"

namespace corvane::labwindow {
namespace {

using testing::LabWindowFixture;
using testing::Rendered;

using MapTest = LabWindowFixture;

TEST_F(MapTest, ProgressReachesAHundredAndTheMapIsDrawn) {
  QSignalSpy progress(W().MapJob, &TMapJob::ProgressChanged);
  W().MapAction->setChecked(true);
  EXPECT_TRUE(W().MapProgress->isVisible());
  ASSERT_TRUE(WaitForMap());
  ASSERT_FALSE(progress.isEmpty());
  EXPECT_EQ(progress.last().at(0).toInt(), 100);
  EXPECT_FALSE(W().MapProgress->isVisible());
  const TMapRecord& map = *W().Map();
  EXPECT_EQ(map.Map.Columns * map.Map.Rows, int64_t(map.Map.Cells.size()));
  ASSERT_GT(map.Map.Columns, 16);
  ASSERT_GT(map.Map.Rows, 75);
  EXPECT_EQ(View().Map().Cells.size(), QSize(map.Map.Columns, map.Map.Rows));
  // A cell is drawn where the dog's centre stands when it starts there, three quarters over the
  // field's green, in its outcome's colour.
  const int column = 16, row = 75;
  const lab::TLabMapCell& cell = map.Map.At(column, row);
  const QColor shown(Rendered(View()).pixel(column * kMapStep + kDesignedDog.Width / 2,
                                            row * kMapStep + kDesignedDog.Height / 2));
  const QColor expected = MapColour(cell.Outcome);
  const QColor field = DesignedColour(kFieldColor);
  EXPECT_NEAR(shown.red(), expected.red() * 0.75 + field.red() * 0.25, 3);
  EXPECT_NEAR(shown.green(), expected.green() * 0.75 + field.green() * 0.25, 3);
  EXPECT_NEAR(shown.blue(), expected.blue() * 0.75 + field.blue() * 0.25, 3);
}

// A map that runs until it is cancelled or let go, so that a change can catch it running.
class HeldMap {
 public:
  TMapRecord operator()(const TChoices& c, const std::function<void(int64_t, int64_t)>& progress,
                        const std::atomic<bool>* cancel) {
    {
      std::lock_guard lock(mutex_);
      seen_.push_back(c);
    }
    progress(1, 4);
    std::unique_lock lock(mutex_);
    while (!*cancel && !released_) wake_.wait_for(lock, std::chrono::milliseconds(2));
    TMapRecord r;
    r.Map.Cancelled = *cancel;
    r.Map.Columns = 2;
    r.Map.Rows = 2;
    r.Map.Step = 100;
    r.Map.Cells.resize(4);
    r.Map.Cells[3].Continuous = lab::TContinuousOutcome::Caught;
    r.Map.DifferingCells = 1;
    // Which settings the map was made for, so a test can tell whose map is shown.
    r.Map.ChaseSteps = c.Settings.DogSpeed;
    r.Layer.Cells = QImage(2, 2, QImage::Format_RGB32);
    r.Layer.Cells.fill(QColor(0, 0, 255));
    r.Layer.Origin = QPointF(100, 100);
    r.Layer.CellSize = 100;
    r.Layer.Differing = {QPoint(1, 1)};
    r.Layer.DifferingMarks = MarksOf(r.Layer.Cells.size(), r.Layer.Differing);
    return r;
  }
  void Release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    wake_.notify_all();
  }
  // Maps started from now on wait for the next Release.
  void Hold() {
    std::lock_guard lock(mutex_);
    released_ = false;
  }
  std::vector<TChoices> Seen() {
    std::lock_guard lock(mutex_);
    return seen_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  bool released_ = false;
  std::vector<TChoices> seen_;
};

class HeldMapTest : public LabWindowFixture {
 protected:
  // The window's maps come from a held map from now on.
  std::shared_ptr<HeldMap> UseHeldMap() {
    auto held = std::make_shared<HeldMap>();
    makeMap_ = [held](const TChoices& c, const std::function<void(int64_t, int64_t)>& p,
                      const std::atomic<bool>* cancel) { return (*held)(c, p, cancel); };
    return held;
  }
};

TEST_F(HeldMapTest, ASettingChangeCancelsTheRunningMapAndStartsAnother) {
  auto held = UseHeldMap();
  QSignalSpy cancelled(W().MapJob, &TMapJob::Cancelled);
  QSignalSpy finished(W().MapJob, &TMapJob::Finished);
  W().MapAction->setChecked(true);
  ASSERT_TRUE(W().MapJob->Running());
  // The job's thread may not have begun the map yet: the change must find it under way.
  ASSERT_TRUE(QTest::qWaitFor([&] { return held->Seen().size() == 1; }, 20000));
  Panel().DogSpeedBox->setValue(7);
  EXPECT_EQ(cancelled.size(), 1);
  EXPECT_TRUE(W().MapJob->Running());
  EXPECT_EQ(W().Map(), nullptr);
  // The window answers while the map runs.
  W().StepForwardAction->trigger();
  EXPECT_EQ(W().CurrentStep(), 1);
  held->Release();
  ASSERT_TRUE(finished.wait(20000));
  EXPECT_EQ(finished.size(), 1);
  ASSERT_NE(W().Map(), nullptr);
  EXPECT_EQ(held->Seen().size(), 2u);
  EXPECT_EQ(W().Map()->Map.ChaseSteps, 7) << "the map shown is not the changed settings'";
}

// A listener to the map's last progress that changes a setting starts the next map before the
// first has reported its end: that end must not be taken for the next map's.
TEST_F(HeldMapTest, AChangeAtTheLastProgressWaitsForTheNextMap) {
  auto held = UseHeldMap();
  bool changed = false;
  QObject::connect(W().MapJob, &TMapJob::ProgressChanged, &W(), [&](int percent) {
    if (percent == 100 && !changed) {
      changed = true;
      held->Hold();
      Panel().DogSpeedBox->setValue(9);
    }
  });
  W().MapAction->setChecked(true);
  held->Release();
  ASSERT_TRUE(QTest::qWaitFor([&] { return changed; }, 20000));
  QCoreApplication::processEvents();
  EXPECT_EQ(W().Map(), nullptr);
  EXPECT_TRUE(W().MapJob->Running());
  held->Release();
  ASSERT_TRUE(WaitForMap());
  EXPECT_EQ(held->Seen().size(), 2u);
  EXPECT_EQ(W().Map()->Map.ChaseSteps, 9) << "the map shown is not the changed settings'";
}

TEST_F(HeldMapTest, DisagreeingCellsShowOnlyWhenAskedFor) {
  auto held = UseHeldMap();
  held->Release();
  W().CurveAction->setChecked(false);
  W().MapAction->setChecked(true);
  ASSERT_TRUE(WaitForMap());
  // Cell (1, 1) is drawn about (200, 200); cell (0, 0) about (100, 100).
  QImage picture = Rendered(View());
  // The layer's cells hold the colours they show (ShownMapColour) and are drawn as they are.
  EXPECT_EQ(QColor(picture.pixel(200, 200)), QColor(0, 0, 255));
  EXPECT_NE(QColor(picture.pixel(200, 200)), DifferingColour());
  W().DifferingAction->setChecked(true);
  picture = Rendered(View());
  EXPECT_EQ(QColor(picture.pixel(200, 200)), DifferingColour());
  EXPECT_NE(QColor(picture.pixel(100, 100)), DifferingColour());
  W().MapAction->setChecked(false);
  picture = Rendered(View());
  EXPECT_EQ(QColor(picture.pixel(200, 200)), DifferingColour());
  EXPECT_EQ(QColor(picture.pixel(100, 100)), DesignedColour(kFieldColor));
}

// The map is over every dog start: moving the dog keeps it, moving the rabbit or the hole makes
// it again for the piece's new place.
struct TMovedPieceRow : corvane::testing::TNamedCase {
  TPiece Piece;
  int Tabs;  // from the dog, the piece's place in the field's focus order
  bool Redone;
};

class MovedPieceMapTest : public HeldMapTest,
                          public ::testing::WithParamInterface<TMovedPieceRow> {};

TEST_P(MovedPieceMapTest, OnlyTheRabbitAndTheHoleRedoTheMap) {
  const TMovedPieceRow& row = GetParam();
  auto held = UseHeldMap();
  held->Release();
  W().MapAction->setChecked(true);
  ASSERT_TRUE(WaitForMap());
  const TChoices before = held->Seen().back();
  View().setFocus(Qt::TabFocusReason);
  for (int i = 0; i < row.Tabs; ++i) QTest::keyClick(&View(), Qt::Key_Tab);
  ASSERT_EQ(View().CurrentPiece(), row.Piece);
  QTest::keyClick(&View(), Qt::Key_Up);
  if (!row.Redone) {
    EXPECT_NE(W().Map(), nullptr);
    EXPECT_EQ(held->Seen().size(), 1u);
    return;
  }
  EXPECT_EQ(W().Map(), nullptr) << "the map made for the old place is still shown";
  ASSERT_TRUE(WaitForMap());
  ASSERT_EQ(held->Seen().size(), 2u);
  const TChoices after = held->Seen().back();  // Seen() hands back a copy
  const QPoint up(0, -1);
  EXPECT_EQ(after.RabbitAt, before.RabbitAt + (row.Piece == TPiece::Rabbit ? up : QPoint()));
  EXPECT_EQ(after.HoleAt, before.HoleAt + (row.Piece == TPiece::Hole ? up : QPoint()));
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, MovedPieceMapTest,
    ::testing::Values(TMovedPieceRow{{"the dog keeps the map"}, TPiece::Dog, 0, false},
                      TMovedPieceRow{{"the rabbit redoes it"}, TPiece::Rabbit, 1, true},
                      TMovedPieceRow{{"the hole redoes it"}, TPiece::Hole, 2, true}),
    corvane::testing::ByName());

// A map whose work has ended but whose end the window has not heard of yet, when the rabbit is
// dragged: the map made for the old place must not be shown during the drag, and the drop makes
// it again for the new place.
TEST_F(HeldMapTest, ARabbitDraggedAsTheMapEndsDoesNotShowTheOldMap) {
  auto held = UseHeldMap();
  W().MapAction->setChecked(true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return held->Seen().size() == 1; }, 20000));
  held->Hold();
  held->Release();
  // Waits, without running the event loop that would hear of the end, for the work to end.
  while (W().MapJob->Running()) std::this_thread::yield();
  const QPoint to(kDesignedRabbit.Left, kDesignedRabbit.Top - 50);
  emit View().PieceMoved(TPiece::Rabbit, to);
  QCoreApplication::processEvents();
  EXPECT_EQ(W().Map(), nullptr) << "the map made for the old top is shown during the drag";
  EXPECT_TRUE(View().Map().Cells.isNull());
  emit View().DragFinished(TPiece::Rabbit);
  ASSERT_TRUE(WaitForMap());
  ASSERT_EQ(held->Seen().size(), 2u);
  EXPECT_EQ(held->Seen().back().RabbitAt, to);
}

// A map the memory left cannot hold (its cells, or its picture: LayerOf throws for a null one) is
// said in the readout, and nothing is drawn; the window goes on.
TEST_F(HeldMapTest, AMapWithoutMemoryIsSaidInTheReadout) {
  bool asked = false;
  makeMap_ = [&asked](const TChoices&, const std::function<void(int64_t, int64_t)>&,
                      const std::atomic<bool>*) -> TMapRecord {
    asked = true;
    throw std::bad_alloc();
  };
  QSignalSpy finished(W().MapJob, &TMapJob::Finished);
  W().MapAction->setChecked(true);
  ASSERT_TRUE(finished.wait(20000));
  EXPECT_TRUE(asked);
  ASSERT_NE(W().Map(), nullptr);
  EXPECT_TRUE(W().Map()->OutOfMemory);
  EXPECT_TRUE(View().Map().Cells.isNull());
  EXPECT_FALSE(W().MapProgress->isVisible());
  EXPECT_TRUE(W().Readout->text().contains("Map: not enough memory to make it"))
      << W().Readout->text().toStdString();
  W().StepForwardAction->trigger();
  EXPECT_EQ(W().CurrentStep(), 1);
}

// The job alone: cancelled after its work has ended but before its end has been delivered, it
// never reports that end; the next job reports its own.
TEST(MapJob, CancelledAfterTheWorkEndsSendsNoFinished) {
  TMapJob job;
  QSignalSpy finished(&job, &TMapJob::Finished);
  job.Start([](const std::atomic<bool>*, const std::function<void(int64_t, int64_t)>&) {});
  while (job.Running()) std::this_thread::yield();
  job.Cancel();
  QCoreApplication::processEvents();
  EXPECT_TRUE(finished.isEmpty()) << "a cancelled job reported its end";
  const uint64_t next =
      job.Start([](const std::atomic<bool>*, const std::function<void(int64_t, int64_t)>&) {});
  ASSERT_TRUE(finished.wait(20000));
  ASSERT_EQ(finished.size(), 1);
  EXPECT_EQ(finished.first().at(0).toULongLong(), next);
}

}  // namespace
}  // namespace corvane::labwindow
