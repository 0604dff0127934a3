// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A hundred scenario changes in one window, with the map asked for and cancelled along the way.
// Built with the sanitizers, LeakSanitizer checks at the end of this program that none of the
// Lab's memory was lost; the window itself must not gather objects as it goes.

#include <QAbstractAnimation>

#include "LabWindowFixture.h"

namespace corvane::labwindow {
namespace {

using testing::LabWindowFixture;

using LeakTest = LabWindowFixture;

// The window's objects but the style's animations, which come and go with time.
qsizetype Lasting(QObject& window) {
  qsizetype n = 0;
  for (QObject* o : window.findChildren<QObject*>()) {
    if (!qobject_cast<QAbstractAnimation*>(o)) ++n;
  }
  return n;
}

TEST_F(LeakTest, HundredScenarioChanges) {
  makeMap_ = [](const TChoices& c, const std::function<void(int64_t, int64_t)>& progress,
                const std::atomic<bool>* cancel) { return ComputeMap(c, 4, progress, cancel, 16); };
  W().MapAction->setChecked(true);
  W().DifferingAction->setChecked(true);
  const QList<QAction*> scenarios = W().ScenarioActions->actions();
  ASSERT_EQ(scenarios.size(), 6);
  // One round and one map first, so that whatever is made once (the status bar's message timer,
  // the style's caches) is there.
  for (QAction* a : scenarios) a->trigger();
  scenarios[0]->trigger();
  ASSERT_TRUE(WaitForMap());
  const qsizetype objects = Lasting(W());
  for (int change = 0; change < 100; ++change) {
    scenarios[change % scenarios.size()]->trigger();
    if (change % 5 == 0) W().ToEndAction->trigger();
    // The designed chase and the pond are the lab chases that have a map.
    if (change % 7 == 0 && change % scenarios.size() < 2) {
      ASSERT_TRUE(WaitForMap());
    }
  }
  EXPECT_EQ(Lasting(W()), objects);
}

}  // namespace
}  // namespace corvane::labwindow
