// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QTimer>
#include <algorithm>
#include <chrono>

#include "DesignedChases.h"
#include "HeadlessChase.h"
#include "MainWindowFixture.h"
#include "NamedCase.h"

namespace corvane {
namespace {

using testing::MainWindowFixture;

// The designed chases that start from the designed dog, which the window runs without a drag.
std::vector<testing::TWholeChase> FromTheDesignedDog() {
  std::vector<testing::TWholeChase> rows;
  for (const testing::TWholeChase& c : testing::DesignedChases()) {
    if (c.DogLeft == kDesignedDog.Left && c.DogTop == kDesignedDog.Top) rows.push_back(c);
  }
  return rows;
}

class WindowAndRunnerTest : public MainWindowFixture,
                            public ::testing::WithParamInterface<testing::TWholeChase> {};

// The window runs a chase as the headless runner does: as many steps (one pause each), the same
// outcome, and the dog and the rabbit where the runner leaves them while the message shows.
TEST_P(WindowAndRunnerTest, EndsWhereTheRunnerEnds) {
  const testing::TWholeChase& c = GetParam();
  TChaseField runner = FieldAtStart();
  const TChaseEnd end = RunChase(runner, {c.RabbitSpeed, c.DogSpeed, c.Hungry}, 100000);
  ASSERT_TRUE(end.Outcome.has_value());
  std::string message(ChaseOutcomeMessage(*end.Outcome));
  std::replace(message.begin(), message.end(), '\r', '\n');

  TShapeBounds dog;
  TShapeBounds rabbit;
  onMessage_ = [&](QDialog&) {
    dog = BoundsOf(*form_->DogShape);
    rabbit = BoundsOf(*form_->RabbitShape);
  };
  RunWindowChase(c.RabbitSpeed, c.DogSpeed, c.Hungry);

  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], message);
  EXPECT_EQ(static_cast<int64_t>(pauses_.size()), end.Steps);
  EXPECT_EQ(dog, runner.Dog);
  EXPECT_EQ(rabbit, runner.Rabbit);
}

INSTANTIATE_TEST_SUITE_P(DesignedStarts, WindowAndRunnerTest,
                         ::testing::ValuesIn(FromTheDesignedDog()), testing::ByName());

struct TWindowChase : testing::TNamedCase {
  int RabbitSpeed, DogSpeed;
  bool Hungry;
  std::string Message;
  bool RabbitShown, RabbitNameShown;  // while the message shows
};

class WindowChaseTest : public MainWindowFixture,
                        public ::testing::WithParamInterface<TWindowChase> {};

TEST_P(WindowChaseTest, ReportsTheOutcomeAndResets) {
  const TWindowChase& c = GetParam();
  bool rabbitShown = false;
  bool rabbitNameShown = false;
  onMessage_ = [&](QDialog&) {
    rabbitShown = form_->RabbitShape->Visible();
    rabbitNameShown = form_->RabbitName->Visible();
  };
  RunWindowChase(c.RabbitSpeed, c.DogSpeed, c.Hungry);

  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], c.Message);
  EXPECT_EQ(pauses_.front(), 50);
  EXPECT_EQ(rabbitShown, c.RabbitShown);
  EXPECT_EQ(rabbitNameShown, c.RabbitNameShown);
  // After the reset: green again, no trails, everything back and shown.
  EXPECT_EQ(FieldPixel(1 + 300, 1 + 508), kFieldColor) << "no asterisk left on the dog's path";
  EXPECT_EQ(FieldPixel(1 + 564, 1 + 400), kFieldColor) << "no rabbit line left";
  EXPECT_EQ(TopLeft(*form_->DogShape), QPoint(64, 488));
  EXPECT_EQ(TopLeft(*form_->DogName), QPoint(64, 464));
  EXPECT_EQ(TopLeft(*form_->RabbitShape), QPoint(552, 488));
  EXPECT_TRUE(form_->RabbitShape->Visible());
  EXPECT_TRUE(form_->RabbitName->Visible());
}

INSTANTIATE_TEST_SUITE_P(Outcomes, WindowChaseTest,
                         ::testing::Values(
                             TWindowChase{
                                 {"default dog tags the rabbit"},
                                 2,
                                 5,
                                 false,
                                 "Dog tagged the rabbit.\n (No rabbits were harmed in this chase!)",
                                 true,
                                 true},
                             TWindowChase{{"hungry catch hides only the rabbit's label"},
                                          2,
                                          5,
                                          true,
                                          "Dog caught the rabbit. (Burp!)",
                                          true,
                                          false},
                             TWindowChase{{"safe rabbit hides shape and label"},
                                          5,
                                          2,
                                          false,
                                          "Rabbit is safely in his hole.\n(You need a faster dog!)",
                                          false,
                                          false}),
                         testing::ByName());

