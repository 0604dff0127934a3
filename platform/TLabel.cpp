// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TLabel.h"

#include <QFontMetrics>
#include <QPainter>

namespace corvane {

// Shows a caption as plain text in a widget that is as large as the text. A new caption or font
// goes through AdjustSize, which lays out and measures the text, then resizes the widget; painting
// only draws that stored layout.
TLabel::TLabel(QWidget* parent) : QLabel(parent), TControl(static_cast<QWidget&>(*this)) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setMargin(0);
  setIndent(0);
  ColorChanged();
  Measure();
}

void TLabel::SetCaption(const std::string& caption) {
  setText(QString::fromStdString(caption));
  AdjustSize();
}

void TLabel::FontChanged() {
  AdjustSize();
}

void TLabel::AdjustSize() {
  // Must come first: SetBounds ignores the size it is given and uses the one measured here.
  Measure();
  SetBounds(Left(), Top(), Width(), Height());
}

void TLabel::Measure() {
  laidOut_ = QStaticText(text());
  // Markup in a caption, such as <b>, is shown as typed.
  laidOut_.setTextFormat(Qt::PlainText);
  laidOut_.prepare(QTransform(), font());
  textWidth_ = QFontMetrics(font()).horizontalAdvance(text());
  textHeight_ = TextHeight(font());
}

void TLabel::SetBounds(int left, int top, int, int) {
  TControl::SetBounds(left, top, textWidth_, textHeight_);
}

void TLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawStaticText(0, 0, laidOut_);
}

}  // namespace corvane
