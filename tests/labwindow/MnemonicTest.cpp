// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// No two things the keyboard can reach at once answer the same Alt+letter: the menu bar's menus,
// the labels of the choices and the check boxes share the window, and each menu's items share
// the open menu. Qt gives a clashing Alt+letter to each in turn, so a keyboard user reached the
// wrong one with Alt+S and Alt+H.

#include <QMap>
#include <QMenuBar>

#include "LabWindowFixture.h"
#include "MnemonicClashes.h"

namespace corvane::labwindow {
namespace {

using testing::LabWindowFixture;
using testing::MnemonicClashes;
using testing::MnemonicOf;

TEST_F(LabWindowFixture, EveryMnemonicIsTheOnlyOneWithinReach) {
  EXPECT_EQ(MnemonicOf(QStringLiteral("&Help")), QKeySequence(Qt::ALT | Qt::Key_H));
  const QStringList clashes = MnemonicClashes(W());
  EXPECT_TRUE(clashes.isEmpty()) << clashes.join(QLatin1Char('\n')).toStdString();
  // The walk saw the window's scope: the menus and the choices' labels claim their letters.
  QMap<QKeySequence, QString> seen;
  for (QAction* menu : W().menuBar()->actions()) seen.insert(MnemonicOf(menu->text()), {});
  EXPECT_GE(seen.size(), 4);
}

// The same walk over a window with a clash finds it: it is what the Lab had.
TEST_F(LabWindowFixture, TheWalkFindsAClash) {
  W().Panel->HungryBox->setText(QStringLiteral("&Hungry dog"));
  const QStringList clashes = MnemonicClashes(W());
  ASSERT_EQ(clashes.size(), 1) << clashes.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(clashes[0].contains(QStringLiteral("&Help"))) << clashes[0].toStdString();
}

}  // namespace
}  // namespace corvane::labwindow
