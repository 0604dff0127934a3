// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAccessible>
#include <functional>

#include "Form1Layout.h"
#include "MainWindowFixture.h"
#include "NamedCase.h"

namespace corvane {
namespace {

using testing::MainWindowFixture;

QAccessibleInterface* Query(QWidget& widget) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&widget);
  EXPECT_NE(iface, nullptr) << widget.objectName().toStdString();
  return iface;
}

// The speed box's value as a screen reader reads and sets it. What the box reports while text is
// typed, and what a value set from outside becomes, the tree read from outside shows only for
// the designed values.
struct TSpinValueRow : testing::TNamedCase {
  std::string Typed;
  std::function<void(QAccessibleInterface&)> Act;  // what the screen reader does, if anything
  int Reported;
  std::string Text;  // the box's text afterwards
};

class SpinValueTest : public MainWindowFixture,
                      public ::testing::WithParamInterface<TSpinValueRow> {};

TEST_P(SpinValueTest, ScreenReaderReadsTheValueTheBoxUses) {
  const TSpinValueRow& row = GetParam();
  form_->DSpeed->SetText(row.Typed);
  QAccessibleInterface* box = Query(*form_->DSpeed);
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->role(), QAccessible::SpinBox);
  QAccessibleValueInterface* value = box->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->minimumValue().toInt(), 0);
  EXPECT_EQ(value->maximumValue().toInt(), 10);
  if (row.Act) row.Act(*box);
  EXPECT_EQ(value->currentValue().toInt(), row.Reported);
  EXPECT_EQ(form_->DSpeed->Text(), row.Text);
  EXPECT_EQ(box->text(QAccessible::Value).toStdString(), row.Text);
}

void SetTo(QAccessibleInterface& box, int value) {
  box.valueInterface()->setCurrentValue(value);
}
void Press(QAccessibleInterface& box, const QString& action) {
  ASSERT_TRUE(box.actionInterface()->actionNames().contains(action));
  box.actionInterface()->doAction(action);
}

const TSpinValueRow kSpinValueRows[] = {
    {{"typed value in range"}, "7", nullptr, 7, "7"},
    {{"typed past the range reads as typed"}, "12", nullptr, 12, "12"},
    {{"text that is no number reads as the minimum"}, "abc", nullptr, 0, "abc"},
    {{"hexadecimal reads as the box reads it"}, "$A", nullptr, 10, "$A"},
    {{"set within range"}, "5", [](QAccessibleInterface& b) { SetTo(b, 3); }, 3, "3"},
    {{"set past the top is brought down"},
     "5",
     [](QAccessibleInterface& b) { SetTo(b, 99); },
     10,
     "10"},
    {{"set below the bottom is brought up"},
     "5",
     [](QAccessibleInterface& b) { SetTo(b, -4); },
     0,
     "0"},
    {{"increase steps by one"},
     "5",
     [](QAccessibleInterface& b) { Press(b, QAccessibleActionInterface::increaseAction()); },
     6,
     "6"},
    {{"decrease stops at the bottom"},
     "0",
     [](QAccessibleInterface& b) { Press(b, QAccessibleActionInterface::decreaseAction()); },
     0,
     "0"},
    {{"increase from past the range lands on the top"},
     "12",
     [](QAccessibleInterface& b) { Press(b, QAccessibleActionInterface::increaseAction()); },
     10,
     "10"},
};

INSTANTIATE_TEST_SUITE_P(Values, SpinValueTest, ::testing::ValuesIn(kSpinValueRows),
                         testing::ByName{});

TEST_F(MainWindowFixture, SpeedLabelsAreBuddiesOfTheirBoxes) {
  EXPECT_EQ(form_->Label1->buddy(), form_->RSpeed);
  EXPECT_EQ(form_->Label2->buddy(), form_->DSpeed);
  // The relation a screen reader follows from the box to the label that names it.
  QAccessibleInterface* editor = Query(*form_->RSpeed);
  ASSERT_NE(editor, nullptr);
  const auto labels = editor->relations(QAccessible::Label);
  ASSERT_EQ(labels.size(), 1);
  EXPECT_EQ(labels.front().first->object(), form_->Label1);
}

// The credit line is a link whose press action opens the address, as a click does.
TEST_F(MainWindowFixture, CreditLineIsALinkThatOpensOnPress) {
  QAccessibleInterface* link = Query(*form_->StaticText1);
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->role(), QAccessible::Link);
  EXPECT_EQ(link->text(QAccessible::Name), form_->StaticText1->text());
  QAccessibleActionInterface* actions = link->actionInterface();
  ASSERT_NE(actions, nullptr);
  ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
  actions->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(opened_,
            std::vector<QString>{QString::fromUtf8(kCreditAddress.data(), kCreditAddress.size())});
}

}  // namespace
}  // namespace corvane
