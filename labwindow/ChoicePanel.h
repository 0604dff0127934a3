// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The side panel: one control per choice, in the order a learner goes through them (scenario,
// pursuit law, rabbit path, rounding, speeds, hunger, pace). The lists and the numbers' forms and
// ranges come from the lab's table (ChoiceTable.h). Every edit is reported at once; a typed
// value the table refuses is reported as refused and changes nothing.

#include <QCheckBox>
#include <QComboBox>
#include <QWidget>

#include "Choices.h"
#include "NumberField.h"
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
  // The fields that take a typed number.
  QList<TNumberField*> NumberFields() const;

  QComboBox* ScenarioBox;
  TNumberField* MiceBox;
  TNumberField* RatioBox;  // reads the chosen scenario's ratio, the pond's or the fog's
  TNumberField* LionsBox;  // the lion and the man: how many lions
  QComboBox* ManRunBox;    // the lion and the man: Besicovitch's path or the wall
  QComboBox* LawBox;
  TNumberField* NavBox;
  TNumberField* LeadBox;
  QComboBox* PathBox;
  TNumberField* HeadingBox;
  TNumberField* RadiusBox;
  QComboBox* RoundingBox;
  TSpeedBox* RabbitSpeedBox;
  TSpeedBox* DogSpeedBox;
  QCheckBox* HungryBox;
  // The hungry dog's capture distance; its least value, 0, stands for the designed rule.
  TNumberField* CaptureBox;  // empty at its bottom: the designed rule
  QComboBox* PaceBox;
  // The rabbit's strategy: its path, or a run that reacts to the dog; and the swerve's distance.
  QComboBox* StrategyBox;
  TNumberField* SwerveBox;

 signals:
  // A setting of the chase was edited (not the scenario: see ScenarioPicked).
  void Edited();
  // The learner picked a scenario, which sets everything else.
  void ScenarioPicked(corvane::lab::TScenario scenario);
  // The scenario's own parameter (the ratio, the mice) was edited.
  void ScenarioOptionEdited();
  void PaceEdited(int ms);
  // A typed value was refused: the field's name and why, for the status bar.
  void Refused(const QString& why);

 private:
  void UpdateEnabled();

  // The set-up lists its own dogs or rabbits: their fields show the one piece, greyed.
  bool packDogs_ = false;
  bool packRabbits_ = false;
};

// The scenario's title as the window shows it.
QString ScenarioTitle(lab::TScenario scenario);

}  // namespace corvane::labwindow
