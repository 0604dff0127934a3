// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A hundred chases and resets in one process. Built with the sanitizers, LeakSanitizer checks at
// the end of this program that none of the program's own memory was lost (system libraries that
// keep caches until exit are listed in tests/lsan.supp).

#include "MainWindowFixture.h"

namespace corvane {
namespace {

using testing::MainWindowFixture;

TEST_F(MainWindowFixture, HundredChasesAndResets) {
  form_->RSpeed->SetValue(10);
  form_->DSpeed->SetValue(10);
  for (int chase = 0; chase < 100; ++chase) {
    form_->HungryGrp->SetItemIndex(chase % 2);
    if (chase % 3 == 0) {
      onPause_ = [this](int step) {
        if (step % 43 == 20) form_->StopChase = true;
      };
    } else {
      onPause_ = nullptr;
    }
    QTest::mouseClick(form_->MoveBtn, Qt::LeftButton);
    QTest::mouseClick(form_->ResetBtn, Qt::LeftButton);
  }
  EXPECT_EQ(messages_.size(), 100u);
  EXPECT_EQ(TopLeft(*form_->DogShape), QPoint(64, 488));
}

}  // namespace
}  // namespace corvane
