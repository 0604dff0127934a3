// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LiveText.h"

namespace corvane::labwindow {

TLiveText::TLiveText(TKind kind, const QString& name, TTell tell, QWidget* parent)
    : QLabel(parent), kind_(kind), tell_(std::move(tell)) {
  setTextFormat(Qt::PlainText);
  setAccessibleName(name);
  switch (kind) {
    case TKind::Label:
      break;
    case TKind::Reading:
      // Keyboard selection gives the label a caret and a place in the Tab chain.
      setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
      setFocusPolicy(Qt::StrongFocus);
      break;
    case TKind::Alert:
      hide();
      break;
  }
}

void TLiveText::SetText(const QString& text) {
  const QString old = QLabel::text();
  if (old == text) return;
  QLabel::setText(text);
  // AT-SPI has no "text replaced": Qt's bridge sends the old words' removal and the new ones'
  // insertion, which a screen reader following the label reads out.
  QAccessibleTextUpdateEvent update(this, 0, old, text);
  Tell(update);
  QAccessibleEvent description(this, QAccessible::DescriptionChanged);
  Tell(description);
}

void TLiveText::Raise(const QString& text) {
  // A screen reader announces an alert as it comes to show: one already shown shows afresh.
  hide();
  QLabel::setText(text);
  show();
  QAccessibleEvent alert(this, QAccessible::Alert);
  Tell(alert);
}

void TLiveText::Tell(QAccessibleEvent& event) {
  if (tell_) tell_(event);
}

}  // namespace corvane::labwindow
