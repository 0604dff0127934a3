#include "TRadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace corvane {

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
  const int chosen = ItemIndex();
  for (QRadioButton* b : buttons_) delete b;
  buttons_.clear();
  for (const std::string& item : items) {
    auto* b = new QRadioButton(QString::fromStdString(item), this);
    b->setFocusPolicy(Qt::StrongFocus);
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
  columns_ = columns < 1 ? 1 : columns;
  Arrange();
}

void TRadioGroup::Arrange() {
  const int count = static_cast<int>(buttons_.size());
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
    group_->setExclusive(false);
    checked->setChecked(false);
    group_->setExclusive(true);
  }
}

QWidget* TRadioGroup::FocusItem() const {
  if (QAbstractButton* checked = group_->checkedButton()) return checked;
  return buttons_.empty() ? nullptr : buttons_.front();
}

}  // namespace corvane
