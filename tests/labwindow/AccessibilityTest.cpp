// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A screen reader can name and describe every control and the field, hears the readout when it
// changes by hand, and Tab walks the panel in its order; every action has a shortcut of its own.

#include <QAccessible>
#include <QMenu>
#include <QSet>
#include <QSignalSpy>

#include "LabWindowFixture.h"

namespace corvane::labwindow {
namespace {

using testing::LabWindowFixture;

using AccessibilityTest = LabWindowFixture;

TEST_F(AccessibilityTest, EveryControlIsNamedAndDescribed) {
  QList<QWidget*> widgets = Panel().Controls();
  widgets << &View() << W().Timeline << W().MapProgress;
  for (QWidget* w : widgets) {
    EXPECT_FALSE(w->accessibleName().isEmpty()) << w->metaObject()->className();
    EXPECT_FALSE(w->accessibleDescription().isEmpty()) << w->accessibleName().toStdString();
  }
}

TEST_F(AccessibilityTest, TheFieldDescribesWhereThePiecesAre) {
  const QString before = View().accessibleDescription();
  View().setFocus(Qt::TabFocusReason);
  QTest::keyClick(&View(), Qt::Key_Right);
  EXPECT_NE(View().accessibleDescription(), before);
  EXPECT_TRUE(View().accessibleDescription().contains(QStringLiteral("Dog at 65, 488")))
      << View().accessibleDescription().toStdString();
}

// The readout's description is what a screen reader is told; it is told at each step taken by
// hand, and once at the end of playback rather than at every frame.
TEST_F(AccessibilityTest, TheReadoutIsAnnouncedWhenSteppedByHandAndAtTheEndOfPlay) {
  QSignalSpy announced(&W(), &TLabWindow::Announced);
  W().StepForwardAction->trigger();
  ASSERT_EQ(announced.size(), 1);
  QAccessibleInterface* readout = QAccessible::queryAccessibleInterface(W().Readout);
  ASSERT_NE(readout, nullptr);
  EXPECT_TRUE(readout->text(QAccessible::Description).startsWith(QStringLiteral("Step 1 of")))
      << readout->text(QAccessible::Description).toStdString();
  EXPECT_EQ(announced.last().at(0).toString(), readout->text(QAccessible::Description));

  Panel().PaceBox->setCurrentIndex(Panel().PaceBox->findData(1));
  announced.clear();
  W().PlayAction->trigger();
  ASSERT_TRUE(QTest::qWaitFor([this] { return !W().Playing(); }, 30000));
  ASSERT_GT(W().Record().LastStep(), 10);
  EXPECT_EQ(announced.size(), 1);
  EXPECT_TRUE(readout->text(QAccessible::Description)
                  .startsWith(QStringLiteral("Step %1 of").arg(W().Record().LastStep())));
}

TEST_F(AccessibilityTest, TabFollowsThePanelsOrder) {
  QList<QWidget*> order = Panel().Controls();
  order << &View() << W().Timeline;
  QList<QWidget*> chain;
  QWidget* w = order.first();
  for (int guard = 0; guard < 500 && chain.size() < order.size(); ++guard) {
    if (order.contains(w) && !chain.contains(w)) chain << w;
    w = w->nextInFocusChain();
  }
  EXPECT_EQ(chain, order);
}

TEST_F(AccessibilityTest, EveryActionHasAShortcutOfItsOwn) {
  QSet<QString> seen;
  for (QAction* a : W().findChildren<QAction*>()) {
    if (a->isSeparator() || a->menu() || a->text().isEmpty()) continue;
    if (a->parent() != &W() && a->actionGroup() != W().ScenarioActions) continue;
    ASSERT_FALSE(a->shortcut().isEmpty()) << a->text().toStdString();
    const QString key = a->shortcut().toString();
    EXPECT_FALSE(seen.contains(key)) << key.toStdString() << " twice";
    seen.insert(key);
  }
  EXPECT_EQ(W().PlayAction->shortcut(), QKeySequence(Qt::Key_Space));
  EXPECT_EQ(W().ExportPngAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
  EXPECT_EQ(W().QuitAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
  EXPECT_EQ(W().HelpAction->shortcut(), QKeySequence(Qt::Key_F1));
}

}  // namespace
}  // namespace corvane::labwindow
