// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QLabel>
#include <functional>

namespace corvane::labwindow {

// A label whose words change while the user listens: a reading (the step, the readout) or an
// alert (the outcome). A screen reader finds it by its accessible name, reads its present words
// through a Text interface and is told each time they change; an alert is announced each time
// it is raised (Qt tells of the showing itself). The words are set through SetText or Raise only,
// never QLabel::setText, so that no change goes untold.
class TLiveText : public QLabel {
  Q_OBJECT

 public:
  enum class TKind {
    // Read when the user comes to it; not in the Tab chain (the step counter).
    Label,
    // In the Tab chain, read-only, its words selectable by keyboard and mouse (the readout).
    Reading,
    // Hidden until raised; announced as an alert each time it is raised (the outcome).
    Alert,
  };

  // Tells assistive technology of an event; Qt's bridge (QAccessible::updateAccessibility) when
  // it is the desktop's.
  using TTell = std::function<void(QAccessibleEvent& event)>;

  TLiveText(TKind kind, const QString& name, TTell tell, QWidget* parent = nullptr);

  TKind Kind() const { return kind_; }

  // Shows `text` and tells a screen reader of the change (nothing when the words are the same).
  void SetText(const QString& text);
  // Shows the alert with `text` and announces it, even when it says what it said last.
  void Raise(const QString& text);

 private:
  // Hands the event on; without a teller nobody listens.
  void Tell(QAccessibleEvent& event);

  TKind kind_;
  TTell tell_;
};

}  // namespace corvane::labwindow
