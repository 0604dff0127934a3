// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TPanel.h"

#include <QPaintEvent>
#include <QPainter>

namespace corvane {

TPanel::TPanel(QWidget* parent) : QWidget(parent), TControl(static_cast<QWidget&>(*this)) {
  // The panel paints every pixel of itself, so nothing behind it needs painting first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  TPanel::ColorChanged();
}

QRect TPanel::AlignArea() const {
  return rect().adjusted(1, 1, -1, -1);
}

void TPanel::ColorChanged() {
  update();
}

void TPanel::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect r = rect();
  painter.fillRect(event->rect(), ToQColor(Color()));
  if (r.width() < 2 || r.height() < 2) return;
  const QColor light = ToQColor(clBtnHighlight);
  const QColor shadow = ToQColor(clBtnShadow);
  painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), light);
  painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), light);
  painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), shadow);
  painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), shadow);
}

}  // namespace corvane
