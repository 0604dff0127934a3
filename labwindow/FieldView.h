// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The field on screen: paints the scene it is given and reports what the user does to its
// pieces. It holds no chase: the window feeds it through its setters, and answers its signals by
// moving the pieces in the chase and feeding it again. The field is scaled to fit the view until
// the user zooms (the wheel, about the cursor) or pans (dragging where no piece is, or Alt and the
// arrow keys); FitToView brings the whole field, and whatever of the chase has left it, back.

#include <QWidget>

#include "FieldLayers.h"
#include "FieldScene.h"
#include "ViewZoom.h"

namespace corvane::labwindow {

class TFieldView : public QWidget {
  Q_OBJECT

 public:
  explicit TFieldView(QWidget* parent = nullptr);

  void SetScene(const TFieldScene& scene);
  void SetMap(const TMapLayer& map);
  void ClearMap();
  void SetOverlays(const TOverlays& overlays);
  // Whether the pieces may be moved now (not while a chase is under way past its start).
  void SetPiecesMovable(bool movable);

  const TFieldScene& Scene() const { return scene_; }
  const TMapLayer& Map() const { return map_; }
  const TOverlays& Overlays() const { return overlays_; }
  TPiece CurrentPiece() const { return current_; }
  bool PiecesMovable() const { return movable_; }

  // The colour of the trails, the window's background as the designed field shows them.
  QColor TrailColour() const;

  // Zooms in or out by `factor` about `viewPoint` (the view's centre when omitted).
  void ZoomBy(double factor, std::optional<QPointF> viewPoint = std::nullopt);
  // Fits the field and every piece, trail and curve of the scene into the view, and keeps them
  // fitted as the view is resized or the chase moves beyond what is shown.
  void FitToView();
  const TViewZoom& Zoom() const { return zoom_; }
  const TFieldLayers& Layers() const { return layers_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  // The user moved a piece so that its top-left corner is at `topLeft`, in field pixels.
  void PieceMoved(corvane::labwindow::TPiece piece, QPoint topLeft);
  // A drag has ended (the piece stays where the last PieceMoved put it).
  void DragFinished(corvane::labwindow::TPiece piece);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void keyPressEvent(QKeyEvent*) override;
  void wheelEvent(QWheelEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void focusInEvent(QFocusEvent*) override;
  void focusOutEvent(QFocusEvent*) override;
  bool focusNextPrevChild(bool next) override;

 private:
  QRectF BoundsOf(TPiece piece) const;
  std::optional<TPiece> PieceAt(QPointF at) const;
  void Describe();
  // The field and everything of the scene that moves, in field pixels: what a fit shows.
  QRectF ContentBounds() const;

  // The zoom factor of one wheel notch (120 eighths of a degree) and of a key press.
  static constexpr double kNotchZoom = 1.25;
  // The view pixels an Alt+arrow pans by.
  static constexpr double kPanStep = 40;

  TFieldScene scene_;
  TMapLayer map_;
  TOverlays overlays_;
  TPiece current_ = TPiece::Dog;
  bool movable_ = true;
  std::optional<TPiece> dragging_;
  QPointF grabOffset_;
  // Dragging the field itself: the view point the last move was at.
  std::optional<QPointF> panningFrom_;
  TViewZoom zoom_;
  TFieldLayers layers_;
};

// The piece's name as the user reads it ("dog", "rabbit", "hole").
QString PieceName(TPiece piece);

}  // namespace corvane::labwindow
