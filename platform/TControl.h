// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <functional>
#include <optional>
#include <string>

#include "TColor.h"
#include "TFont.h"

class QWidget;

namespace corvane {

class TObject {
 public:
  virtual ~TObject() = default;
};

enum TAlign { alNone, alBottom, alClient };
enum TDragMode { dmManual, dmAutomatic };
enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };
enum TCursor { crDefault, crHandPoint };

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TDragOverEvent = std::function<void(TObject* Sender, TObject* Source, int X, int Y,
                                          TDragState State, bool& Accept)>;
using TEndDragEvent = std::function<void(TObject* Sender, TObject* Target, int X, int Y)>;

// What every control of a form has: a name, bounds in its parent's client pixels, visibility,
// a font and a colour that children inherit unless they set their own, alignment in the parent,
// and automatic dragging. A control is a Qt widget too (Widget()); the widget tree owns it.
//
// A control may be placed at any 32-bit position, and Left() and Top() report the position it
// was given. Qt computes a widget's right and bottom edges in plain int, so it is handed the
// position clipped to within QtReach of the origin (and a size within its own maximum); what is
// clipped lies far outside any window, so nothing shows the difference.
class TControl : public TObject {
 public:
  explicit TControl(QWidget& self);
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  QWidget& Widget() const { return self_; }
  TControl* Parent() const;

  const std::string& Name() const { return name_; }
  void SetName(std::string name);

  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(int left);
  void SetTop(int top);
  virtual void SetBounds(int left, int top, int width, int height);
  // Where Qt has the widget: the bounds clipped as above, or wherever Qt itself moved it.
  QRect BoundsRect() const;

  static constexpr int QtReach = 1 << 30;

  // The control's own visibility flag, whether or not its parents are shown.
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);

  // The font in use: the control's own, else its parent's.
  TFont Font() const;
  bool ParentFont() const { return !ownFont_.has_value(); }
  void SetFont(const TFont& font);

  // The background colour; by default the parent's.
  TColor Color() const;
  void SetColor(TColor color);

  void SetAlign(TAlign align);

  // An automatic drag mode lets a press of the left button drag the control (TDragManager).
  TDragMode DragMode() const { return dragMode_; }
  void SetDragMode(TDragMode mode);

  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor);

  // The name a screen reader announces for the control (and for the parts that take its focus).
  virtual void SetAccessibleName(const std::string& name);

  void SendToBack();

  // The part of the control in which aligned children are placed, in its own pixels.
  virtual QRect AlignArea() const;
  // Places the aligned children: bottom ones first, then the client one in what is left.
  void Realign();

  TDragOverEvent OnDragOver;
  TEndDragEvent OnEndDrag;

 protected:
  // Called after the control's font or colour changed, its own or an inherited one.
  virtual void FontChanged() {}
  virtual void ColorChanged();

 private:
  void ApplyFont();
  void ApplyColor();
  void NotifyChildren(void (TControl::*apply)());

  QWidget& self_;
  std::string name_;
  // The position last given, which Qt holds clipped; it stands while Qt has not moved the widget.
  int left_ = 0;
  int top_ = 0;
  bool visible_ = true;
  std::optional<TFont> ownFont_;
  std::optional<TColor> ownColor_;
  TAlign align_ = alNone;
  TDragMode dragMode_ = dmManual;
  TCursor cursor_ = crDefault;
};

// The TControl of a widget or of its nearest ancestor that is one.
TControl* ControlOf(QWidget* widget);

}  // namespace corvane
