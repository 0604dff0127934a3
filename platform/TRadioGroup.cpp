// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TRadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QKeyEvent>
#include <QRadioButton>
#include <algorithm>

namespace corvane {

// Keeps a row of radio buttons in step with an exclusive button group and a grid. Each button's id
// in the group is its position in buttons_, so the chosen index is read from the group and never
// stored here. Replacing the items or the column count lays the grid out again through Arrange.
TRadioGroup::TRadioGroup(QWidget* parent)
    : QGroupBox(parent),
      TControl(static_cast<QWidget&>(*this)),
      group_(new QButtonGroup(this)),
      layout_(new QGridLayout(this)) {
  setFlat(true);
  layout_->setContentsMargins(8, 2, 8, 2);
  layout_->setSpacing(0);
  group_->setExclusive(true);
}

void TRadioGroup::SetItems(const std::vector<std::string>& items) {
  // Read before the buttons go, since a deleted button leaves the group and takes its choice with
  // it. The index is put back at the end: with 3 chosen and only two new items, nothing is chosen.
  const int chosen = ItemIndex();
  for (QRadioButton* b : buttons_) delete b;
  buttons_.clear();
  for (const std::string& item : items) {
    auto* b = new QRadioButton(QString::fromStdString(item), this);
    b->setFocusPolicy(Qt::StrongFocus);
    b->installEventFilter(this);
    group_->addButton(b, static_cast<int>(buttons_.size()));
    buttons_.push_back(b);
  }
  Arrange();
  SetItemIndex(chosen);
}

std::vector<std::string> TRadioGroup::Items() const {
  std::vector<std::string> items;
  for (const QRadioButton* b : buttons_) items.push_back(b->text().toStdString());
  return items;
}

void TRadioGroup::SetColumns(int columns) {
  // At least 1, because Arrange divides by it.
  columns_ = columns < 1 ? 1 : columns;
  Arrange();
}

void TRadioGroup::Arrange() {
  const int count = static_cast<int>(buttons_.size());
  // Rounded up: 5 items in 2 columns give (5 + 2 - 1) / 2 = 3 rows, so item 3 lands in row 0 of
  // column 1.
  const int rows = (count + columns_ - 1) / columns_;
  for (int i = 0; i < count; ++i) {
    layout_->removeWidget(buttons_[i]);
    // Items run down each column in turn.
    layout_->addWidget(buttons_[i], rows > 0 ? i % rows : 0, rows > 0 ? i / rows : 0);
  }
}

int TRadioGroup::ItemIndex() const {
  return group_->checkedId();
}

void TRadioGroup::SetItemIndex(int index) {
  if (index >= 0 && index < static_cast<int>(buttons_.size())) {
    buttons_[index]->setChecked(true);
    return;
  }
  if (QAbstractButton* checked = group_->checkedButton()) {
    // An exclusive group does not let its checked button be unchecked, so the rule is lifted for
    // that one call.
    group_->setExclusive(false);
    checked->setChecked(false);
    group_->setExclusive(true);
  }
}

bool TRadioGroup::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto found = std::find(buttons_.begin(), buttons_.end(), watched);
  if (found == buttons_.end()) return false;
  int direction = 0;
  switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
      direction = -1;
      break;
    case Qt::Key_Down:
    case Qt::Key_Right:
      direction = +1;
      break;
    default:
      return false;
  }
  // Qt's own arrow handling looks for a neighbour on screen, so an item beside another in the
  // next column answers only Left and Right.
  const int count = static_cast<int>(buttons_.size());
  // Adding count keeps the left side from going negative: from item 0 of 3, Up gives (0 - 1 + 3) %
  // 3 = 2.
  const int next = (static_cast<int>(found - buttons_.begin()) + direction + count) % count;
  buttons_[next]->setFocus(Qt::OtherFocusReason);
  buttons_[next]->setChecked(true);
  // Stops the key here, so the button's own arrow handling does not move the choice a second time.
  return true;
}

// The chosen item, else the first one; null when the group has no items.
QWidget* TRadioGroup::FocusItem() const {
  if (QAbstractButton* checked = group_->checkedButton()) return checked;
  return buttons_.empty() ? nullptr : buttons_.front();
}

}  // namespace corvane
