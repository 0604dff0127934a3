// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DragAndDrop.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "TControl.h"

namespace corvane {

TDragManager::TDragManager(QCoreApplication& qt) : QObject(&qt) {
  qt.installEventFilter(this);
}

TDragManager* TDragManager::OfApplication() {
  QCoreApplication* qt = QCoreApplication::instance();
  if (qt == nullptr) return nullptr;
  // The class has no meta-object of its own, so Qt's own look-up by class would take any child.
  for (QObject* child : qt->children()) {
    if (auto* manager = dynamic_cast<TDragManager*>(child)) return manager;
  }
  return nullptr;
}

namespace {

// The topmost visible, enabled child holding the point (in parent's pixels), searched from the
// top of the stacking order, then within it, as deep as the widgets go.
QWidget* DeepestAt(QWidget& parent, QPoint pos) {
  const QObjectList& children = parent.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    auto* child = qobject_cast<QWidget*>(*it);
    if (child == nullptr || child->isWindow() || !child->isVisible() || !child->isEnabled()) {
      continue;
    }
    if (child->geometry().contains(pos)) return DeepestAt(*child, pos - child->pos());
  }
  return &parent;
}

// The application's window under the point, the preferred one first: windows may reach past the
// screen, where the desktop's own look-up finds none.
QWidget* WindowAt(const QPoint& globalPos, QWidget* preferred) {
  const auto holds = [&](QWidget* w) {
    return w != nullptr && w->isVisible() && w->geometry().contains(globalPos);
  };
  if (holds(preferred)) return preferred;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (holds(w)) return w;
  }
  return nullptr;
}

// The control a widget is, while it still is one: during the widget's destruction its control
// part is already gone.
TControl* AsControl(QWidget* widget) {
  return dynamic_cast<TControl*>(widget);
}

}  // namespace

TControl* TDragManager::Source() const {
  return AsControl(source_);
}

TControl* TDragManager::ControlAt(const QPoint& globalPos, QWidget* preferredWindow) {
  QWidget* window = WindowAt(globalPos, preferredWindow);
  if (window == nullptr || !window->isEnabled()) return nullptr;
  return ControlOf(DeepestAt(*window, window->mapFromGlobal(globalPos)));
}

void TDragManager::Begin(TControl& source, const QPoint& globalPos) {
  dragging_ = true;
  source_ = &source.Widget();
  target_ = nullptr;
  // A source destroyed mid-drag ends it at once; by then the widget is a bare QObject.
  sourceGone_ = connect(source_, &QObject::destroyed, this, [this] {
    source_ = nullptr;
    End(false);
  });
  source.Widget().grabMouse();
  QApplication::setOverrideCursor(QCursor(Qt::ForbiddenCursor));
  cursor_ = Qt::ForbiddenCursor;
  Move(globalPos);
}

void TDragManager::Move(const QPoint& globalPos) {
  TControl* source = Source();
  if (source == nullptr) {
    End(false);  // the dragged control is gone
    return;
  }
  TControl* under = ControlAt(globalPos, source->Widget().window());
  bool accept = false;
  QPoint local;
  // A handler may destroy the control under the cursor.
  const QPointer<QWidget> underWidget = under != nullptr ? &under->Widget() : nullptr;
  if (under != nullptr && under->OnDragOver) {
    local = under->Widget().mapFromGlobal(globalPos);
    accept = true;
    const TDragState state = &under->Widget() == target_ ? dsDragMove : dsDragEnter;
    under->OnDragOver(under, source, local.x(), local.y(), state, accept);
  }
  if (!dragging_) return;  // a handler ended the drag
  target_ = accept ? underWidget.data() : nullptr;
  targetPos_ = local;
  SetCursor(accept ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
}

void TDragManager::End(bool drop) {
  if (!std::exchange(dragging_, false)) return;
  disconnect(sourceGone_);
  const QPointer<QWidget> sourceWidget = std::exchange(source_, nullptr);
  TControl* target = drop ? AsControl(target_) : nullptr;
  const QPoint at = target != nullptr ? targetPos_ : QPoint();
  target_ = nullptr;
  if (sourceWidget != nullptr) sourceWidget->releaseMouse();
  QApplication::restoreOverrideCursor();
  cursor_ = Qt::ArrowCursor;
  TControl* source = AsControl(sourceWidget);
  if (source != nullptr && source->OnEndDrag) source->OnEndDrag(source, target, at.x(), at.y());
}

void TDragManager::CancelDrag() {
  End(false);
}

void TDragManager::CancelDragIn(const QWidget& window) {
  if (source_ != nullptr && (source_ == &window || window.isAncestorOf(source_))) End(false);
}

void TDragManager::SetCursor(Qt::CursorShape shape) {
  if (shape == cursor_) return;
  cursor_ = shape;
  QApplication::changeOverrideCursor(QCursor(shape));
}

bool TDragManager::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // Each input event passes here once for the window and once for the widget: take the widget's.
  if (!watched->isWidgetType()) return false;
  if (!dragging_) {
    // Qt hands a widget the second press of a double click as a double click alone.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick) return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    TControl* control = ControlOf(qobject_cast<QWidget*>(watched));
    if (mouse->button() != Qt::LeftButton || control == nullptr || &control->Widget() != watched ||
        control->DragMode() != dmAutomatic) {
      return false;
    }
    Begin(*control, mouse->globalPosition().toPoint());
    return true;
  }
  switch (type) {
    case QEvent::MouseMove:
      Move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
      return true;
    case QEvent::MouseButtonRelease: {
      const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
      if (button == Qt::LeftButton || button == Qt::RightButton) End(true);
      return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      return true;
    case QEvent::KeyPress:
      if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) End(false);
      return true;
    case QEvent::WindowDeactivate:
      // The window lost the mouse and keyboard to another one.
      if (source_ == nullptr || watched == source_->window()) End(false);
      return false;
    default:
      return false;
  }
}

}  // namespace corvane
