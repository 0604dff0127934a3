// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Exact set-ups: the pieces' corners typed as numbers beside the drag, the circle's own centre,
// the fog boat's hidden course and the mice's side. Every edit is reported at once; the ranges
// are the lab's (a piece's reach, the scenarios' checks).

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QPoint>
#include <QSpinBox>

#include "Choices.h"
#include "FieldScene.h"
#include "NumberField.h"

namespace corvane::labwindow {

class TPlacePanel : public QGroupBox {
  Q_OBJECT

 public:
  explicit TPlacePanel(QWidget* parent = nullptr);

  // Shows `choices` without reporting them as edits; a field is open only where the chase
  // shown reads it (`piecesMovable`: the pieces of a chase of the lab).
  void Show(const TChoices& choices, bool piecesMovable);
  // Copies the circle's centre, the fog's course and the mice's side into the choices.
  void ReadInto(TChoices& choices) const;
  // The panel's controls in their tab order.
  QList<QWidget*> Controls() const;

  QSpinBox* DogLeft;
  QSpinBox* DogTop;
  QSpinBox* RabbitLeft;
  QSpinBox* RabbitTop;
  QSpinBox* HoleLeft;
  QSpinBox* HoleTop;
  QCheckBox* OwnCentre;
  QDoubleSpinBox* CentreX;
  QDoubleSpinBox* CentreY;
  // At its minimum it reads "seeded": the boat keeps the course its seed draws.
  QDoubleSpinBox* FogCourse;
  // At its minimum it reads "default": the n-gon on the default circle.
  TNumberField* MiceSide;  // the table's side of the mice; empty at its bottom

 signals:
  // A piece's top-left corner was typed.
  void PieceEdited(corvane::labwindow::TPiece piece, QPoint topLeft);
  // The circle's centre was edited.
  void Edited();
  // The fog's course or the mice's side was edited.
  void ScenarioOptionEdited();

 private:
  void UpdateCentre();
};

}  // namespace corvane::labwindow
