// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TMemo.h"

#include <QTextBlock>

namespace corvane {

// Wraps a plain-text editor whose contents go in and out as a list of strings. Setting joins them
// with newlines into one text, and reading walks the document's blocks, so a long line wrapped on
// screen still comes back as one.
TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent), TControl(static_cast<QWidget&>(*this)) {
  SetScrollBars(ssNone);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setTabChangesFocus(true);
  SetColor(clWindow);
}

void TMemo::SetScrollBars(TScrollStyle scrollBars) {
  setVerticalScrollBarPolicy(scrollBars == ssVertical ? Qt::ScrollBarAlwaysOn
                                                      : Qt::ScrollBarAlwaysOff);
}

// An empty document still has one block, so after SetLines with an empty list this returns one
// empty string.
std::vector<std::string> TMemo::Lines() const {
  std::vector<std::string> lines;
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
    lines.push_back(b.text().toStdString());
  }
  return lines;
}

void TMemo::SetLines(const std::vector<std::string>& lines) {
  QStringList text;
  // A string that itself contains a newline comes back from Lines as two.
  for (const std::string& line : lines) text << QString::fromStdString(line);
  setPlainText(text.join('\n'));
}

void TMemo::ColorChanged() {
  QPalette p = palette();
  p.setColor(QPalette::Base, ToQColor(Color()));
  setPalette(p);
}

}  // namespace corvane
