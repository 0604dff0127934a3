// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TSpinEdit.h"

#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QTimer>
#include <algorithm>

#include "AccessibleFactory.h"
#include "Services.h"
#include "SpinText.h"

namespace corvane {
namespace {

constexpr int kButtonWidth = 15;

// The ASCII digits, the signs, the locale's decimal separator and control characters may be
// typed; Enter may not. A key pressed with Ctrl (not AltGr) is a control character whatever text
// it carries, so Ctrl+V pastes.
bool TypingAllowed(const QKeyEvent& key) {
  const Qt::KeyboardModifiers modifiers = key.modifiers();
  if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) return false;
  if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier)) return true;
  const QString decimal = QLocale().decimalPoint();
  for (const QChar c : key.text()) {
    if (c == '\r' || c == '\n') return false;
    if ((c >= '0' && c <= '9') || c == '+' || c == '-' || decimal.contains(c)) continue;
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) continue;
    return false;
  }
  return true;
}

// The box is announced as a spin box with its value and range, which a screen reader may step or
// set as the arrow keys would: the value it reports is the text read as the box reads it, typed
// past the range included, and one it sets is brought into the range.
class TSpinEditAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit TSpinEditAccessible(TSpinEdit* box)
      : QAccessibleWidget(box, QAccessible::SpinBox), box_(box) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return QString::fromStdString(box_->Text());
    return QAccessibleWidget::text(t);
  }

  QVariant currentValue() const override { return box_->Value(); }
  void setCurrentValue(const QVariant& value) override {
    box_->SetValue(
        std::clamp(value.toInt(), box_->MinValue(), std::max(box_->MinValue(), box_->MaxValue())));
  }
  QVariant maximumValue() const override { return box_->MaxValue(); }
  QVariant minimumValue() const override { return box_->MinValue(); }
  QVariant minimumStepSize() const override { return 1; }

  QStringList actionNames() const override {
    return QAccessibleWidget::actionNames() << increaseAction() << decreaseAction();
  }
  void doAction(const QString& action) override {
    if (action == increaseAction()) {
      box_->Step(+1);
    } else if (action == decreaseAction()) {
      box_->Step(-1);
    } else {
      QAccessibleWidget::doAction(action);
    }
  }

 private:
  TSpinEdit* box_;
};

}  // namespace

TSpinEdit::TSpinEdit(QWidget* parent)
    : QWidget(parent),
      TControl(static_cast<QWidget&>(*this)),
      editor_(new QLineEdit(this)),
      up_(new TSpinButton(this, true, [this] { Step(+1); })),
      down_(new TSpinButton(this, false, [this] { Step(-1); })) {
  UseAccessibleInterface<TSpinEdit, TSpinEditAccessible>();
  editor_->installEventFilter(this);
  editor_->setFrame(true);
  // Each change of the text is a change of the value a screen reader follows.
  QObject::connect(editor_, &QLineEdit::textChanged, this, [this] {
    QAccessibleValueChangeEvent changed(this, Value());
    QAccessible::updateAccessibility(&changed);
  });
  setFocusProxy(editor_);
  setFocusPolicy(Qt::StrongFocus);
  SetColor(clWindow);
  SetValue(0);
}

int32_t TSpinEdit::Value() const {
  return ParseSpinText(editor_->text().toStdString()).value_or(minValue_);
}

void TSpinEdit::SetValue(int32_t value) {
  editor_->setText(QString::number(value));
}

std::string TSpinEdit::Text() const {
  return editor_->text().toStdString();
}
void TSpinEdit::SetText(const std::string& text) {
  editor_->setText(QString::fromStdString(text));
}

void TSpinEdit::BringIntoRange() {
  const std::optional<int32_t> value = ParseSpinText(Text());
  if (!value) return;
  const int32_t inRange = std::clamp(*value, minValue_, std::max(minValue_, maxValue_));
  if (inRange != *value) SetValue(inRange);
}

void TSpinEdit::Step(int direction) {
  const int64_t stepped = int64_t{Value()} + int64_t{direction} * increment_;
  SetValue(static_cast<int32_t>(
      std::clamp<int64_t>(stepped, minValue_, std::max(minValue_, maxValue_))));
  editor_->selectAll();
}

