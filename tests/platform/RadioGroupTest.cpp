// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>

#include "NamedCase.h"
#include "TForm.h"
#include "TRadioGroup.h"

namespace corvane {
namespace {

struct TArrowCase : testing::TNamedCase {
  int From;
  Qt::Key Key;
  int To;
};

class RadioGroupArrowTest : public ::testing::TestWithParam<TArrowCase> {};

// Two items side by side, as the hungry choice has them: every arrow key moves the focus and the
// choice, in the items' order.
TEST_P(RadioGroupArrowTest, ArrowMovesFocusAndChoice) {
  TForm form;
  form.SetClientSize(300, 100);
  auto* group = new TRadioGroup(&form);
  group->SetItems({"No", "Yes"});
  group->SetColumns(2);
  group->SetBounds(10, 10, 233, 57);
  group->SetItemIndex(GetParam().From);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  group->FocusItem()->setFocus();
  QTest::keyClick(QApplication::focusWidget(), GetParam().Key);
  EXPECT_EQ(group->ItemIndex(), GetParam().To);
  EXPECT_EQ(QApplication::focusWidget(), group->FocusItem()) << "the focus goes with the choice";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, RadioGroupArrowTest,
    ::testing::Values(TArrowCase{{"Right from No"}, 0, Qt::Key_Right, 1},
                      TArrowCase{{"Down from No"}, 0, Qt::Key_Down, 1},
                      TArrowCase{{"Left from Yes"}, 1, Qt::Key_Left, 0},
                      TArrowCase{{"Up from Yes"}, 1, Qt::Key_Up, 0},
                      TArrowCase{{"Down from Yes goes round to No"}, 1, Qt::Key_Down, 0},
                      TArrowCase{{"Up from No goes round to Yes"}, 0, Qt::Key_Up, 1}),
    testing::ByName());

}  // namespace
}  // namespace corvane
