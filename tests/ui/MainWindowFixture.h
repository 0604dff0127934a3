// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window, shown offscreen and activated, in the test's own application with the test's
// services (a pause on the services' own clock, a web opener that only records).

#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "DragAndDrop.h"
#include "ShowMessage.h"
#include "TestApplication.h"
#include "U_Corvane_A.h"
#include "WidgetTesting.h"

namespace corvane::testing {

class MainWindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    form_ = &Application().CreateForm<TForm1>();
    Application().ShowMainForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_));
    Application().ProcessMessages();
  }

  // The window goes with its forms, as when the program ends: a drag still held ends with it.
  void TearDown() override { Application().ReleaseForms(); }

  // A fresh window within the test, with nothing recorded yet.
  void FreshWindow() {
    TearDown();
    Services().Pauses.clear();
    Services().Messages.clear();
    Services().Opened.clear();
    Services().OnPause = nullptr;
    Services().OnMessage = nullptr;
    SetUp();
  }

  static TApplication& Application() { return testing::Application(); }

  // Sets both speed boxes and the hungry choice and clicks "Start the chase!": the chase runs to
  // its end, and the outcome's box is answered, before this returns.
  void RunWindowChase(int rabbitSpeed, int dogSpeed, bool hungry = false) {
    form_->RSpeed->SetValue(rabbitSpeed);
    form_->DSpeed->SetValue(dogSpeed);
    form_->HungryGrp->SetItemIndex(hungry ? 1 : 0);
    QTest::mouseClick(form_->MoveBtn, Qt::LeftButton);
  }

  // What the field shows, in Panel2's pixels.
  QImage Field() { return Render(*form_->Panel2); }
  TColor FieldPixel(int x, int y) { return PixelAt(Field(), x, y); }

  // Mouse actions at a point given in Panel2's pixels, sent to the window as the desktop sends
  // them, so they reach whatever widget lies there (or has the mouse grabbed).
  QPoint OnWindow(QPoint inPanel2) const { return InWindow(*form_->Panel2, inPanel2); }
  void Press(QPoint p, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mousePress(form_->windowHandle(), b, {}, OnWindow(p));
  }
  void MoveTo(QPoint p) { QTest::mouseMove(form_->windowHandle(), OnWindow(p)); }
  void Release(QPoint p, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mouseRelease(form_->windowHandle(), b, {}, OnWindow(p));
  }

  static QPoint TopLeft(const TControl& c) { return {c.Left(), c.Top()}; }
  static TShapeBounds BoundsOf(const TControl& c) {
    return {c.Left(), c.Top(), c.Width(), c.Height()};
  }

  TForm1* form_ = nullptr;
  // What the test's services saw, and what they run after each pause and at each message box.
  std::vector<int>& pauses_ = Services().Pauses;
  std::function<void(int step)>& onPause_ = Services().OnPause;
  std::vector<std::string>& messages_ = Services().Messages;
  std::function<void(QDialog&)>& onMessage_ = Services().OnMessage;
  std::vector<QString>& opened_ = Services().Opened;
};

}  // namespace corvane::testing
