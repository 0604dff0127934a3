// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TButton.h"

#include <QKeyEvent>

namespace corvane {

TButton::TButton(QWidget* parent) : QPushButton(parent), TControl(static_cast<QWidget&>(*this)) {
  setFocusPolicy(Qt::StrongFocus);
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, [this] {
    if (OnClick) OnClick(this);
  });
}

void TButton::keyPressEvent(QKeyEvent* event) {
  // Qt's button answers Enter only when it is a default button, which the window's are not.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

}  // namespace corvane
