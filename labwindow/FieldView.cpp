// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FieldView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QWheelEvent>
#include <cmath>

#include "FieldPainter.h"

namespace corvane::labwindow {

// Keeps one copy of the scene, the map and the overlays, paints them through the zoom, and turns
// input into signals. Setters store their argument and ask for a repaint. Input runs the other
// way: view points are mapped to field pixels through zoom_ and leave as PieceMoved and
// DragFinished, while the stored bounds stay as they are until SetScene brings new ones. Dragging,
// arrow keys, Tab and the focus frame share current_, the selected piece, and whatever changes it
// must call Describe() and update() so that the spoken text and the frame follow.
QString PieceName(TPiece piece) {
  switch (piece) {
    case TPiece::Dog:
      return QStringLiteral("dog");
    case TPiece::Rabbit:
      return QStringLiteral("rabbit");
    case TPiece::Hole:
      return QStringLiteral("hole");
  }
  return {};
}

namespace {

// The corner that keeps the piece's centre on the field, so that it can always be grabbed again.
QPoint OnField(QPointF corner, QSizeF size) {
  // A piece 31 wide has halfW 15, so its corner may run from -15 to the field width less 16, which
  // puts the centre pixel between 0 and the last column.
  const int halfW = int(size.width()) / 2;
  const int halfH = int(size.height()) / 2;
  // Rounds to whole field pixels, because a zoomed view maps the cursor to fractions and
  // PieceMoved carries a QPoint.
  const QPoint c = corner.toPoint();
  return {std::clamp(c.x(), -halfW, FieldSize().width() - 1 - halfW),
          std::clamp(c.y(), -halfH, FieldSize().height() - 1 - halfH)};
}

}  // namespace

TFieldView::TFieldView(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  // Qt no longer clears the background before paintEvent, so the painting has to cover the whole
  // widget, the surround beyond the field included.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setAccessibleName(tr("Field"));
  Describe();
}

QSize TFieldView::sizeHint() const {
  return FieldSize();
}

// A fifth of the designed size still shows every piece: small enough for the window to fit an
// 800x600 screen with the chart under the field beside the panel.
QSize TFieldView::minimumSizeHint() const {
  return FieldSize() / 5;
}

// Starts from the field's own rectangle, so a fit can show more than the field but not less.
QRectF TFieldView::ContentBounds() const {
  QRectF r(QPointF(0, 0), QSizeF(FieldSize()));
  const auto add = [&r](const QRectF& b) { r = r.united(b); };
  const auto addPoints = [&add](const QVector<QPointF>& points) {
    // An empty track has no first point to seed the box from, and adds nothing.
    if (points.isEmpty()) return;
    double left = points[0].x(), right = left, top = points[0].y(), bottom = top;
    for (const QPointF& q : points) {
      left = std::min(left, q.x());
      right = std::max(right, q.x());
      top = std::min(top, q.y());
      bottom = std::max(bottom, q.y());
    }
    add(QRectF(QPointF(left, top), QPointF(right, bottom)));
  };
  if (scene_.Dog.Visible) add(scene_.Dog.Bounds);
  if (scene_.Rabbit.Visible) add(scene_.Rabbit.Bounds);
  // Not the hole: it never moves, and a scenario without one parks it far off the field.
  for (const TAnimal& a : scene_.Others) add(a.Bounds);
  for (const auto& track : scene_.OtherTracks) addPoints(track);
  addPoints(scene_.DogTrail);
  addPoints(scene_.RabbitLine);
  addPoints(scene_.Curve);
  return r;
}

void TFieldView::ZoomBy(double factor, std::optional<QPointF> viewPoint) {
  // The centre is taken from a QRectF because QRect::center() works in whole pixels: a view 101
  // wide has its centre at 50.5, not 50.
  zoom_.ZoomAt(viewPoint.value_or(QRectF(rect()).center()), factor);
  update();
}

void TFieldView::FitToView() {
  zoom_.Fit(ContentBounds(), size());
  update();
}

void TFieldView::SetScene(const TFieldScene& scene) {
  // Stored before anything else, because ContentBounds() and Describe() below read scene_ and not
  // the argument.
  scene_ = scene;
  // A fitted view follows a chase that runs off what it shows.
  if (zoom_.Fitted()) {
    // The view's two corners mapped back to the field give the part now visible. While the content
    // lies within it the zoom is left alone, so the picture does not rescale at each step: if the
    // view shows x up to 800, a rabbit reaching 790 changes nothing, and one reaching 820 brings a
    // new fit.
    const QRectF shown(zoom_.ToField(QPointF(0, 0)), zoom_.ToField(QPointF(width(), height())));
    if (!shown.contains(ContentBounds())) zoom_.Fit(ContentBounds(), size());
  }
  Describe();
  update();
}

void TFieldView::SetMap(const TMapLayer& map) {
  // The map is assigned in place, so paintEvent hands layers_ the same address before and after;
  // the Forget() that follows is what tells layers_ that the contents have changed.
  map_ = map;
  layers_.Forget();
  update();
}

void TFieldView::ClearMap() {
  map_ = TMapLayer{};
  layers_.Forget();
  update();
}

void TFieldView::SetOverlays(const TOverlays& overlays) {
  if (overlays == overlays_) return;
  overlays_ = overlays;
  update();
}

void TFieldView::SetPiecesMovable(bool movable) {
  movable_ = movable;
  // Ends a drag in progress without DragFinished: later moves emit nothing, and the release goes
  // to the base class.
  if (!movable) dragging_.reset();
}

QColor TFieldView::TrailColour() const {
  return palette().color(QPalette::Base);
}

void TFieldView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Beyond the field, the window's own colour, darkened, so the field's edge reads.
  layers_.Paint(p, size(), palette().color(QPalette::Window).darker(130), zoom_.FieldToView(),
                scene_, &map_, overlays_, TrailColour());
  // The frame depends on focus, on current_ and on the zoom, which is why the handlers that change
  // any of these call update().
  if (hasFocus()) {
    QStyleOptionFocusRect option;
    option.initFrom(this);
    // initFrom() has set the rectangle to the whole widget, so it is replaced afterwards. The
    // bounds are mapped to view pixels first and widened by 3 then, which keeps the gap the same
    // at any zoom: edges at 10.4 and 20.6 are rounded outwards to 10 and 21, then moved to 7 and
    // 24.
    option.rect =
        zoom_.FieldToView().mapRect(BoundsOf(current_)).toAlignedRect().adjusted(-3, -3, 3, 3);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
  }
}

