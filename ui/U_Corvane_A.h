// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "ChaseRules.h"
#include "FieldDesign.h"
#include "TButton.h"
#include "TForm.h"
#include "TImage.h"
#include "TLabel.h"
#include "TMemo.h"
#include "TPanel.h"
#include "TRadioGroup.h"
#include "TShape.h"
#include "TSpinEdit.h"
#include "TStaticText.h"
#include "UGeometry.h"

namespace corvane {

// The main window: the field with the dog, the rabbit and the hole, the speed boxes, the hungry
// choice, and the buttons that start a chase and reset the field.
class TForm1 : public TForm {
 public:
  TForm1();

  // The controls of the layout; the widget tree owns them.
  TStaticText* StaticText1;
  TPanel* Panel1;
  TButton* MoveBtn;
  TMemo* Memo2;
  TPanel* Panel2;
  TShape* DogShape;
  TShape* RabbitShape;
  TSpinEdit* RSpeed;
  TLabel* Label1;
  TLabel* Label2;
  TSpinEdit* DSpeed;
  TButton* ResetBtn;
  TLabel* DogName;
  TLabel* RabbitName;
  TLabel* HoleName;
  TShape* HoleShape;
  TImage* Image1;
  TRadioGroup* HungryGrp;
  TMemo* Memo1;

  // The speeds read at the start of the current chase step.
  int32_t RabbitSpeed = 0;
  int32_t DogSpeed = 0;
  // Where the dog and the rabbit stood, and their labels relative to them (shape minus label),
  // when the window was first activated.
  TPoint DogStart;
  TPoint RabbitStart;
  TPoint DogNameOffset;
  TPoint RabbitNameOffset;
  // Set by the reset to end a running chase at its next end test.
  bool StopChase = false;

  void FormActivate(TObject* Sender);
  void MoveBtnClick(TObject* Sender);
  void ResetBtnClick(TObject* Sender);
  void ImageDragOver(TObject* Sender, TObject* Source, int X, int Y, TDragState State,
                     bool& Accept);
  void ShapeEndDrag(TObject* Sender, TObject* Target, int X, int Y);
  void StaticText1Click(TObject* Sender);
};

}  // namespace corvane
