// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The side panel: one control per choice, in the order a learner goes through them (scenario,
// pursuit law, rabbit path, rounding, speeds, hunger, pace). Every edit is reported at once.

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QWidget>

#include "Choices.h"
#include "SpeedBox.h"

namespace corvane::labwindow {

class TChoicePanel : public QWidget {
  Q_OBJECT

 public:
  explicit TChoicePanel(QWidget* parent = nullptr);

  // Shows `choices` without reporting them as edits.
  void Show(const TChoices& choices);
  // Copies what the controls hold into the choices they own.
  void ReadInto(TChoices& choices) const;
  // The panel's controls in their tab order.
  QList<QWidget*> Controls() const;

  QComboBox* ScenarioBox;
  QSpinBox* MiceBox;
  QDoubleSpinBox* RatioBox;
  QComboBox* LawBox;
  QDoubleSpinBox* NavBox;
  QDoubleSpinBox* LeadBox;
  QComboBox* PathBox;
  QDoubleSpinBox* HeadingBox;
  QDoubleSpinBox* RadiusBox;
  QComboBox* RoundingBox;
  TSpeedBox* RabbitSpeedBox;
  TSpeedBox* DogSpeedBox;
  QCheckBox* HungryBox;
  // The hungry dog's capture distance; its least value, 0, stands for the designed rule.
  QDoubleSpinBox* CaptureBox;
  QComboBox* PaceBox;

 signals:
  // A setting of the chase was edited (not the scenario: see ScenarioPicked).
  void Edited();
  // The learner picked a scenario, which sets everything else.
  void ScenarioPicked(corvane::lab::TScenario scenario);
  // The scenario's own parameter (the ratio, the mice) was edited.
  void ScenarioOptionEdited();
  void PaceEdited(int ms);

 private:
  void UpdateEnabled();
};

// The scenario's title as the window shows it.
QString ScenarioTitle(lab::TScenario scenario);

}  // namespace corvane::labwindow