// Each step lasts 50 ms on the services' clock, its own work included; a step whose events take
// longer (a stall) is not caught up: the next pause is none, and the one after a whole step.
TEST_F(MainWindowFixture, StepsKeepTheirPaceAndAStallIsNotCaughtUp) {
  onPause_ = [this](int step) {
    if (step == 3) {
      QTimer::singleShot(0, [] { testing::Services().Advance(std::chrono::milliseconds(120)); });
    }
    if (step == 5) {
      QTimer::singleShot(0, [] { testing::Services().Advance(std::chrono::milliseconds(20)); });
    }
    if (step == 7) form_->StopChase = true;
  };
  RunWindowChase(2, 5);
  EXPECT_EQ(pauses_, (std::vector<int>{50, 50, 50, 0, 50, 30, 50}));
}

TEST_F(MainWindowFixture, DraggedDogIsBackAtItsDesignedStartAfterTheChase) {
  Press({70, 495});
  MoveTo({300, 300});
  Release({300, 300});
  ASSERT_EQ(TopLeft(*form_->DogShape), QPoint(299, 299));
  QTest::mouseClick(form_->MoveBtn, Qt::LeftButton);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(TopLeft(*form_->DogShape), QPoint(64, 488));
  EXPECT_EQ(TopLeft(*form_->DogName), QPoint(64, 464));
}

// After 60 steps of the default chase: the rabbit's line from the bottom centre of its start, and
// a row of asterisks along the dog's path, all drawn in black and so shown in the panel's colour.
TEST_F(MainWindowFixture, TrailsShowInThePanelsColour) {
  const TColor panel = FromQColor(ToQColor(clWindow));
  std::vector<QPoint> dogCentres;
  QImage field;
  onPause_ = [&](int step) {
    dogCentres.push_back(form_->DogShape->BoundsRect().topLeft() + QPoint(20, 20));
    if (step == 60) {
      field = Field();
      form_->StopChase = true;
    }
  };
  QTest::mouseClick(form_->MoveBtn, Qt::LeftButton);
  ASSERT_FALSE(field.isNull());
  // The rabbit is at Top 488 - 120 = 368; its line runs at x = 564 from y = 529 up to 409, one
  // pixel right of and below those points on the panel, 3 pixels wide.
  for (int y = 412; y <= 527; y += 5) {
    EXPECT_EQ(testing::PixelAt(field, 1 + 564, 1 + y), panel) << "line at y " << y;
  }
  EXPECT_EQ(testing::PixelAt(field, 1 + 568, 1 + 470), kFieldColor);
  // An asterisk's cell starts at the centre the dog left; its glyph shows in the panel colour.
  const auto markedNear = [&](QPoint centre) {
    for (int dy = 0; dy < 14; ++dy) {
      for (int dx = 0; dx < 8; ++dx) {
        if (testing::PixelAt(field, 1 + centre.x() + dx, 1 + centre.y() + dy) == panel) return true;
      }
    }
    return false;
  };
  for (size_t i = 0; i + 1 < dogCentres.size(); i += 10) {
    const QPoint before = i == 0 ? QPoint(84, 508) : dogCentres[i - 1];
    EXPECT_TRUE(markedNear(before))
        << "no asterisk near (" << before.x() << ", " << before.y() << ")";
  }
  EXPECT_EQ(testing::PixelAt(field, 1 + 300, 1 + 300), kFieldColor) << "nothing off the paths";
}

TEST_F(MainWindowFixture, LabelsFollowTheirAnimals) {
  std::vector<std::pair<QPoint, QPoint>> rabbit;
  std::vector<std::pair<QPoint, QPoint>> dog;
  onPause_ = [&](int step) {
    rabbit.push_back({TopLeft(*form_->RabbitShape), TopLeft(*form_->RabbitName)});
    dog.push_back({TopLeft(*form_->DogShape), TopLeft(*form_->DogName)});
    if (step == 3) form_->StopChase = true;
  };
  QTest::mouseClick(form_->MoveBtn, Qt::LeftButton);
  ASSERT_EQ(rabbit.size(), 3u);
  EXPECT_EQ(rabbit[2].first, QPoint(552, 482));
  EXPECT_EQ(rabbit[2].second, QPoint(536, 458)) << "rabbit's label keeps the captured offset";
  EXPECT_EQ(dog[2].first, QPoint(96 - 20, 508 - 20));
  EXPECT_EQ(dog[2].second, QPoint(76, 488 - 23)) << "dog's label stands right above the dog";
}

}  // namespace
}  // namespace corvane
