// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "ShowMessage.h"
#include "TestApplication.h"

namespace corvane {
namespace {

// Opens a message box and lets `act` look at it and close it.
class ShowMessageFixture : public ::testing::Test {
 protected:
  // The box needs a shown main form behind it, since one of the tests checks that the box is the
  // active modal widget.
  void SetUp() override {
    Application().CreateForm<TForm>().SetClientSize(300, 200);
    Application().ShowMainForm();
  }
  static TApplication& Application() { return testing::Application(); }
  void Show(std::string_view message, std::function<void(QDialog&)> act) {
    // The callback has to be in place before ShowMessage is called, because that call returns only
    // once the box is closed. Each `act` must therefore close the box itself, and a test reads
    // what it captured after Show returns.
    testing::Services().OnMessage = std::move(act);
    ShowMessage(Application(), message);
  }
};

TEST_F(ShowMessageFixture, CaptionIsTheTitleAndTheCarriageReturnBreaksTheLine) {
  QString caption;
  QString text;
  bool mainFormBlocked = false;
  Show("first line.\r second line", [&](QDialog& box) {
    caption = box.windowTitle();
    text = box.findChild<QLabel*>("message")->text();
    mainFormBlocked = QApplication::activeModalWidget() == &box;
    box.accept();
  });
  EXPECT_EQ(caption.toStdString(), Application().Title());
  // Only the carriage return is replaced; the blank that followed it stays at the start of the
  // second line.
  EXPECT_EQ(text, "first line.\n second line");
  EXPECT_TRUE(mainFormBlocked);
}

TEST_F(ShowMessageFixture, OneCentredOkButton) {
  int buttons = 0;
  QString label;
  // Starts far out of tolerance, so a box without any button also fails the centring check.
  int offCentre = 999;
  Show("message", [&](QDialog& box) {
    const auto all = box.findChildren<QPushButton*>();
    buttons = static_cast<int>(all.size());
    if (!all.empty()) {
      label = all[0]->text();
      offCentre = std::abs(all[0]->geometry().center().x() - box.rect().center().x());
    }
    box.accept();
  });
  EXPECT_EQ(buttons, 1);
  EXPECT_EQ(label, "OK");
  EXPECT_LE(offCentre, 1);
}

// Offscreen every window gets a 2-pixel frame: a box centred by its client size alone would stand
// 2 pixels right of and below centre.
TEST_F(ShowMessageFixture, BoxFrameStandsCentredOnTheScreen) {
  QRect frame;
  Show("centred", [&](QDialog& box) {
    if (QTest::qWaitForWindowExposed(&box)) frame = box.frameGeometry();
    box.accept();
  });
  ASSERT_TRUE(frame.isValid()) << "the box was never exposed";
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // For a centred frame twice the left edge plus the width equals the screen width, with no
  // halving to round. An odd remainder costs one: a frame 201 wide on an 800 screen stands at 299,
  // and 598 + 201 = 799.
  EXPECT_LE(std::abs(2 * frame.left() + frame.width() - screen.width()), 1) << frame.left();
  EXPECT_LE(std::abs(2 * frame.top() + frame.height() - screen.height()), 1) << frame.top();
}

TEST_F(ShowMessageFixture, FrameOffersOnlyTheCloseButton) {
  Qt::WindowFlags flags;
  Show("message", [&](QDialog& box) {
    flags = box.windowFlags();
    box.accept();
  });
  // Qt::Dialog shares a bit with Qt::Window, so the type is masked out and compared whole instead
  // of tested as a single flag.
  EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(flags & Qt::CustomizeWindowHint) << "no buttons but the ones asked for";
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

TEST_F(ShowMessageFixture, BoxMinimisedAnywayIsShownAgain) {
  bool restored = false;
  Show("message", [&](QDialog& box) {
    box.setWindowState(Qt::WindowMinimized);
    // The wait runs the event loop inside the callback, which gives the box a chance to react
    // before it is accepted.
    restored = QTest::qWaitFor([&] { return !box.isMinimized(); }, 2000);
    box.accept();
  });
  EXPECT_TRUE(restored);
}

TEST_F(ShowMessageFixture, LongMessageWrapsToHalfTheScreen) {
  int width = 0;
  // The blanks at 100 and 250 leave runs of 100, 149 and 149 letters.
  Show(std::string(400, 'w').replace(100, 1, " ").replace(250, 1, " "), [&](QDialog& box) {
    width = box.findChild<QLabel*>("message")->width();
    box.accept();
  });
  EXPECT_LE(width, QGuiApplication::primaryScreen()->geometry().width() / 2);
  EXPECT_GT(width, 0);
}

// Adds WithParamInterface and not TestWithParam, because the latter brings its own Test base
// beside the fixture's.
class ShowMessageKeyTest : public ShowMessageFixture,
                           public ::testing::WithParamInterface<Qt::Key> {};

TEST_P(ShowMessageKeyTest, KeyClosesTheBox) {
  bool seen = false;
  Show("message", [&](QDialog& box) {
    seen = true;
    // A real key press goes to the widget with the focus; the box itself stands in when none has
    // it.
    QTest::keyClick(box.focusWidget() != nullptr ? box.focusWidget() : &box, GetParam());
    if (box.isVisible()) {
      ADD_FAILURE() << "the key did not close the box";
      // Closing the box here lets ShowMessage return, so a key that does nothing gives a failure
      // and not a hang.
      box.accept();
    }
  });
  EXPECT_TRUE(seen);
}

// Return and keypad Enter are separate key codes and need separate names, since googletest refuses
// duplicate test names.
INSTANTIATE_TEST_SUITE_P(Keys, ShowMessageKeyTest,
                         ::testing::Values(Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape),
                         [](const auto& info) {
                           return info.param == Qt::Key_Escape  ? std::string("Esc")
                                  : info.param == Qt::Key_Enter ? std::string("KeypadEnter")
                                                                : std::string("Return");
                         });

TEST_F(ShowMessageFixture, ClosesByItselfWhenTheApplicationIsEnding) {
  Application().Terminate();
  // Nothing answers the box; it must return on its own (the watchdog only ends a hung test).
  QTimer watchdog;
  bool hung = false;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [&] {
    hung = true;
    // Closing the modal box ends the wait inside ShowMessage, so the check of `hung` below is
    // reached.
    if (QWidget* box = QApplication::activeModalWidget()) box->close();
  });
  watchdog.start(5000);
  ShowMessage(Application(), "ending");
  EXPECT_FALSE(hung);
}

}  // namespace
}  // namespace corvane
