// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>
#include <vector>

#include "DragAndDrop.h"
#include "TForm.h"
#include "TPanel.h"
#include "TShape.h"
#include "TestApplication.h"
#include "WidgetTesting.h"

namespace corvane {
namespace {

// A draggable shape on a field and a second field beside it, both accepting every drop.
class DragFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    form_ = std::make_unique<TForm>();
    form_->SetClientSize(200, 100);
    // std::ref makes the loop variable refer to the members themselves, so the assignment below
    // sets left_ and right_; a list of plain pointers would only hold copies.
    for (TPanel*& field : {std::ref(left_), std::ref(right_)}) {
      field = new TPanel(form_.get());
      field->OnDragOver = [](TObject*, TObject*, int, int, TDragState, bool& accept) {
        accept = true;
      };
    }
    left_->SetBounds(0, 0, 100, 100);
    right_->SetBounds(100, 0, 100, 100);
    shape_ = new TShape(left_);
    shape_->SetBounds(10, 10, 30, 30);
    shape_->SetDragMode(dmAutomatic);
    // Records null targets too, so an entry holding null (ended without a target) differs from an
    // empty list (handler not run).
    shape_->OnEndDrag = [this](TObject*, TObject* target, int, int) { drops_.push_back(target); };
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
  }
  // The drag manager belongs to the application, which outlives the test, so a drag left by a
  // failed test would leak into the next one. The form still exists at this point.
  void TearDown() override { testing::Application().DragManager().CancelDrag(); }

  // Events go to the native window, so points are in form coordinates: (20, 20) hits the shape and
  // (150, 50) the right field. The handle requires the form to have been shown.
  void Press(QPoint p) { QTest::mousePress(form_->windowHandle(), Qt::LeftButton, {}, p); }
  void MoveTo(QPoint p) { QTest::mouseMove(form_->windowHandle(), p); }
  void Release(QPoint p) { QTest::mouseRelease(form_->windowHandle(), Qt::LeftButton, {}, p); }

  std::unique_ptr<TForm> form_;
  TPanel* left_ = nullptr;
  TPanel* right_ = nullptr;
  TShape* shape_ = nullptr;
  std::vector<TObject*> drops_;
};

TEST_F(DragFixture, DroppedShapeHearsOfItsTarget) {
  Press({20, 20});
  MoveTo({150, 50});
  Release({150, 50});
  EXPECT_EQ(drops_, std::vector<TObject*>{right_});
}

TEST_F(DragFixture, SourceDestroyedMidDragEndsTheDrag) {
  Press({20, 20});
  MoveTo({60, 50});
  // Without a running drag, deleting the shape would test nothing.
  ASSERT_TRUE(testing::Application().DragManager().Dragging());
  delete shape_;
  MoveTo({150, 50});
  EXPECT_FALSE(testing::Application().DragManager().Dragging());
  EXPECT_EQ(testing::Application().DragManager().Source(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the drag cursor is gone";
  Release({150, 50});
  EXPECT_TRUE(drops_.empty());
}

TEST_F(DragFixture, TargetDestroyedBeforeTheDropLeavesNoTarget) {
  Press({20, 20});
  MoveTo({150, 50});
  delete right_;
  Release({150, 50});
  // The source still hears that its drag ended, once, but gets null instead of a pointer to the
  // deleted panel.
  EXPECT_EQ(drops_, std::vector<TObject*>{nullptr});
}

}  // namespace
}  // namespace corvane
