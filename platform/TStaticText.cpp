// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TStaticText.h"

#include <QAccessibleWidget>
#include <QMouseEvent>

#include "AccessibleFactory.h"

namespace corvane {
namespace {

// A static text that answers a click is announced as a link, and a screen reader's press action
// clicks it.
class TStaticTextAccessible : public QAccessibleWidget {
 public:
  explicit TStaticTextAccessible(TStaticText* text)
      : QAccessibleWidget(text, QAccessible::StaticText), text_(text) {}

  // Worked out at each query, so setting or clearing OnClick later changes the role and the
  // offered actions without further calls.
  QAccessible::Role role() const override {
    return text_->OnClick ? QAccessible::Link : QAccessible::StaticText;
  }
  QString text(QAccessible::Text t) const override {
    // A name set explicitly wins; the visible text stands in only when there is none.
    if (t == QAccessible::Name && text_->accessibleName().isEmpty()) return text_->text();
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override {
    return text_->OnClick ? QStringList{pressAction()} : QStringList{};
  }
  void doAction(const QString& action) override {
    // Calls the handler directly, with the same argument a mouse click passes, so no press or
    // release is simulated.
    if (action == pressAction() && text_->OnClick) text_->OnClick(text_);
  }

 private:
  TStaticText* text_;
};

}  // namespace

TStaticText::TStaticText(QWidget* parent) : QLabel(parent), TControl(static_cast<QWidget&>(*this)) {
  UseAccessibleInterface<TStaticText, TStaticTextAccessible>();
  setMargin(0);
  ColorChanged();
}

void TStaticText::SetAlignment(TAlignment alignment) {
  const Qt::Alignment horizontal = alignment == taCenter         ? Qt::AlignHCenter
                                   : alignment == taRightJustify ? Qt::AlignRight
                                                                 : Qt::AlignLeft;
  setAlignment(horizontal | Qt::AlignTop);
}

void TStaticText::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressedInside_ = true;
  // Accepting keeps the press from passing on to the parent, and Qt then sends the matching
  // release here even if the cursor has left the text.
  event->accept();
}

void TStaticText::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // A click needs both ends inside: a press that began here and a release still over the text.
  // Dragging off before letting go cancels it.
  const bool click = pressedInside_ && rect().contains(event->position().toPoint());
  // Cleared before the handler runs and also when the click is cancelled, so an old press cannot
  // count towards a later release.
  pressedInside_ = false;
  if (click && OnClick) OnClick(this);
}

}  // namespace corvane
