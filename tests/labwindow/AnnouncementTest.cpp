// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told while time runs: the readout's and the step counter's words at
// every step of playback, read through their Text interface as each change is told, and the
// outcome announced as an alert each time the chase comes to its end, and only then.

#include <QAccessible>

#include "LabWindowFixture.h"

namespace corvane::labwindow {
namespace {

using testing::LabWindowFixture;
using testing::TTold;

class AnnouncementTest : public LabWindowFixture {
 protected:
  void PlayToTheEnd() {
    Panel().PaceBox->setCurrentIndex(Panel().PaceBox->findData(1));
    told_.clear();
    W().PlayAction->trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !W().Playing(); }, 30000));
    ASSERT_EQ(W().CurrentStep(), W().Record().LastStep());
  }
};

// The readout a screen reader could read stayed at the chase's start while the field moved on;
// now each step's words are told as the step is shown, and they are that step's.
TEST_F(AnnouncementTest, TheReadoutAndTheStepAreToldAtEveryStepOfPlay) {
  PlayToTheEnd();
  const int64_t last = W().Record().LastStep();
  ASSERT_GT(last, 10);
  const std::vector<TTold> readout = ToldOf(W().Readout, QAccessible::TextUpdated);
  const std::vector<TTold> counter = ToldOf(W().StepLabel, QAccessible::TextUpdated);
  ASSERT_EQ(int64_t(readout.size()), last);
  ASSERT_EQ(int64_t(counter.size()), last);
  for (int64_t k = 1; k <= last; ++k) {
    const TTold& r = readout[std::size_t(k - 1)];
    EXPECT_TRUE(r.Words.startsWith(QStringLiteral("Step %1 of %2 ").arg(k).arg(last)))
        << "step " << k << ": " << r.Words.toStdString();
    EXPECT_EQ(r.Words, W().Record().ReadoutAt(k).join(QStringLiteral(" \u00b7 ")));
    EXPECT_EQ(counter[std::size_t(k - 1)].Words, QStringLiteral("%1/%2").arg(k).arg(last));
  }
}

TEST_F(AnnouncementTest, TheOutcomeIsAnnouncedWhenTheChaseEndsAndOnlyThen) {
  TLiveText* note = W().OutcomeNote;
  EXPECT_FALSE(note->isVisible());
  W().StepForwardAction->trigger();
  W().StepForwardAction->trigger();
  EXPECT_TRUE(ToldOf(note, QAccessible::Alert).empty());

  PlayToTheEnd();
  const std::vector<TTold> alerts = ToldOf(note, QAccessible::Alert);
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].Words, QStringLiteral("Outcome: the dog tagged the rabbit"));
  EXPECT_TRUE(note->isVisible());
  EXPECT_EQ(note->text(), alerts[0].Words);

  // Leaving the end takes the note away; coming back to it by hand announces it again.
  W().StepBackAction->trigger();
  EXPECT_FALSE(note->isVisible());
  W().ToEndAction->trigger();
  EXPECT_EQ(ToldOf(note, QAccessible::Alert).size(), 2u);
}

TEST_F(AnnouncementTest, ANewChaseTakesTheOutcomeAway) {
  W().ToEndAction->trigger();
  ASSERT_TRUE(W().OutcomeNote->isVisible());
  Panel().DogSpeedBox->setValue(4);
  EXPECT_EQ(W().CurrentStep(), 0);
  EXPECT_FALSE(W().OutcomeNote->isVisible());
}

// The readout's Text interface walks its words as a screen reader's review keys do, and its
// selection is the label's.
TEST_F(LabWindowFixture, TheReadoutsWordsCanBeWalkedAndSelected) {
  QAccessibleTextInterface* text =
      QAccessible::queryAccessibleInterface(W().Readout)->textInterface();
  ASSERT_NE(text, nullptr);
  const QString words = W().Readout->text();
  ASSERT_TRUE(words.startsWith(QStringLiteral("Step 0 of ")));
  EXPECT_EQ(text->characterCount(), words.size());
  int start = -1;
  int end = -1;
  EXPECT_EQ(text->textAtOffset(1, QAccessible::WordBoundary, &start, &end), QStringLiteral("Step"));
  EXPECT_EQ(std::pair(start, end), std::pair(0, 4));
  EXPECT_EQ(text->textAfterOffset(1, QAccessible::WordBoundary, &start, &end), QStringLiteral(" "));
  EXPECT_EQ(text->textBeforeOffset(5, QAccessible::WordBoundary, &start, &end),
            QStringLiteral(" "));
  EXPECT_EQ(text->textAtOffset(5, QAccessible::CharBoundary, &start, &end), QStringLiteral("0"));
  EXPECT_EQ(text->textAtOffset(3, QAccessible::LineBoundary, &start, &end), words);
  EXPECT_EQ(text->textBeforeOffset(0, QAccessible::WordBoundary, &start, &end), QString());
  EXPECT_EQ(start, -1);
  EXPECT_EQ(text->text(5, 6), QStringLiteral("0"));

  text->setSelection(0, 0, 4);
  EXPECT_EQ(W().Readout->selectedText(), QStringLiteral("Step"));
  text->selection(0, &start, &end);
  EXPECT_EQ(std::pair(start, end), std::pair(0, 4));
  EXPECT_EQ(text->selectionCount(), 1);
  text->removeSelection(0);
  EXPECT_EQ(text->selectionCount(), 0);
}

}  // namespace
}  // namespace corvane::labwindow
