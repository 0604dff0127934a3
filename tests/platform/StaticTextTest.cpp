// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QTest>
#include <QUrl>
#include <memory>

#include "ShellExecute.h"
#include "TForm.h"
#include "TStaticText.h"
#include "TestApplication.h"

namespace corvane {
namespace {

// A credit line along the bottom of a window, asking a stand-in opener for its address.
class StaticTextFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    form_ = std::make_unique<TForm>(testing::Application().Services());
    form_->SetClientSize(300, 100);
    // Passing form_.get() makes the form the control's parent, so the alignment below is worked
    // out against the form's client area.
    text_ = new TStaticText(form_.get());
    text_->SetCaption("credit");
    text_->SetBounds(0, 0, 10, 23);
    text_->SetAlign(alBottom);
    text_->OnClick = [this](TObject*) {
      ShellExecuteA(form_.get(), "open", "https://corvane.example.org/", nullptr, nullptr,
                    SW_SHOWNORMAL);
    };
    form_->show();
    // Qt delivers the tests' mouse events to a window on screen. A failed ASSERT in SetUp also
    // keeps the test body from running.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
  }
  // What the window's services were asked to open.
  std::vector<QString>& opened_ = testing::Services().Opened;
  std::unique_ptr<TForm> form_;
  TStaticText* text_ = nullptr;
};

TEST_F(StaticTextFixture, SpansTheBottomOfItsParent) {
  // The client area is 300 by 100 and the text keeps its height of 23, so its top is 100 - 23 =
  // 77. The width of 10 set in SetUp gives way to the form's 300.
  EXPECT_EQ(text_->BoundsRect(), QRect(0, 77, 300, 23));
}

TEST_F(StaticTextFixture, ClickOpensTheAddressOnce) {
  QTest::mouseClick(text_, Qt::LeftButton, {}, QPoint(5, 5));
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(opened_[0], "https://corvane.example.org/");
  // x = 290 lies outside the 10 pixels first set but inside the aligned width, so the clickable
  // area must have followed the alignment.
  QTest::mouseClick(text_, Qt::LeftButton, {}, QPoint(290, 20));
  EXPECT_EQ(opened_.size(), 2u);
}

TEST_F(StaticTextFixture, PressThatEndsOutsideIsNoClick) {
  QTest::mousePress(text_, Qt::LeftButton, {}, QPoint(5, 5));
  // The position is in the text's own coordinates, so -20 is above its top edge.
  QTest::mouseRelease(text_, Qt::LeftButton, {}, QPoint(5, -20));
  EXPECT_TRUE(opened_.empty());
}

TEST_F(StaticTextFixture, RightButtonIsNoClick) {
  QTest::mouseClick(text_, Qt::RightButton, {}, QPoint(5, 5));
  EXPECT_TRUE(opened_.empty());
}

TEST(ShellExecute, OnlyOpenIsCarriedOut) {
  // A reference rather than a copy, so both checks below read the list as it is after each call.
  const std::vector<QString>& opened = testing::Services().Opened;
  TForm form(testing::Application().Services());
  ShellExecuteA(&form, "print", "https://corvane.example.org/", nullptr, nullptr, SW_SHOWNORMAL);
  EXPECT_TRUE(opened.empty());
  ShellExecuteA(&form, "open", "https://corvane.example.org/", nullptr, nullptr, SW_SHOWNORMAL);
  EXPECT_EQ(opened, std::vector<QString>{"https://corvane.example.org/"}) << "the same, opened";
}

}  // namespace
}  // namespace corvane
