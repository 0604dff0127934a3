// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MnemonicClashes.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>

namespace corvane::labwindow::testing {
namespace {

// Adds what `text` claims to the scope, and a line to `clashes` when another took it first.
void Claim(QMap<QKeySequence, QString>& scope, const QString& text, const QString& scopeName,
           QStringList& clashes) {
  const QKeySequence key = MnemonicOf(text);
  // Plain texts and separators have no mnemonic; without this return they would all clash under
  // the empty sequence.
  if (key.isEmpty()) return;
  if (scope.contains(key)) {
    // One arg() call fills all four places in a single pass, so a "%1" inside a label's text stays
    // as it is.
    clashes << QStringLiteral("%1: %2 claimed by \"%3\" and \"%4\"")
                   .arg(scopeName, key.toString(), scope.value(key), text);
  }
  // This replaces the earlier holder: with A, B and C on one letter, the lines name A and B, then
  // B and C.
  scope.insert(key, text);
}

}  // namespace

QKeySequence MnemonicOf(const QString& text) {
  return QKeySequence::mnemonic(text);
}

QStringList MnemonicClashes(TLabWindow& window) {
  QStringList clashes;
  QMap<QKeySequence, QString> windowScope;
  for (QAction* menu : window.menuBar()->actions()) {
    Claim(windowScope, menu->text(), QStringLiteral("the window"), clashes);
  }
  // Qt gives a label's mnemonic to its buddy, so a label without one claims nothing.
  for (QLabel* label : window.findChildren<QLabel*>()) {
    if (label->buddy() != nullptr) {
      Claim(windowScope, label->text(), QStringLiteral("the window"), clashes);
    }
  }
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    Claim(windowScope, button->text(), QStringLiteral("the window"), clashes);
  }
  for (QGroupBox* group : window.findChildren<QGroupBox*>()) {
    Claim(windowScope, group->title(), QStringLiteral("the window"), clashes);
  }
  for (QMenu* menu : window.findChildren<QMenu*>()) {
    // A fresh scope per menu, submenus included, lets two menus use the same letter, or an item
    // share one with the window.
    QMap<QKeySequence, QString> menuScope;
    for (QAction* item : menu->actions()) {
      Claim(menuScope, item->text(), menu->title(), clashes);
    }
  }
  return clashes;
}

}  // namespace corvane::labwindow::testing
