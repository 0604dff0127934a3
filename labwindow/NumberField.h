// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A field for one number of the lab's table: it takes what the number means (whole or any
// fraction) in the range the table gives, read as the runner reads its options. Typing never
// loses a key, and nothing is read until Enter or leaving the field; what the table refuses is
// refused out loud (the field marked, the reason in its tooltip and in Refused) and the field
// keeps its last good value. Nothing typed is ever read as another value.

#include <QDoubleSpinBox>
#include <QString>
#include <optional>

#include "ChoiceTable.h"

namespace corvane::labwindow {

class TNumberField : public QDoubleSpinBox {
  Q_OBJECT

 public:
  TNumberField(const lab::TNumberChoice& choice, QWidget* parent = nullptr);

  const lab::TNumberChoice& Choice() const { return *choice_; }
  // Reads another choice's number from now on (the ratio is the pond's or the fog's), in its
  // range and form; the value is kept when that choice allows it, else its default is shown.
  void SetChoice(const lab::TNumberChoice& choice);
  // Why the last typed value was refused; empty once a value is taken.
  QString Refusal() const { return refusal_; }
  bool IsRefused() const { return !refusal_.isEmpty(); }
  // Forgets a refusal, for a value shown from outside.
  void ClearRefusal() { Mark({}); }
  // Shows a dash in place of the value, for a number the chosen scenario does not read; the
  // value itself is kept.
  void SetBlank(bool blank);
  bool IsBlank() const { return blank_; }
  // For a number that may be left unchosen (the capture distance, the mice's side): the
  // range's bottom, which the choice itself refuses, shows `text` and stands for no value, and
  // the arrows and typing `text` or nothing reach it. Needs a choice whose Min is open.
  void SetUnchosenText(const QString& text);
  bool TakesUnchosen() const { return !unchosen_.isEmpty(); }
  // The value, or empty at the unchosen bottom.
  std::optional<double> Chosen() const;
  void ShowChosen(std::optional<double> v) { setValue(v ? *v : minimum()); }

  QValidator::State validate(QString& text, int& pos) const override;
  double valueFromText(const QString& text) const override;
  QString textFromValue(double value) const override;
  // Wide enough for the values a learner types, not for the range's ends (a heading takes any
  // finite number).
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  // The arrows never step onto a value the choice refuses (a radius of 0).
  void stepBy(int steps) override;

 signals:
  // A typed value was refused, with the reason as the tooltip says it.
  void Refused(const QString& why);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // Reads the typed text before the spin box does, on Enter (`entered`) or on leaving the field:
  // marks the field and says why when it is refused, so that the spin box's return to the last
  // good value is never silent.
  void Judge(bool entered);
  void Mark(const QString& why);
  QSize Resized(QSize hint) const;

  const lab::TNumberChoice* choice_;
  QString refusal_;
  QString help_;  // the tooltip while nothing is refused
  bool blank_ = false;
  QString unchosen_;  // the text of the unchosen bottom; empty where a value must be chosen
  // Whether `text`, as typed, names the unchosen bottom.
  bool NamesUnchosen(const QString& text) const;
};

}  // namespace corvane::labwindow
