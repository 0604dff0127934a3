// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TForm.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include "AccessibleFactory.h"
#include "DragAndDrop.h"
#include "FramePlacement.h"

namespace corvane {
namespace {

// A form is a top-level window: a screen reader announces it as a frame, named by its caption.
class TFormAccessible : public QAccessibleWidget {
 public:
  explicit TFormAccessible(TForm* form) : QAccessibleWidget(form, QAccessible::Window) {}
};

}  // namespace

TForm::TForm(const TServices& services)
    : QWidget(nullptr), TControl(static_cast<QWidget&>(*this)), services_(services) {
  UseAccessibleInterface<TForm, TFormAccessible>();
  setAttribute(Qt::WA_DeleteOnClose, false);
  // With a font and colour of its own, the form is where its controls' search for an inherited
  // value ends.
  SetFont(TFont{});
  SetColor(clBtnFace);
}

TForm::~TForm() {
  // This runs before the QWidget base deletes the child controls, so events on controls still
  // alive are cleared while their storage exists.
  for (const auto& unbind : unbind_) unbind();
  if (TDragManager* drag = TDragManager::OfApplication()) drag->CancelDragIn(*this);
}

QSize TForm::FrameExtraOrDesigned() const {
  const QSize real = FrameExtra(*this);
  // A null size, zero in both directions, counts as no frame yet.
  return real.isNull() ? designedExtra_ : real;
}

void TForm::PlaceOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (position_ == poScreenCenter && screen != nullptr) {
    CentreFrame(*this, screen->geometry(), FrameExtraOrDesigned());
  } else {
    move(std::max(x(), 0), std::max(y(), 0));
  }
}

void TForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (activated_) return;
  // Set before the handler runs, so hiding and showing the form inside OnActivate cannot start it
  // again.
  activated_ = true;
  activateWindow();
  if (OnActivate) OnActivate(this);
}

void TForm::closeEvent(QCloseEvent* event) {
  // Ignoring the event stops Qt from closing the window itself; what happens next is decided
  // below.
  event->ignore();
  if (OnCloseRequest) {
    OnCloseRequest();
  } else {
    hide();
  }
}

void TForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A resize by the user reaches Qt without passing through SetBounds, so the aligned children are
  // placed again here.
  Realign();
}

}  // namespace corvane
