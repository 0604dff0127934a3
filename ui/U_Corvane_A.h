// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "ChaseRules.h"
#include "FieldDesign.h"
#include "TApplication.h"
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
  // The application lets a chase handle events, tells a chase that it is ending, shows the
  // outcome and lends its services (the pause, the web opener).
  explicit TForm1(TApplication& application);

  // The controls of the layout, filled in by the form reader; the widget tree owns them.
  TStaticText* StaticText1 = nullptr;
  TPanel* Panel1 = nullptr;
  TButton* MoveBtn = nullptr;
  TMemo* Memo2 = nullptr;
  TPanel* Panel2 = nullptr;
  TShape* DogShape = nullptr;
  TShape* RabbitShape = nullptr;
  TSpinEdit* RSpeed = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TSpinEdit* DSpeed = nullptr;
  TButton* ResetBtn = nullptr;
  TLabel* DogName = nullptr;
  TLabel* RabbitName = nullptr;
  TLabel* HoleName = nullptr;
  TShape* HoleShape = nullptr;
  TImage* Image1 = nullptr;
  TRadioGroup* HungryGrp = nullptr;
  TMemo* Memo1 = nullptr;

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

 private:
  TApplication& application_;
};

}  // namespace corvane
