// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Help opens the handbook (F1); About: the box names the program with the version the build gives
// it and the licence.

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "LabWindowFixture.h"

namespace corvane::labwindow {
namespace {

using testing::LabWindowFixture;

using AboutTest = LabWindowFixture;

// The text of the first message box that opens while `open` runs; the box is closed at once.
QString BoxTextDuring(const std::function<void()>& open) {
  QString text;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
        text = box->text();
        box->accept();
      }
    }
  });
  poll.start();
  open();
  return text;
}

TEST_F(AboutTest, ShowsTheBuildsVersionAndTheLicence) {
  const QString text = BoxTextDuring([this] { W().AboutAction->trigger(); });
  EXPECT_TRUE(text.contains(QStringLiteral("Corvane Lab " CORVANE_EXPECTED_VERSION)))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("GPL-3.0-or-later"))) << text.toStdString();
}

TEST_F(AboutTest, HandbookOpensFromF1OnItsContents) {
  QTest::keyClick(&W(), Qt::Key_F1);
  THandbook* handbook = W().Handbook();
  ASSERT_NE(handbook, nullptr);
  EXPECT_TRUE(handbook->isVisible());
  EXPECT_EQ(handbook->Browser->source(), HandbookHome(QLocale()));
  EXPECT_TRUE(handbook->Browser->toPlainText().contains(QStringLiteral("What the field shows")));
}

}  // namespace
}  // namespace corvane::labwindow
