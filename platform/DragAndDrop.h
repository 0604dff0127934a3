#pragma once

#include <QObject>
#include <QPoint>
#include <Qt>

class QWidget;

namespace corvane {

class TControl;

// Automatic dragging of controls whose DragMode is dmAutomatic. A press of the left button on
// such a control starts a drag at once (no threshold, and the press makes no click). At the press
// and at every movement the drop target is the topmost visible, enabled control under the cursor
// (the dragged one included; left and top edges inside, right and bottom outside). A target with
// OnDragOver is asked, with the cursor in its own pixels; one without refuses. Releasing either
// button drops; Esc, losing the mouse or CancelDrag() cancel. OnEndDrag of the dragged control
// runs either way, with the accepting target of a drop or none.
class TDragManager : public QObject {
 public:
  static TDragManager& Instance();

  // Watches the control for presses that start a drag.
  void Watch(TControl& control);

  bool Dragging() const { return source_ != nullptr; }
  TControl* Source() const { return source_; }
  // The cursor shape the drag shows now: Qt::DragMoveCursor over an accepting target,
  // Qt::ForbiddenCursor elsewhere.
  Qt::CursorShape Cursor() const { return cursor_; }
  void CancelDrag();

  // The control a drag would find at a global screen position, looking first in the given window.
  static TControl* ControlAt(const QPoint& globalPos, QWidget* preferredWindow = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TDragManager() = default;
  void Begin(TControl& source, const QPoint& globalPos);
  void Move(const QPoint& globalPos);
  void End(bool drop);
  void SetCursor(Qt::CursorShape shape);

  TControl* source_ = nullptr;
  TControl* target_ = nullptr;  // the last target that accepted, or none
  QPoint targetPos_;
  Qt::CursorShape cursor_ = Qt::ArrowCursor;
};

}  // namespace corvane
