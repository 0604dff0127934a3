// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <chrono>
#include <cstdint>
#include <string>

#include "TControl.h"

class QLineEdit;
class QTimer;

namespace corvane {

class TSpinButton;

// An edit box with small up and down buttons beside it. Value is the text read afresh as an
// integer (MinValue when it is not one). The text is brought into MinValue..MaxValue only when the
// keyboard focus moves from the box to another control of its window and whenever the value is
// stepped (arrow keys, buttons); until then whatever integer is typed counts as typed. Typing
// takes the ASCII digits, the signs, the locale's decimal separator and control characters, and
// beeps (through its window's services) at any other key, Enter included; pasted text is not
// filtered.
class TSpinEdit : public QWidget, public TControl {
 public:
  explicit TSpinEdit(QWidget* parent);

  int32_t Value() const;
  void SetValue(int32_t value);
  int32_t MinValue() const { return minValue_; }
  int32_t MaxValue() const { return maxValue_; }
  void SetMinValue(int32_t value) { minValue_ = value; }
  void SetMaxValue(int32_t value) { maxValue_ = value; }

  std::string Text() const;
  void SetText(const std::string& text);
  QLineEdit& Editor() const { return *editor_; }
  TSpinButton& UpButton() const { return *up_; }
  TSpinButton& DownButton() const { return *down_; }

  // How long a held button waits before its first repeat and between the next ones (400 and
  // 100 ms as designed); for both buttons.
  void SetRepeatIntervals(std::chrono::milliseconds first, std::chrono::milliseconds then);

  // The text's value brought into MinValue..MaxValue; a text that is not a number stays.
  void BringIntoRange();
  void Step(int direction);

  // The editor, which takes the box's focus, carries the name too.
  void SetAccessibleName(const std::string& name) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void ColorChanged() override;

 private:
  QLineEdit* editor_;
  TSpinButton* up_;
  TSpinButton* down_;
  int32_t minValue_ = 0;
  int32_t maxValue_ = 100;
  int32_t increment_ = 1;
};

// One of a spin box's buttons: a click on release over it; held down, a first repeat after
// 400 ms and then one every 100 ms while the cursor stays on it. While it is held the repeat
// timer runs on even when the cursor is off the button, which then only does not step.
class TSpinButton : public QWidget {
 public:
  TSpinButton(QWidget* parent, bool up, std::function<void()> onStep);

  void SetRepeatIntervals(std::chrono::milliseconds first, std::chrono::milliseconds then);
  // Active while the button is held; its interval is the wait for the next repeat.
  const QTimer& RepeatTimer() const { return *repeat_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Repeat();

  bool up_;
  bool pressed_ = false;
  bool cursorOn_ = false;
  std::function<void()> onStep_;
  QTimer* repeat_;
  std::chrono::milliseconds firstRepeat_{400};
  std::chrono::milliseconds nextRepeats_{100};
};

}  // namespace corvane
