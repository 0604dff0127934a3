// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <Qt>

namespace corvane {

class TControl;

// Automatic dragging of controls whose DragMode is dmAutomatic. The manager watches every press in
// the application and asks the control pressed for its drag mode. A press of the left button on
// such a control starts a drag at once (no threshold, and the press makes no click). At the press
// and at every movement the drop target is the topmost visible, enabled control under the cursor
// (the dragged one included; left and top edges inside, right and bottom outside). A target with
// OnDragOver is asked, with the cursor in its own pixels; one without refuses. Releasing either
// button drops; Esc, losing the mouse or CancelDrag() cancel. OnEndDrag of the dragged control
// runs either way, with the accepting target of a drop or none.
//
// The drag holds its source and target weakly: a control destroyed during a drag takes no further
// part in it, and a form cancels a drag from its controls before it is destroyed (CancelDragIn).
//
// The application object makes one, which Qt's application owns: it lives as long as Qt's.
class TDragManager : public QObject {
 public:
  explicit TDragManager(QCoreApplication& qt);
  // The running application's manager, or none.
  static TDragManager* OfApplication();

  bool Dragging() const { return dragging_; }
  // The dragged control, or none once it is gone.
  TControl* Source() const;
  // The cursor shape the drag shows now: Qt::DragMoveCursor over an accepting target,
  // Qt::ForbiddenCursor elsewhere.
  Qt::CursorShape Cursor() const { return cursor_; }
  void CancelDrag();
  // Cancels the drag if its source lies in the window (or is the window).
  void CancelDragIn(const QWidget& window);

  // The control a drag would find at a global screen position, looking first in the given window.
  static TControl* ControlAt(const QPoint& globalPos, QWidget* preferredWindow = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Begin(TControl& source, const QPoint& globalPos);
  void Move(const QPoint& globalPos);
  void End(bool drop);
  void SetCursor(Qt::CursorShape shape);

  bool dragging_ = false;
  QPointer<QWidget> source_;
  QPointer<QWidget> target_;  // the last target that accepted, or none
  QMetaObject::Connection sourceGone_;
  QPoint targetPos_;
  Qt::CursorShape cursor_ = Qt::ArrowCursor;
};

}  // namespace corvane
