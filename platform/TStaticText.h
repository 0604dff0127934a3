// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <string>

#include "TControl.h"

namespace corvane {

enum TAlignment { taLeftJustify, taCenter, taRightJustify };

// A line of text, usually aligned to the bottom of its parent. A press and a release of the left
// button both inside it make one click.
class TStaticText : public QLabel, public TControl {
 public:
  explicit TStaticText(QWidget* parent);

  std::string Caption() const { return text().toStdString(); }
  void SetCaption(const std::string& caption) { setText(QString::fromStdString(caption)); }
  void SetAlignment(TAlignment alignment);

  TNotifyEvent OnClick;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool pressedInside_ = false;
};

}  // namespace corvane
