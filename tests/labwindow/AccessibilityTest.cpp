// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A screen reader can name every node of the window and describe every control and the field;
// each of the Lab's own widgets has the role it plays; the spin boxes report the step their arrows
// take; Tab walks the panel in its order and on to the readout; every action has a shortcut of
// its own.

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QSet>
#include <QSpinBox>
#include <QStatusBar>
#include <functional>

#include "LabWindowFixture.h"
#include "NamedCase.h"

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

// Every node a screen reader may come to, shown or not (the toolbar's button for the tools that
// do not fit, the menus' popups, the lists' popups), says what it is; only separators need not.
TEST_F(AccessibilityTest, EveryNodeOfTheTreeIsNamed) {
  QStringList unnamed;
  int walked = 0;
  std::function<void(QAccessibleInterface*, const QString&)> walk = [&](QAccessibleInterface* node,
                                                                        const QString& path) {
    ++walked;
    const QString name = node->text(QAccessible::Name);
    const QString here =
        path + QStringLiteral("/") +
        (node->object() ? QString::fromLatin1(node->object()->metaObject()->className())
                        : QStringLiteral("?")) +
        QStringLiteral("[%1]").arg(name);
    if (name.isEmpty() && node->role() != QAccessible::Separator) unnamed << here;
    for (int i = 0; i < node->childCount(); ++i) {
      if (QAccessibleInterface* child = node->child(i)) walk(child, here);
    }
  };
  walk(QAccessible::queryAccessibleInterface(&W()), QString());
  EXPECT_GT(walked, 100) << "the walk missed most of the window";
  EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QLatin1Char('\n')).toStdString();
}

struct TRoleCase : corvane::testing::TNamedCase {
  std::function<QWidget*(TLabWindow&)> Widget;
  QAccessible::Role Role;
  bool HasText;
  bool Focusable;
};

class RoleTest : public LabWindowFixture, public ::testing::WithParamInterface<TRoleCase> {};

// At the chase's end, where every live text has words.
TEST_P(RoleTest, PlaysItsPart) {
  W().ToEndAction->trigger();
  QWidget* w = GetParam().Widget(W());
  QAccessibleInterface* node = QAccessible::queryAccessibleInterface(w);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->role(), GetParam().Role);
  EXPECT_FALSE(node->text(QAccessible::Name).isEmpty());
  EXPECT_EQ(node->textInterface() != nullptr, GetParam().HasText);
  EXPECT_EQ(bool(node->state().focusable), GetParam().Focusable);
  if (GetParam().HasText) {
    auto* label = qobject_cast<QLabel*>(w);
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->text().isEmpty());
    EXPECT_EQ(node->textInterface()->text(0, -1), label->text());
    EXPECT_EQ(node->text(QAccessible::Description), label->text());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Nodes, RoleTest,
    ::testing::Values(TRoleCase{{"the field is a canvas"},
                                [](TLabWindow& w) -> QWidget* { return w.View; },
                                QAccessible::Canvas,
                                false,
                                true},
                      TRoleCase{{"the readout is a read-only text the keyboard reaches"},
                                [](TLabWindow& w) -> QWidget* { return w.Readout; },
                                QAccessible::EditableText,
                                true,
                                true},
                      TRoleCase{{"the step counter is a label with its text"},
                                [](TLabWindow& w) -> QWidget* { return w.StepLabel; },
                                QAccessible::StaticText,
                                true,
                                false},
                      TRoleCase{{"the outcome is an alert"},
                                [](TLabWindow& w) -> QWidget* { return w.OutcomeNote; },
                                QAccessible::AlertMessage,
                                true,
                                false},
                      TRoleCase{{"the status bar is one"},
                                [](TLabWindow& w) -> QWidget* { return w.statusBar(); },
                                QAccessible::StatusBar,
                                false,
                                false}),
    corvane::testing::ByName{});

TEST_F(AccessibilityTest, TheReadoutIsReadOnly) {
  QAccessibleInterface* readout = QAccessible::queryAccessibleInterface(W().Readout);
  EXPECT_TRUE(readout->state().readOnly);
  EXPECT_EQ(readout->editableTextInterface(), nullptr);
}

// Qt's own spin boxes say their step is 0, which leaves a screen reader no way to tell how far a
// press of an arrow goes.
TEST_F(AccessibilityTest, EverySpinBoxReportsTheStepOfItsArrows) {
  const QList<QAbstractSpinBox*> boxes = W().findChildren<QAbstractSpinBox*>();
  ASSERT_GE(boxes.size(), 8);
  for (QAbstractSpinBox* box : boxes) {
    auto* real = qobject_cast<QDoubleSpinBox*>(box);
    const double step =
        real != nullptr ? real->singleStep() : double(qobject_cast<QSpinBox*>(box)->singleStep());
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(box);
    ASSERT_NE(node->valueInterface(), nullptr) << box->accessibleName().toStdString();
    EXPECT_GT(step, 0);
    EXPECT_EQ(node->valueInterface()->minimumStepSize().toDouble(), step)
        << box->accessibleName().toStdString();
    EXPECT_EQ(node->role(), QAccessible::SpinBox);
  }
}

// The spin boxes' own description keeps what Qt's gave: the value as a number and as the words
// shown, a value set from outside, the arrows as actions, the editor's words as its text.
TEST_F(AccessibilityTest, ASpinBoxIsReadAndSetAsQtsOwnWouldBe) {
  QDoubleSpinBox* box = Panel().RatioBox;
  Panel().ScenarioBox->setCurrentIndex(1);
  ASSERT_TRUE(box->isEnabled());
  QAccessibleInterface* node = QAccessible::queryAccessibleInterface(box);
  EXPECT_EQ(node->text(QAccessible::Value), box->text());
  node->valueInterface()->setCurrentValue(1.25);
  EXPECT_DOUBLE_EQ(box->value(), 1.25);
  node->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
  EXPECT_DOUBLE_EQ(box->value(), 1.30);
  EXPECT_DOUBLE_EQ(node->valueInterface()->currentValue().toDouble(), 1.30);
  ASSERT_NE(node->textInterface(), nullptr);
  EXPECT_EQ(node->textInterface()->text(0, -1), QStringLiteral("1.3"));  // as typed, no padding
  EXPECT_EQ(node->childCount(), 0) << "the editor is the box's own words, not a node of its own";
}

TEST_F(AccessibilityTest, TheFieldDescribesWhereThePiecesAre) {
  const QString before = View().accessibleDescription();
  View().setFocus(Qt::TabFocusReason);
  QTest::keyClick(&View(), Qt::Key_Right);
  EXPECT_NE(View().accessibleDescription(), before);
  EXPECT_TRUE(View().accessibleDescription().contains(QStringLiteral("Dog at 65, 488")))
      << View().accessibleDescription().toStdString();
}

TEST_F(AccessibilityTest, TabFollowsThePanelsOrderOnToTheReadout) {
  QList<QWidget*> order = Panel().Controls();
  order << &View() << W().Timeline << W().Readout;
  QList<QWidget*> chain;
  QWidget* w = order.first();
  for (int guard = 0; guard < 500 && chain.size() < order.size(); ++guard) {
    if (order.contains(w) && !chain.contains(w)) chain << w;
    w = w->nextInFocusChain();
  }
  EXPECT_EQ(chain, order);
  EXPECT_TRUE(W().Readout->focusPolicy() & Qt::TabFocus);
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
