#include "TButton.h"

namespace corvane {

TButton::TButton(QWidget* parent) : QPushButton(parent), TControl(static_cast<QWidget&>(*this)) {
  setFocusPolicy(Qt::StrongFocus);
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, [this] {
    if (OnClick) OnClick(this);
  });
}

}  // namespace corvane
