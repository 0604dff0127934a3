// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "U_Corvane_A.h"

#include <chrono>
#include <optional>

#include "AppIcon.h"
#include "Form1Layout.h"
#include "FormReader.h"
#include "ShellExecute.h"
#include "ShowMessage.h"
#include "StepPacer.h"
#include "WrappingInt.h"

namespace corvane {
namespace {

TShapeBounds BoundsOf(const TControl& c) {
  return {c.Left(), c.Top(), c.Width(), c.Height()};
}

// Positions wrap as the rules' do: a shape may stand anywhere in the 32-bit range.
void PlaceLabel(TLabel& label, const TControl& shape, TPoint offset) {
  label.SetBounds(WrapSub(shape.Left(), offset.X), WrapSub(shape.Top(), offset.Y), label.Width(),
                  label.Height());
}

void PlaceLabelAbove(TLabel& label, const TControl& shape) {
  PlaceLabel(label, shape, {0, label.Height()});
}

}  // namespace

TForm1::TForm1(TApplication& application)
    : TForm(application.Services()), application_(application) {
  ReadForm(*this, Form1Layout());
  setWindowIcon(AppIcon(
      {.Field = kFieldColor, .Hole = kHoleColor, .Rabbit = kRabbitColor, .Dog = kDogColor}));
}

void TForm1::FormActivate(TObject*) {
  SetDoubleBuffered(true);
  TCanvas& canvas = Image1->Canvas();
  canvas.Brush().SetColor(kFieldColor);
  // Filled green, outlined with the default 1-pixel black pen, which the image shows as
  // transparent.
  canvas.Rectangle(0, 0, Image1->Width(), Image1->Height());
  Image1->SendToBack();
  canvas.Pen().SetWidth(3);
  DogStart = {DogShape->Left(), DogShape->Top()};
  DogNameOffset = {DogShape->Left() - DogName->Left(), DogShape->Top() - DogName->Top()};
  RabbitShape->Pen().SetColor(RabbitShape->Brush().Color());
  RabbitStart = {RabbitShape->Left(), RabbitShape->Top()};
  RabbitNameOffset = {RabbitShape->Left() - RabbitName->Left(),
                      RabbitShape->Top() - RabbitName->Top()};
}

void TForm1::ResetBtnClick(TObject*) {
  StopChase = true;
  application_.ProcessMessages();
  // Larger than the field, so only its top and left outline fall inside: every trail goes.
  Image1->Canvas().Rectangle(0, 0, width(), height());
  DogShape->SetBounds(DogStart.X, DogStart.Y, DogShape->Width(), DogShape->Height());
  PlaceLabel(*DogName, *DogShape, DogNameOffset);
  RabbitShape->SetVisible(true);
  RabbitName->SetVisible(true);
  RabbitShape->SetBounds(RabbitStart.X, RabbitStart.Y, RabbitShape->Width(), RabbitShape->Height());
  PlaceLabel(*RabbitName, *RabbitShape, RabbitNameOffset);
}

void TForm1::ImageDragOver(TObject*, TObject* Source, int X, int Y, TDragState, bool& Accept) {
  Accept = true;
  if (Source == static_cast<TObject*>(DogShape)) {
    DogShape->SetTop(Y);
    DogShape->SetLeft(X);
  }
}

void TForm1::ShapeEndDrag(TObject* Sender, TObject*, int, int) {
  if (Sender != static_cast<TObject*>(DogShape)) return;
  PlaceLabelAbove(*DogName, *DogShape);
}

void TForm1::StaticText1Click(TObject*) {
  ShellExecuteA(this, "open", kCreditAddress, nullptr, nullptr, SW_SHOWNORMAL);
}

void TForm1::MoveBtnClick(TObject*) {
  TCanvas& canvas = Image1->Canvas();
  canvas.Pen().SetWidth(3);
  // Steps of 50 ms, whatever a step's own work takes; the first ends 50 ms from now.
  TStepPacer pace(Services(), std::chrono::milliseconds(50));
  // The dog's true position lives here for the whole chase. The shapes are read afresh at each
  // step, so a reset in between is what the next step sees; a drag of the dog is not, as the next
  // step places the dog again from its centre.
  TChaseField field;
  field.Dog = BoundsOf(*DogShape);
  BeginChase(field);
  StopChase = false;
  std::optional<TChaseOutcome> outcome;
  while (!outcome) {
    field.Dog = BoundsOf(*DogShape);
    field.Rabbit = BoundsOf(*RabbitShape);
    field.Hole = BoundsOf(*HoleShape);
    RabbitSpeed = RSpeed->Value();
    DogSpeed = DSpeed->Value();
    const TChaseStepResult step = ChaseStep(field, RabbitSpeed, DogSpeed);
    RabbitShape->SetTop(field.Rabbit.Top);
    // The rabbit's line, whole again from the bottom centre of its start.
    canvas.MoveTo(WrapAdd(RabbitStart.X, RabbitShape->Width() / 2),
                  WrapAdd(RabbitStart.Y, RabbitShape->Height()));
    canvas.LineTo(WrapAdd(RabbitShape->Left(), RabbitShape->Width() / 2),
                  WrapAdd(RabbitShape->Top(), RabbitShape->Height()));
    PlaceLabel(*RabbitName, *RabbitShape, RabbitNameOffset);
    // The dog's asterisk where the dog stood before this step; its cell paints over the line.
    canvas.TextOut(step.PreviousDogCentre.X, step.PreviousDogCentre.Y, "*");
    DogShape->SetBounds(field.Dog.Left, field.Dog.Top, DogShape->Width(), DogShape->Height());
    PlaceLabelAbove(*DogName, *DogShape);
    pace.Pause();
    application_.ProcessMessages();
    // The end tests see what the events just handled left: the shapes and the hungry choice as
    // they are now, and the speeds in the form's fields. A close request ends the chase as a reset
    // would, so a chase that cannot end by itself does not keep a closed program running.
    outcome = EndOfStep(step, HungryGrp->ItemIndex() == 1, RabbitSpeed, DogSpeed,
                        BoundsOf(*DogShape), BoundsOf(*RabbitShape), BoundsOf(*HoleShape),
                        StopChase || application_.Terminated());
  }

  const TOutcomeFacts& facts = OutcomeFacts(*outcome);
  if (facts.HidesRabbit) RabbitShape->SetVisible(false);
  if (facts.HidesRabbitName) RabbitName->SetVisible(false);
  ShowMessage(application_, facts.Message);
  ResetBtnClick(this);
}

}  // namespace corvane