QRectF TFieldView::BoundsOf(TPiece piece) const {
  switch (piece) {
    case TPiece::Dog:
      return scene_.Dog.Bounds;
    case TPiece::Rabbit:
      return scene_.Rabbit.Bounds;
    case TPiece::Hole:
      return scene_.Hole;
  }
  return {};
}

// Front to back, as they are painted: the dog over the rabbit over the hole.
std::optional<TPiece> TFieldView::PieceAt(QPointF at) const {
  for (TPiece piece : {TPiece::Dog, TPiece::Rabbit, TPiece::Hole}) {
    // A hidden rabbit is passed over, so a press there reaches the hole beneath it or starts a
    // pan.
    if (piece == TPiece::Rabbit && !scene_.Rabbit.Visible) continue;
    if (BoundsOf(piece).contains(at)) return piece;
  }
  return std::nullopt;
}

void TFieldView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton) {
    panningFrom_ = event->position();
    return;
  }
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  const QPointF at = zoom_.ToField(event->position());
  // With the pieces locked a press on one counts as a press on the field, and pans.
  const auto piece = movable_ ? PieceAt(at) : std::nullopt;
  if (!piece) {
    panningFrom_ = event->position();
    return;
  }
  dragging_ = piece;
  current_ = *piece;
  // Remembers where inside the piece it was grabbed, so that it does not jump to the cursor. With
  // the corner at (100, 50) and a press at (112, 58) the offset is (12, 8); a move to (212, 108)
  // then asks for the corner (200, 100).
  grabOffset_ = at - BoundsOf(*piece).topLeft();
  Describe();
  update();
}

void TFieldView::mouseMoveEvent(QMouseEvent* event) {
  if (panningFrom_) {
    zoom_.Pan(event->position() - *panningFrom_);
    // The anchor moves along with the cursor, since Pan() is given the step since the last event:
    // going from 100 to 110 to 115 pans by 10 and then by 5.
    panningFrom_ = event->position();
    update();
    return;
  }
  // A move event carries no button() of its own, so the held buttons are tested instead.
  if (!dragging_ || !(event->buttons() & Qt::LeftButton)) return;
  // The piece's corner stays on the field, so that a piece can always be grabbed again.
  emit PieceMoved(*dragging_, OnField(zoom_.ToField(event->position()) - grabOffset_,
                                      BoundsOf(*dragging_).size()));
}

void TFieldView::mouseReleaseEvent(QMouseEvent* event) {
  if (panningFrom_ && (event->button() == Qt::LeftButton || event->button() == Qt::MiddleButton)) {
    panningFrom_.reset();
    return;
  }
  if (event->button() != Qt::LeftButton || !dragging_) return QWidget::mouseReleaseEvent(event);
  const TPiece piece = *dragging_;
  // Cleared before the signal, with the piece copied first, so that a slot calling back into this
  // view finds no drag under way.
  dragging_.reset();
  emit DragFinished(piece);
}

