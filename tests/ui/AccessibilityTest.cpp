// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAccessible>
#include <QLineEdit>

#include "Form1Layout.h"
#include "MainWindowFixture.h"
#include "NamedCase.h"

namespace corvane {
namespace {

using testing::MainWindowFixture;

struct TAccessibleRow : testing::TNamedCase {
  std::string Control;
  bool Editor;  // the spin box's editor, which takes its focus, rather than the box itself
  QAccessible::Role Role;
  QString AccessibleName;
};

class AccessibilityTest : public MainWindowFixture,
                          public ::testing::WithParamInterface<TAccessibleRow> {};

QAccessibleInterface* Query(QWidget& widget) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&widget);
  EXPECT_NE(iface, nullptr) << widget.objectName().toStdString();
  return iface;
}

TEST_P(AccessibilityTest, ScreenReaderAnnouncesTheControl) {
  const TAccessibleRow& row = GetParam();
  // Found by the name a screen reader's user or a tool sees.
  TControl* control = ControlOf(form_->findChild<QWidget*>(QString::fromStdString(row.Control)));
  ASSERT_NE(control, nullptr);
  QWidget& widget = row.Editor ? dynamic_cast<TSpinEdit&>(*control).Editor() : control->Widget();
  QAccessibleInterface* iface = Query(widget);
  ASSERT_NE(iface, nullptr);
  EXPECT_EQ(iface->role(), row.Role);
  EXPECT_EQ(iface->text(QAccessible::Name), row.AccessibleName);
}

const TAccessibleRow kRows[] = {
    {{"rabbit speed editor named by its label"},
     "RSpeed",
     true,
     QAccessible::EditableText,
     "Rabbit Speed"},
    {{"dog speed editor named by its label"},
     "DSpeed",
     true,
     QAccessible::EditableText,
     "Dog Speed"},
    {{"rabbit speed box named by its label"}, "RSpeed", false, QAccessible::Client, "Rabbit Speed"},
    {{"field panel"}, "Panel2", false, QAccessible::Client, "Field"},
    {{"field drawing surface"}, "Image1", false, QAccessible::Client, "Trails"},
    {{"dog shape"}, "DogShape", false, QAccessible::Graphic, "Dog"},
    {{"rabbit shape"}, "RabbitShape", false, QAccessible::Graphic, "Rabbit"},
    {{"hole shape"}, "HoleShape", false, QAccessible::Graphic, "Hole"},
    {{"introduction memo"}, "Memo2", false, QAccessible::EditableText, "Introduction"},
    {{"dragging hint memo"}, "Memo1", false, QAccessible::EditableText, "Dragging hint"},
    {{"start button by its caption"}, "MoveBtn", false, QAccessible::Button, "Start the chase!"},
};

INSTANTIATE_TEST_SUITE_P(Controls, AccessibilityTest, ::testing::ValuesIn(kRows),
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

// The outcome's box is announced as an alert that carries the message.
TEST_F(MainWindowFixture, OutcomeBoxIsAnnouncedAsAnAlertWithItsText) {
  QAccessible::Role role = QAccessible::NoRole;
  QString description;
  QObject* shown = nullptr;
  onMessage_ = [&](QDialog& box) {
    shown = &box;
    QAccessibleInterface* iface = Query(box);
    if (iface == nullptr) return;
    role = iface->role();
    description = iface->text(QAccessible::Description);
  };
  ShowMessage(Application(), "The rabbit is safe!");
  EXPECT_EQ(role, QAccessible::AlertMessage);
  EXPECT_EQ(description, "The rabbit is safe!");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(testing::Services().Alerts,
            (std::vector<std::pair<QObject*, QAccessible::Event>>{{shown, QAccessible::Alert}}));
}

}  // namespace
}  // namespace corvane
