// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// No two things the keyboard can reach at once answer the same Alt+letter: the menu bar's menus,
// the labels of the choices and the check boxes share the window, and each menu's items share
// the open menu. Qt gives a clashing Alt+letter to each in turn, so a keyboard user reached the
// wrong one with Alt+S and Alt+H.

#include <QAbstractButton>
#include <QGroupBox>
#include <QMap>
#include <QMenu>
#include <QMenuBar>

#include "LabWindowFixture.h"

namespace corvane::labwindow {
namespace {

using testing::LabWindowFixture;

// The Alt+letter `text` claims ("&File" claims Alt+F), or an empty sequence.
QKeySequence MnemonicOf(const QString& text) {
  return QKeySequence::mnemonic(text);
}

// Adds what `text` claims to the scope, and a line to `clashes` when another took it first.
void Claim(QMap<QKeySequence, QString>& scope, const QString& text, const QString& scopeName,
           QStringList& clashes) {
  const QKeySequence key = MnemonicOf(text);
  if (key.isEmpty()) return;
  if (scope.contains(key)) {
    clashes << QStringLiteral("%1: %2 claimed by \"%3\" and \"%4\"")
                   .arg(scopeName, key.toString(), scope.value(key), text);
  }
  scope.insert(key, text);
}

QStringList Clashes(TLabWindow& window) {
  QStringList clashes;
  QMap<QKeySequence, QString> windowScope;
  for (QAction* menu : window.menuBar()->actions()) {
    Claim(windowScope, menu->text(), QStringLiteral("the window"), clashes);
  }
  for (QLabel* label : window.findChildren<QLabel*>()) {
    if (label->buddy() != nullptr) {
      Claim(windowScope, label->text(), QStringLiteral("the window"), clashes);
    }
  }
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    Claim(windowScope, button->text(), QStringLiteral("the window"), clashes);
  }
  for (QGroupBox* group : window.findChildren<QGroupBox*>()) {
    Claim(windowScope, group->title(), QStringLiteral("the window"), clashes);
  }
  for (QMenu* menu : window.findChildren<QMenu*>()) {
    QMap<QKeySequence, QString> menuScope;
    for (QAction* item : menu->actions()) {
      Claim(menuScope, item->text(), menu->title(), clashes);
    }
  }
  return clashes;
}

TEST_F(LabWindowFixture, EveryMnemonicIsTheOnlyOneWithinReach) {
  EXPECT_EQ(MnemonicOf(QStringLiteral("&Help")), QKeySequence(Qt::ALT | Qt::Key_H));
  const QStringList clashes = Clashes(W());
  EXPECT_TRUE(clashes.isEmpty()) << clashes.join(QLatin1Char('\n')).toStdString();
  // The walk saw the window's scope: the menus and the choices' labels claim their letters.
  QMap<QKeySequence, QString> seen;
  QStringList none;
  for (QAction* menu : W().menuBar()->actions()) Claim(seen, menu->text(), {}, none);
  EXPECT_GE(seen.size(), 4);
}

// The same walk over a window with a clash finds it: it is what the Lab had.
TEST_F(LabWindowFixture, TheWalkFindsAClash) {
  W().Panel->HungryBox->setText(QStringLiteral("&Hungry dog"));
  const QStringList clashes = Clashes(W());
  ASSERT_EQ(clashes.size(), 1) << clashes.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(clashes[0].contains(QStringLiteral("&Help"))) << clashes[0].toStdString();
}

}  // namespace
}  // namespace corvane::labwindow
