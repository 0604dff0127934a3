// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>
#include <string>

#include "TControl.h"

namespace corvane {

// A push button; it takes the keyboard focus when pressed, and OnClick runs on release. With the
// focus, Space clicks it on release and Enter at the press.
class TButton : public QPushButton, public TControl {
 public:
  explicit TButton(QWidget* parent);

  std::string Caption() const { return text().toStdString(); }
  void SetCaption(const std::string& caption) { setText(QString::fromStdString(caption)); }

  TNotifyEvent OnClick;

 protected:
  void ColorChanged() override {}
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace corvane
