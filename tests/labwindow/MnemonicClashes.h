// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The walk over what the keyboard can reach at once in the Lab: the menu bar's menus, the
// choices' labels, the buttons and the group boxes share the window; each menu's items share the
// open menu. Shared by the English test and the one for every language the Lab speaks, since a
// translation picks its own letters.

#pragma once

#include <QKeySequence>
#include <QString>
#include <QStringList>

#include "LabWindow.h"

namespace corvane::labwindow::testing {

// The Alt+letter `text` claims ("&File" claims Alt+F), or an empty sequence.
QKeySequence MnemonicOf(const QString& text);

// One line for every Alt+letter that two things within reach claim, naming both.
QStringList MnemonicClashes(TLabWindow& window);

}  // namespace corvane::labwindow::testing
