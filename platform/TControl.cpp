// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TControl.h"

#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace corvane {

// Keeps a control's own state beside the Qt widget it drives, and carries font, colour and
// alignment through the widget tree. Setters store the value first and then apply it, because
// applying reads it back through the getters. Font and colour are resolved by asking parent
// controls upwards, and a change is pushed downwards to the children that inherit it. Bounds go to
// Qt clipped, and a change of size lays out the aligned children again.
TControl::TControl(QWidget& self) : self_(self) {}

TControl* ControlOf(QWidget* widget) {
  for (; widget != nullptr; widget = widget->parentWidget()) {
    // The search begins with the widget itself, so Parent passes its parent widget in order not to
    // find the control again.
    if (auto* control = dynamic_cast<TControl*>(widget)) return control;
  }
  return nullptr;
}

TControl* TControl::Parent() const {
  return ControlOf(self_.parentWidget());
}

void TControl::SetName(std::string name) {
  name_ = std::move(name);
  self_.setObjectName(QString::fromStdString(name_));
}

namespace {
int OnQt(int coordinate) {
  return std::clamp(coordinate, -TControl::QtReach, TControl::QtReach);
}
int SizeOnQt(int size) {
  return std::clamp(size, 0, QWIDGETSIZE_MAX);
}
}  // namespace

int TControl::Left() const {
  // The stored position holds only while Qt still has its clipped form. After SetLeft(2000000000)
  // Qt has 1073741824 and this returns 2000000000; once Qt moves the widget to 50, it returns 50.
  return self_.x() == OnQt(left_) ? left_ : self_.x();
}
int TControl::Top() const {
  return self_.y() == OnQt(top_) ? top_ : self_.y();
}
int TControl::Width() const {
  return self_.width();
}
int TControl::Height() const {
  return self_.height();
}
void TControl::SetLeft(int left) {
  SetBounds(left, Top(), Width(), Height());
}
void TControl::SetTop(int top) {
  SetBounds(Left(), top, Width(), Height());
}
QRect TControl::BoundsRect() const {
  return self_.geometry();
}

void TControl::SetBounds(int left, int top, int width, int height) {
  // Compared before setGeometry, since Width and Height read the widget and would already give the
  // new size afterwards.
  const bool resized = width != Width() || height != Height();
  left_ = left;
  top_ = top;
  self_.setGeometry(OnQt(left), OnQt(top), SizeOnQt(width), SizeOnQt(height));
  if (resized) Realign();
  // An aligned control's new size changes the room left for its siblings, so the parent lays them
  // all out again.
  if (align_ != alNone && Parent() != nullptr && resized) Parent()->Realign();
}

void TControl::SetVisible(bool visible) {
  visible_ = visible;
  self_.setVisible(visible);
}

TFont TControl::Font() const {
  if (ownFont_) return *ownFont_;
  if (const TControl* parent = Parent()) return parent->Font();
  return TFont{};
}

void TControl::SetFont(const TFont& font) {
  ownFont_ = font;
  ApplyFont();
}

TColor TControl::Color() const {
  if (ownColor_) return *ownColor_;
  if (const TControl* parent = Parent()) return parent->Color();
  return clBtnFace;
}

void TControl::SetColor(TColor color) {
  ownColor_ = color;
  ApplyColor();
}

void TControl::ApplyFont() {
  const TFont font = Font();
  self_.setFont(ToQFont(font));
  QPalette palette = self_.palette();
  const QColor text = ToQColor(font.Color);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::ButtonText, text);
  self_.setPalette(palette);
  FontChanged();
  NotifyChildren(&TControl::ApplyFont);
}

void TControl::ApplyColor() {
  ColorChanged();
  NotifyChildren(&TControl::ApplyColor);
}

void TControl::ColorChanged() {
  QPalette palette = self_.palette();
  palette.setColor(QPalette::Window, ToQColor(Color()));
  self_.setPalette(palette);
  self_.setAutoFillBackground(true);
}

// Only children that inherit hear of a change; the walk passes through widgets that are not
// controls (the parts of a composite control) to the controls inside them.
void TControl::NotifyChildren(void (TControl::*apply)()) {
  std::function<void(QWidget&)> visit = [&](QWidget& parent) {
    for (QObject* object : parent.children()) {
      auto* widget = qobject_cast<QWidget*>(object);
      if (widget == nullptr || widget->isWindow()) continue;
      if (auto* control = dynamic_cast<TControl*>(widget)) {
        // A child with its own value is skipped with everything below it: its descendants resolve
        // to that value or a nearer one, so this change cannot reach them.
        const bool inherits =
            apply == &TControl::ApplyFont ? control->ParentFont() : !control->ownColor_.has_value();
        if (inherits) (control->*apply)();
      } else {
        visit(*widget);
      }
    }
  };
  visit(self_);
}

void TControl::SetAlign(TAlign align) {
  align_ = align;
  if (TControl* parent = Parent()) parent->Realign();
}

void TControl::SetDragMode(TDragMode mode) {
  dragMode_ = mode;
}

void TControl::SetCursor(TCursor cursor) {
  cursor_ = cursor;
  self_.setCursor(cursor == crHandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TControl::SetAccessibleName(const std::string& name) {
  self_.setAccessibleName(QString::fromStdString(name));
}

void TControl::SendToBack() {
  self_.lower();
}
QRect TControl::AlignArea() const {
  return self_.rect();
}

void TControl::Realign() {
  QRect area = AlignArea();
  std::vector<TControl*> client;
  for (QObject* object : self_.children()) {
    auto* control = dynamic_cast<TControl*>(object);
    if (control == nullptr || control->align_ == alNone) continue;
    if (control->align_ == alBottom) {
      const int h = control->Height();
      // QRect's bottom is inclusive, hence the + 1. In an area of rows 0 to 99 a child 20 high
      // starts at row 80, and the area then ends at row 79, so the next bottom child stacks above
      // it. Geometry is set directly because SetBounds could call this parent's Realign again.
      control->self_.setGeometry(area.left(), area.bottom() + 1 - h, area.width(), h);
      area.setBottom(area.bottom() - h);
    } else {
      client.push_back(control);
    }
  }
  // Client children wait until every bottom child has taken its strip, whatever their order in the
  // tree. Several of them would all get the same rectangle.
  for (TControl* control : client) {
    const bool resized = control->self_.size() != area.size();
    control->self_.setGeometry(area);
    if (resized) control->Realign();
  }
}

}  // namespace corvane
