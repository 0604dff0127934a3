#include "TStaticText.h"

#include <QMouseEvent>

namespace corvane {

TStaticText::TStaticText(QWidget* parent) : QLabel(parent), TControl(static_cast<QWidget&>(*this)) {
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
  event->accept();
}

void TStaticText::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const bool click = pressedInside_ && rect().contains(event->position().toPoint());
  pressedInside_ = false;
  if (click && OnClick) OnClick(this);
}

}  // namespace corvane