void TSpinEdit::SetRepeatIntervals(std::chrono::milliseconds first,
                                   std::chrono::milliseconds then) {
  up_->SetRepeatIntervals(first, then);
  down_->SetRepeatIntervals(first, then);
}

void TSpinEdit::SetAccessibleName(const std::string& name) {
  TControl::SetAccessibleName(name);
  editor_->setAccessibleName(QString::fromStdString(name));
}

bool TSpinEdit::eventFilter(QObject* watched, QEvent* event) {
  if (watched != editor_) return false;
  if (event->type() == QEvent::FocusOut) {
    // Only a move of the focus to another control of the window counts; the window losing
    // activation (a message box, another application) or the box's own context menu opening
    // leaves the text as typed.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) BringIntoRange();
  } else if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
      Step(key->key() == Qt::Key_Up ? +1 : -1);
      return true;
    }
    if (!TypingAllowed(*key)) {
      ServicesOf(*this).Beep();
      return true;
    }
  }
  return false;
}

void TSpinEdit::resizeEvent(QResizeEvent*) {
  const int w = width();
  const int h = height();
  const int upHeight = h / 2;
  editor_->setGeometry(0, 0, std::max(0, w - kButtonWidth), h);
  up_->setGeometry(w - kButtonWidth, 0, kButtonWidth, upHeight);
  down_->setGeometry(w - kButtonWidth, upHeight, kButtonWidth, h - upHeight);
}

void TSpinEdit::ColorChanged() {
  QPalette p = editor_->palette();
  p.setColor(QPalette::Base, ToQColor(Color()));
  editor_->setPalette(p);
}

TSpinButton::TSpinButton(QWidget* parent, bool up, std::function<void()> onStep)
    : QWidget(parent), up_(up), onStep_(std::move(onStep)), repeat_(new QTimer(this)) {
  setFocusPolicy(Qt::NoFocus);
  setMouseTracking(false);
  repeat_->setSingleShot(false);
  connect(repeat_, &QTimer::timeout, this, [this] { Repeat(); });
}

void TSpinButton::SetRepeatIntervals(std::chrono::milliseconds first,
                                     std::chrono::milliseconds then) {
  firstRepeat_ = first;
  nextRepeats_ = then;
}

void TSpinButton::Repeat() {
  repeat_->setInterval(nextRepeats_);
  if (pressed_ && cursorOn_) onStep_();
}

void TSpinButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // Pressing a button puts the keyboard focus into its box.
  if (QWidget* box = parentWidget()) box->setFocus(Qt::MouseFocusReason);
  pressed_ = true;
  cursorOn_ = true;
  repeat_->start(firstRepeat_);
  update();
}

void TSpinButton::mouseMoveEvent(QMouseEvent* event) {
  if (!pressed_) return;
  const bool on = rect().contains(event->position().toPoint());
  if (on != cursorOn_) {
    cursorOn_ = on;
    update();
  }
}

void TSpinButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressed_) return;
  pressed_ = false;
  repeat_->stop();
  update();
  if (rect().contains(event->position().toPoint())) onStep_();
}

void TSpinButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect r = rect();
  const bool down = pressed_ && cursorOn_;
  painter.fillRect(r, palette().color(QPalette::Button));
  painter.setPen(palette().color(down ? QPalette::Dark : QPalette::Light));
  painter.drawLine(r.topLeft(), r.topRight());
  painter.drawLine(r.topLeft(), r.bottomLeft());
  painter.setPen(palette().color(down ? QPalette::Light : QPalette::Dark));
  painter.drawLine(r.bottomLeft(), r.bottomRight());
  painter.drawLine(r.topRight(), r.bottomRight());
  // A small filled triangle pointing up or down.
  const int cx = r.center().x();
  const int cy = r.center().y();
  const QPolygon arrow =
      up_ ? QPolygon({QPoint(cx - 3, cy + 2), QPoint(cx + 3, cy + 2), QPoint(cx, cy - 1)})
          : QPolygon({QPoint(cx - 3, cy - 1), QPoint(cx + 3, cy - 1), QPoint(cx, cy + 2)});
  painter.setPen(Qt::NoPen);
  painter.setBrush(palette().color(QPalette::ButtonText));
  painter.drawPolygon(arrow);
}

}  // namespace corvane
