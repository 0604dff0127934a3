// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FramePlacement.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace corvane {

QPoint CentredFrameOrigin(const QRect& area, const QSize& outer) {
  return {std::max(area.left() + (area.width() - outer.width()) / 2, area.left()),
          std::max(area.top() + (area.height() - outer.height()) / 2, area.top())};
}

QSize FrameExtra(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  if (handle == nullptr) return {0, 0};
  const QMargins m = handle->frameMargins();
  return {m.left() + m.right(), m.top() + m.bottom()};
}

namespace {

// Watches a window's first exposure: by then the window manager has framed it, and the window is
// moved once if its real frame puts it off centre. The move precedes the window's first paint,
// which the exposure itself triggers.
class TFirstExposure : public QObject {
 public:
  TFirstExposure(QWidget& window, const QRect& area, const QSize& assumedExtra)
      : QObject(&window), window_(&window), area_(area), assumedExtra_(assumedExtra) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && window_ != nullptr &&
        window_->windowHandle() != nullptr && window_->windowHandle()->isExposed()) {
      const QSize extra = FrameExtra(*window_);
      if (!extra.isNull() && extra != assumedExtra_) {
        window_->move(CentredFrameOrigin(area_, window_->size() + extra));
      }
      watched->removeEventFilter(this);
      deleteLater();
    }
    return false;
  }

 private:
  QPointer<QWidget> window_;
  QRect area_;
  QSize assumedExtra_;
};

}  // namespace

void CentreFrame(QWidget& window, const QRect& area, const QSize& assumedExtra) {
  window.move(CentredFrameOrigin(area, window.size() + assumedExtra));
  window.winId();  // creates the native window, so that its first exposure can be watched
  if (QWindow* handle = window.windowHandle()) {
    handle->installEventFilter(new TFirstExposure(window, area, assumedExtra));
  }
}

}  // namespace corvane
