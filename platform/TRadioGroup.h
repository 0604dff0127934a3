// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGroupBox>
#include <string>
#include <vector>

#include "TControl.h"

class QButtonGroup;
class QGridLayout;
class QRadioButton;

namespace corvane {

// A captioned, flat group of radio items laid out in columns. ItemIndex is the chosen item (-1 for
// none) and changes as soon as a click on an item is handled. The arrow keys move the focus and the
// choice between items, in their order whatever the layout: Up and Left to the one before, Down and
// Right to the one after, round from the last to the first.
class TRadioGroup : public QGroupBox, public TControl {
 public:
  explicit TRadioGroup(QWidget* parent);

  std::string Caption() const { return title().toStdString(); }
  void SetCaption(const std::string& caption) { setTitle(QString::fromStdString(caption)); }
  void SetItems(const std::vector<std::string>& items);
  std::vector<std::string> Items() const;
  int Columns() const { return columns_; }
  void SetColumns(int columns);
  int ItemIndex() const;
  void SetItemIndex(int index);

  // The item that takes the focus when the group is entered.
  QWidget* FocusItem() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Arrange();

  std::vector<QRadioButton*> buttons_;
  QButtonGroup* group_;
  QGridLayout* layout_;
  int columns_ = 1;
};

}  // namespace corvane
