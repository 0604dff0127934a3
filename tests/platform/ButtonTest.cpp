// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "NamedCase.h"
#include "TButton.h"
#include "TForm.h"

namespace corvane {
namespace {

// Shows a window with a single button, sends it one key press and compares the number of OnClick
// calls with the number the case expects. A key that must be ignored is simply a case whose count
// is 0, so both outcomes run through the same test body.
struct TButtonKeyCase : testing::TNamedCase {
  Qt::Key Key;
  Qt::KeyboardModifiers Modifiers;
  int Clicks;
};

class ButtonKeyTest : public ::testing::TestWithParam<TButtonKeyCase> {};

// A focused button answers the keys the desktop's buttons answer, and only those.
TEST_P(ButtonKeyTest, FocusedButtonAnswersTheKey) {
  TForm form;
  form.SetClientSize(200, 100);
  auto* button = new TButton(&form);
  button->SetBounds(10, 10, 100, 28);
  int clicks = 0;
  button->OnClick = [&](TObject* sender) {
    // The handler must name the button itself as sender, not the form or a base object at another
    // address.
    EXPECT_EQ(sender, static_cast<TObject*>(button));
    ++clicks;
  };
  form.show();
  // Focus and the key wait until the window is exposed, and a window that never appears ends the
  // test here.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  button->setFocus();
  QTest::keyClick(button, GetParam().Key, GetParam().Modifiers);
  EXPECT_EQ(clicks, GetParam().Clicks);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ButtonKeyTest,
    ::testing::Values(TButtonKeyCase{{"Enter clicks"}, Qt::Key_Return, Qt::NoModifier, 1},
                      TButtonKeyCase{{"keypad Enter clicks"}, Qt::Key_Enter, Qt::KeypadModifier, 1},
                      TButtonKeyCase{{"Space clicks"}, Qt::Key_Space, Qt::NoModifier, 1},
                      TButtonKeyCase{{"a letter does not"}, Qt::Key_A, Qt::NoModifier, 0}),
    testing::ByName());

}  // namespace
}  // namespace corvane
