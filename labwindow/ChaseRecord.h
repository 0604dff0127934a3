// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The chase the window shows, recorded whole when the choices change, so that playing and
// scrubbing only look steps up: what the field shows at step k, what the readout says, and the
// chase as a table.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

#include "ChartData.h"
#include "Choices.h"
#include "FieldScene.h"
#include "LabChase.h"
#include "Scenarios.h"
#include "SetupFile.h"

namespace corvane::labwindow {

// The longest chase the window records, as long as a set-up file's run; one still running then
// is shown as not ended.
inline constexpr int64_t kMostSteps = lab::kSetupStepLimit;

class TChaseRecord {
 public:
  virtual ~TChaseRecord() = default;

  // The chase's last step (0 is the start).
  virtual int64_t LastStep() const = 0;
  // What the field shows at step k, 0 <= k <= LastStep().
  virtual TFieldScene SceneAt(int64_t k) const = 0;
  // The readout at step k, one line per fact: the step first, then the outcome (or that the chase
  // is under way), then the rest.
  virtual QStringList ReadoutAt(int64_t k) const = 0;
  // What the chart beside the field draws for this chase: the distance between the dog and the
  // rabbit (the pond: the dog's distance from the pond's centre) at every step.
  virtual TChartData Chart() const = 0;
  // Every step as comma-separated rows under the runner's header.
  virtual QByteArray Csv() const = 0;
  // Whether the learner may move the pieces of this chase (the scenarios of their own set them).
  virtual bool PiecesMovable() const = 0;
  // The lab chase behind the record, for a lab chase; null for the scenarios of their own.
  virtual lab::TLabChase* LabChase() { return nullptr; }
};

// How a chase ended, in the readout's words.
QString OutcomeText(TChaseOutcome outcome);

// What the chase came to, as its readout at the end says it.
QString OutcomeOf(const TChaseRecord& record);

// The field the choices put the pieces on: the designed shapes at the chosen corners.
TChaseField FieldOf(const TChoices& choices);

// The scenario's options as the choices give them.
lab::TScenarioOptions ScenarioOptionsOf(const TChoices& choices);

// The record of what the choices ask for.
std::unique_ptr<TChaseRecord> RecordChase(const TChoices& choices);

}  // namespace corvane::labwindow
