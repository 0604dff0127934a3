// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScenarioSummaryText.h"

#include <QObject>

#include "ChaseRecord.h"
#include "ChoicePanel.h"

namespace corvane::labwindow {
namespace {

// Words a scenario's result as one translated sentence. SummaryText picks the formatter for the
// scenario; the formatter turns its numbers into text, chooses a phrase for the discrete run and
// sets it beside the continuous answer in an outer sentence. Where a formatter tests an optional
// field, its absence chooses other words; where it uses value_or(0), an absent value prints as 0.
QString Number(double v, int decimals = 2) {
  return QString::number(v, 'f', decimals);
}

QString Steps(int64_t steps) {
  return QString::number(steps);
}

// Shared by Designed and Pond. An empty Outcome means the run stopped without an end, so the step
// count then tells how far it was followed.
QString Discrete(const lab::TScenarioSummary& s) {
  if (s.Outcome) {
    return QObject::tr("discrete: %1 after %2 steps").arg(OutcomeText(*s.Outcome), Steps(s.Steps));
  }
  return QObject::tr("discrete: no end after %1 steps").arg(Steps(s.Steps));
}

QString Designed(const lab::TScenarioSummary& s) {
  const QString continuous =
      s.ContinuousTime
          ? QObject::tr("continuous capture after %1 steps").arg(Number(*s.ContinuousTime))
          : QObject::tr("no continuous capture in closed form");
  // One arg() call fills all the markers in a single pass, so a % inside an inserted phrase is not
  // taken for a marker; chained calls would search the inserted text again.
  return QObject::tr("%1: %2; %3")
      .arg(ScenarioTitle(lab::TScenario::Designed), Discrete(s), continuous);
}

QString Pond(const lab::TScenarioSummary& s) {
  // A limit radius takes precedence over the outcome: Discrete words the run only when no radius
  // was found.
  const QString discrete =
      s.LimitRadius
          ? QObject::tr("the discrete dog settles at radius %1 over the last lap of %2 steps")
                .arg(Number(*s.LimitRadius), Steps(s.Steps))
          : Discrete(s);
  QString continuous;
  // The radius is tested before the time, so a summary holding both reports only the radius; with
  // neither, the text says the dog does not come within the tag distance.
  if (s.ContinuousRadius) {
    continuous =
        QObject::tr("the continuous dog at k\u00b7R = %1").arg(Number(*s.ContinuousRadius));
  } else if (s.ContinuousTime) {
    continuous = QObject::tr(
                     "the continuous dog (k \u2265 1 catches) within the tag distance "
                     "after %1 steps")
                     .arg(Number(*s.ContinuousTime));
  } else {
    continuous = QObject::tr("the continuous dog (k \u2265 1 catches) not within the tag distance");
  }
  // k keeps two decimals and R none: 0.5 and 120 read as "0.50" and "120".
  return QObject::tr("%1, k = %2, R = %3: %4; %5")
      .arg(ScenarioTitle(lab::TScenario::Pond), Number(s.Ratio), Number(s.Radius, 0), discrete,
           continuous);
}

QString Fog(const lab::TScenarioSummary& s) {
  // Both phrases give steps and path, so a run that has not met still says how far it went.
  const QString discrete =
      s.Met ? QObject::tr("the discrete pursuer meets the boat after %1 steps (path %2)")
                  .arg(Steps(s.Steps), Number(s.PathLength.value_or(0), 1))
            : QObject::tr("the discrete pursuer has not met the boat after %1 steps (path %2)")
                  .arg(Steps(s.Steps), Number(s.PathLength.value_or(0), 1));
  return QObject::tr(
             "%1, k = %2, D = %3, heading %4\u00b0: %5; the continuous pursuer comes within the "
             "tag distance after %6 steps and meets the boat after %7 steps; the spiral's worst "
             "case is %8 steps")
      .arg(ScenarioTitle(lab::TScenario::Fog), Number(s.Ratio), Number(s.Distance, 0),
           Number(s.HeadingDeg, 1), discrete, Number(s.ContinuousTime.value_or(0)),
           Number(s.MeetingTime.value_or(0)), Number(s.WorstTime.value_or(0)));
}

QString Mice(const lab::TScenarioSummary& s) {
  // %1 and %2 here belong to this inner phrase; the finished text becomes %5 of the sentence
  // below.
  const QString discrete = s.Met ? QObject::tr("the discrete mice meet after %1 steps, path %2")
                                       .arg(Steps(s.Steps), Number(s.PathLength.value_or(0)))
                                 : QObject::tr("the discrete mice never meet (%1 steps, path %2)")
                                       .arg(Steps(s.Steps), Number(s.PathLength.value_or(0)));
  return QObject::tr(
             "%1, n = %2, side %3, speed %4: %5; the continuous mice meet after %6 steps, path %7")
      .arg(ScenarioTitle(lab::TScenario::Mice), QString::number(s.Mice), Number(s.Side),
           Number(s.Speed, 0), discrete, Number(s.ContinuousTime.value_or(0)),
           Number(s.ContinuousPath.value_or(0)));
}

}  // namespace

QString SummaryText(const lab::TScenarioResult& result) {
  switch (result.Scenario) {
    case lab::TScenario::Designed:
      return Designed(result.Summary);
    case lab::TScenario::Pond:
      return Pond(result.Summary);
    case lab::TScenario::Fog:
      return Fog(result.Summary);
    case lab::TScenario::Mice:
      return Mice(result.Summary);
    // These two have no formatter, so they leave the switch for the runner's own line. With no
    // default label, compilers that check enum switches can point out a newly added scenario.
    case lab::TScenario::Lake:
    case lab::TScenario::Lion:
      break;
  }
  return QString::fromStdString(result.Line);
}

}  // namespace corvane::labwindow
