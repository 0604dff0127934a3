// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NumberField.h"

#include <QCoreApplication>

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QSignalBlocker>
#include <algorithm>

namespace corvane::labwindow {
namespace {

// The dash a blank field shows.
const QString kBlank = QStringLiteral("\u2014");
// Decimals a fractional field keeps: every figure of a typed double up to 1e-15.
constexpr int kFractionDecimals = 15;

std::string Typed(const QString& text, const QString& prefix, const QString& suffix) {
  QString t = text;
  if (!suffix.isEmpty() && t.endsWith(suffix)) t.chop(suffix.size());
  if (!prefix.isEmpty() && t.startsWith(prefix)) t.remove(0, prefix.size());
  return t.trimmed().toStdString();
}

}  // namespace

TNumberField::TNumberField(const lab::TNumberChoice& choice, QWidget* parent)
    : QDoubleSpinBox(parent), choice_(&choice) {
  SetChoice(choice);
  // A value is read only when it is complete: Enter, or leaving the field. Read at each key,
  // "90" would be taken as 9 on the way.
  setKeyboardTracking(false);
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
  setAccelerated(false);
  setValue(choice.Default);
  connect(this, &QDoubleSpinBox::valueChanged, this, [this] { Mark({}); });
}

void TNumberField::SetChoice(const lab::TNumberChoice& choice) {
  choice_ = &choice;
  const double kept = value();
  setDecimals(choice.Form == lab::TNumberForm::Whole ? 0 : kFractionDecimals);
  setRange(choice.Min, choice.Max);
  if (!blank_) {
    setSuffix(
        QCoreApplication::translate("corvane::lab::ChoiceTable", std::string(choice.Unit).c_str()));
  }
  setValue(lab::Allows(choice, kept) ? kept : choice.Default);
}

// Qt sizes a spin box by the text of its range's ends, cut to 18 characters; this sizes it by
// those ends cut to the width of a typical value instead.
QSize TNumberField::sizeHint() const {
  return Resized(QDoubleSpinBox::sizeHint());
}
QSize TNumberField::minimumSizeHint() const {
  return Resized(QDoubleSpinBox::minimumSizeHint());
}

QSize TNumberField::Resized(QSize hint) const {
  const QFontMetrics fm = fontMetrics();
  const QString fixed = prefix() + suffix() + u' ';
  const auto widthOf = [&](QString text, qsizetype most) {
    text.truncate(most);
    return fm.horizontalAdvance(text + fixed);
  };
  const int qts =
      std::max(widthOf(textFromValue(minimum()), 18), widthOf(textFromValue(maximum()), 18));
  // A whole number as long as the ends, a fraction as "-8888.88".
  const int ours = choice_->Form == lab::TNumberForm::Whole
                       ? qts
                       : std::min(qts, widthOf(QStringLiteral("-8888.88"), 18));
  hint.setWidth(hint.width() - qts + ours);
  return hint;
}

void TNumberField::stepBy(int steps) {
  const double next = value() + steps * singleStep();
  if (lab::Allows(*choice_, next)) {
    setValue(next);
  } else if (!unchosen_.isEmpty() && next <= minimum()) {
    setValue(minimum());
  }
  selectAll();
}

void TNumberField::SetUnchosenText(const QString& text) {
  unchosen_ = text;
  if (!blank_) setSpecialValueText(text);
}

std::optional<double> TNumberField::Chosen() const {
  if (!unchosen_.isEmpty() && value() <= minimum()) return std::nullopt;
  return value();
}

bool TNumberField::NamesUnchosen(const QString& text) const {
  if (unchosen_.isEmpty()) return false;
  const QString typed = QString::fromStdString(Typed(text, prefix(), suffix()));
  return typed.isEmpty() || typed == unchosen_.trimmed();
}

void TNumberField::SetBlank(bool blank) {
  if (blank == blank_) return;
  blank_ = blank;
  // A dash alone, without the unit of a value.
  const std::string_view unit = blank ? std::string_view() : choice_->Unit;
  setSuffix(QString::fromUtf8(unit.data(), qsizetype(unit.size())));
  // The unchosen bottom's words would stand in for the dash.
  if (!unchosen_.isEmpty()) setSpecialValueText(blank ? QString() : unchosen_);
  const bool unchosen = !blank && !unchosen_.isEmpty() && value() <= minimum();
  lineEdit()->setText(unchosen ? unchosen_ : textFromValue(value()) + suffix());
}

QValidator::State TNumberField::validate(QString& text, int& pos) const {
  (void)pos;
  if (NamesUnchosen(text)) return QValidator::Acceptable;
  // Never Invalid: every key stays in the field, and what is not yet a good value waits for
  // Enter, where Judge says why it is refused.
  return lab::ReadNumber(*choice_, Typed(text, prefix(), suffix())).Value
             ? QValidator::Acceptable
             : QValidator::Intermediate;
}

double TNumberField::valueFromText(const QString& text) const {
  if (NamesUnchosen(text)) return minimum();
  return lab::ReadNumber(*choice_, Typed(text, prefix(), suffix())).Value.value_or(value());
}

QString TNumberField::textFromValue(double value) const {
  if (blank_) return kBlank;
  return QString::number(value, 'g', 15).replace(QStringLiteral("e+"), QStringLiteral("e"));
}

void TNumberField::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) Judge(true);
  QDoubleSpinBox::keyPressEvent(event);
}

void TNumberField::focusOutEvent(QFocusEvent* event) {
  Judge(false);
  QDoubleSpinBox::focusOutEvent(event);
}

void TNumberField::Judge(bool entered) {
  const QString text = lineEdit()->text();
  // Left with nothing typed since the value was shown: nothing to read, and a refusal stays
  // marked until a value is entered.
  const QString shown = Chosen() ? prefix() + textFromValue(value()) + suffix() : unchosen_;
  if (!entered && text == shown) return;
  if (NamesUnchosen(text)) {
    Mark({});
    setValue(minimum());
    return;
  }
  const std::string typed = Typed(text, prefix(), suffix());
  const lab::TNumberRead read = lab::ReadNumber(*choice_, typed);
  if (!read.Value) {
    const QString range = QString::fromStdString(lab::RangeText(*choice_));
    Mark(QString::fromStdString(read.Why) +
         (choice_->Form == lab::TNumberForm::Whole ? tr("; it takes a whole number ")
                                                   : tr("; it takes a number ")) +
         range);
    emit Refused(refusal_);
    return;  // the spin box goes back to the last good value
  }
  const double before = value();
  double kept = 0;
  {
    const QSignalBlocker quiet(this);
    setValue(*read.Value);
    kept = value();
    setValue(before);
  }
  if (kept != *read.Value) {
    // Finer than the field keeps: taken as typed or not at all.
    Mark(tr("'%1' has more figures than the field keeps").arg(QString::fromStdString(typed)));
    emit Refused(refusal_);
    return;
  }
  Mark({});
  setValue(*read.Value);
}

void TNumberField::Mark(const QString& why) {
  if (why == refusal_) return;
  if (refusal_.isEmpty()) help_ = toolTip();
  refusal_ = why;
  setToolTip(why.isEmpty() ? help_ : why);
  setProperty("refused", !why.isEmpty());
  QPalette p = palette();
  p.setColor(QPalette::Base,
             why.isEmpty() ? QPalette().color(QPalette::Base) : QColor(255, 214, 214));
  setPalette(p);
}

}  // namespace corvane::labwindow
