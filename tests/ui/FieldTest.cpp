// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindowFixture.h"

namespace corvane {
namespace {

using testing::MainWindowFixture;

constexpr TColor kDogBrown = 0x475EB8;
constexpr TColor kRabbitGrey = 0x477876;
constexpr TColor kHoleRed = 0x000040;

// Points are in Panel2's pixels; the image lies 1 pixel inside the panel.
TEST_F(MainWindowFixture, ActivationPaintsTheFieldAndRecordsTheStarts) {
  const QImage field = Field();
  const TColor panel = FromQColor(ToQColor(clWindow));
  EXPECT_EQ(testing::PixelAt(field, 300, 300), kFieldColor);
  EXPECT_EQ(testing::PixelAt(field, 1, 300), panel) << "the outline shows the panel's colour";
  EXPECT_EQ(testing::PixelAt(field, 300, 1), panel);
  EXPECT_EQ(testing::PixelAt(field, 2, 300), kFieldColor);
  EXPECT_EQ(testing::PixelAt(field, 84, 508), kDogBrown);
  EXPECT_EQ(testing::PixelAt(field, 84, 488), clBlack) << "the dog keeps its black outline";
  EXPECT_EQ(testing::PixelAt(field, 564, 488), kRabbitGrey) << "the rabbit has no outline";
  EXPECT_EQ(testing::PixelAt(field, 564, 508), kRabbitGrey);
  // The hole is a circle of diameter 25, 8 pixels in from the sides of its 41 x 25 bounds.
  EXPECT_EQ(testing::PixelAt(field, 544 + 7, 56 + 12), kFieldColor);
  EXPECT_EQ(testing::PixelAt(field, 544 + 8, 56 + 12), clBlack);
  EXPECT_EQ(testing::PixelAt(field, 564, 68), kHoleRed);
  EXPECT_EQ(testing::PixelAt(field, 544 + 33, 56 + 12), kFieldColor);
  EXPECT_EQ(testing::PixelAt(field, 70, 470), panel) << "labels stand on a box of clWindow";

  EXPECT_EQ(form_->DogStart, (TPoint{64, 488}));
  EXPECT_EQ(form_->DogNameOffset, (TPoint{0, 24}));
  EXPECT_EQ(form_->RabbitStart, (TPoint{552, 488}));
  EXPECT_EQ(form_->RabbitNameOffset, (TPoint{16, 24}));
  EXPECT_TRUE(form_->DoubleBuffered());
  EXPECT_EQ(form_->Image1->Canvas().Pen().Width(), 3);
}

// A later activation must not paint the field again: a mark drawn after the first one stays.
TEST_F(MainWindowFixture, ActivationRunsOnlyOnce) {
  form_->Image1->Canvas().TextOut(300, 300, "*");
  const QImage marked = Field();
  ShowMessage(Application(), "a box that takes the activation away and gives it back");
  form_->hide();
  form_->show();
  form_->activateWindow();
  Application().ProcessMessages();
  EXPECT_EQ(Field(), marked);
}

TEST_F(MainWindowFixture, ResetPutsEverythingBackAndPaintsOverTheTrails) {
  TCanvas& canvas = form_->Image1->Canvas();
  canvas.MoveTo(100, 100);
  canvas.LineTo(100, 300);
  form_->DogShape->SetBounds(300, 200, 41, 40);
  form_->DogName->SetBounds(10, 10, form_->DogName->Width(), form_->DogName->Height());
  form_->RabbitShape->SetVisible(false);
  form_->RabbitName->SetVisible(false);
  form_->RabbitShape->SetTop(100);
  form_->RSpeed->SetValue(7);
  form_->HungryGrp->SetItemIndex(1);
  ASSERT_NE(FieldPixel(101, 200), kFieldColor);

  QTest::mouseClick(form_->ResetBtn, Qt::LeftButton);

  EXPECT_TRUE(form_->StopChase);
  EXPECT_EQ(FieldPixel(101, 200), kFieldColor);
  EXPECT_EQ(TopLeft(*form_->DogShape), QPoint(64, 488));
  EXPECT_EQ(TopLeft(*form_->DogName), QPoint(64, 464));
  EXPECT_TRUE(form_->RabbitShape->Visible());
  EXPECT_TRUE(form_->RabbitName->Visible());
  EXPECT_EQ(TopLeft(*form_->RabbitShape), QPoint(552, 488));
  EXPECT_EQ(TopLeft(*form_->RabbitName), QPoint(536, 464));
  EXPECT_EQ(form_->RSpeed->Value(), 7);
  EXPECT_EQ(form_->HungryGrp->ItemIndex(), 1);
  // The 3-pixel outline of the oversized rectangle leaves a 2-pixel band along the top and left.
  const TColor panel = FromQColor(ToQColor(clWindow));
  EXPECT_EQ(FieldPixel(1, 300), panel);
  EXPECT_EQ(FieldPixel(2, 300), panel);
  EXPECT_EQ(FieldPixel(3, 300), kFieldColor);
  EXPECT_EQ(FieldPixel(639, 300), kFieldColor) << "the right outline lies beyond the field";
}

}  // namespace
}  // namespace corvane
