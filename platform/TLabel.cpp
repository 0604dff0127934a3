#include "TLabel.h"

#include <QFontMetrics>

namespace corvane {

TLabel::TLabel(QWidget* parent) : QLabel(parent), TControl(static_cast<QWidget&>(*this)) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setMargin(0);
  setIndent(0);
  ColorChanged();
}

void TLabel::SetCaption(const std::string& caption) {
  setText(QString::fromStdString(caption));
  AdjustSize();
}

void TLabel::AdjustSize() {
  const QFontMetrics metrics(font());
  SetBounds(Left(), Top(), metrics.horizontalAdvance(text()), TextHeight(font()));
}

}  // namespace corvane