void TFieldView::wheelEvent(QWheelEvent* event) {
  const int eighths = event->angleDelta().y();
  if (eighths == 0) return QWidget::wheelEvent(event);
  // A power makes opposite turns cancel: 120 gives 1.25, -120 gives 0.8, and a half notch of 60
  // gives about 1.118.
  ZoomBy(std::pow(kNotchZoom, eighths / 120.0), event->position());
  event->accept();
}

void TFieldView::resizeEvent(QResizeEvent* event) {
  if (zoom_.Fitted()) {
    zoom_.Fit(ContentBounds(), event->size());
  } else {
    // The first resize event has no valid old size; the new size takes its place, so it counts as
    // no change.
    zoom_.Resized(event->oldSize().isValid() ? event->oldSize() : event->size(), event->size());
  }
  QWidget::resizeEvent(event);
}

void TFieldView::keyPressEvent(QKeyEvent* event) {
  // Alt and an arrow pans the picture; the arrows alone move the selected piece.
  if (event->modifiers() & Qt::AltModifier) {
    QPointF pan;
    switch (event->key()) {
      case Qt::Key_Left:
        // Pan() moves the picture, as in a mouse drag, so looking further left means shifting it
        // right.
        pan = {kPanStep, 0};
        break;
      case Qt::Key_Right:
        pan = {-kPanStep, 0};
        break;
      case Qt::Key_Up:
        pan = {0, kPanStep};
        break;
      case Qt::Key_Down:
        pan = {0, -kPanStep};
        break;
      default:
        break;
    }
    if (!pan.isNull()) {
      zoom_.Pan(pan);
      update();
      return;
    }
  }
  QPoint by;
  const int step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
  switch (event->key()) {
    case Qt::Key_Left:
      by = {-step, 0};
      break;
    case Qt::Key_Right:
      by = {step, 0};
      break;
    case Qt::Key_Up:
      by = {0, -step};
      break;
    case Qt::Key_Down:
      by = {0, step};
      break;
    default:
      return QWidget::keyPressEvent(event);
  }
  // Checked after the switch, so arrows are still consumed while the pieces are locked, and other
  // keys have already gone to the base class.
  if (!movable_) return;
  const QRectF b = BoundsOf(current_);
  emit PieceMoved(current_, OnField(b.topLeft() + by, b.size()));
  // A key press is a complete drag of its own, so a listener waiting for the end of a move needs
  // no special case for the keyboard.
  emit DragFinished(current_);
}

void TFieldView::focusInEvent(QFocusEvent* event) {
  // Entering by Tab starts at the first piece and by Shift+Tab at the last, to match
  // focusNextPrevChild; a click keeps the selection.
  if (event->reason() == Qt::TabFocusReason) current_ = TPiece::Dog;
  if (event->reason() == Qt::BacktabFocusReason) current_ = TPiece::Hole;
  Describe();
  update();
  QWidget::focusInEvent(event);
}

void TFieldView::focusOutEvent(QFocusEvent* event) {
  update();
  QWidget::focusOutEvent(event);
}

// Tab walks through the pieces, dog, rabbit, hole, before it leaves the field.
bool TFieldView::focusNextPrevChild(bool next) {
  // Returning true tells Qt that the Tab is used up and focus stays here. Past the hole, or before
  // the dog when going back, the base class moves focus on.
  if (hasFocus()) {
    if (next && current_ != TPiece::Hole) {
      current_ = current_ == TPiece::Dog ? TPiece::Rabbit : TPiece::Hole;
      Describe();
      update();
      return true;
    }
    if (!next && current_ != TPiece::Dog) {
      current_ = current_ == TPiece::Hole ? TPiece::Rabbit : TPiece::Dog;
      Describe();
      update();
      return true;
    }
  }
  return QWidget::focusNextPrevChild(next);
}

void TFieldView::Describe() {
  const auto at = [](const QRectF& r) {
    return QStringLiteral("%1, %2").arg(qRound(r.left())).arg(qRound(r.top()));
  };
  // The four texts go into one arg() call, which fills all the places in a single pass.
  setAccessibleDescription(
      tr("The chase field. Dog at %1, rabbit at %2, hole at %3. Selected: the %4; arrow keys "
         "move it, Tab selects the next piece.")
          .arg(at(scene_.Dog.Bounds), at(scene_.Rabbit.Bounds), at(scene_.Hole),
               PieceName(current_)));
}

}  // namespace corvane::labwindow
