// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>

namespace corvane {

// Makes Qt describe every widget of kind TWidget to assistive technology by a TInterface made
// from it. The factory is installed with the first call, once for the program's life.
template <typename TWidget, typename TInterface>
void UseAccessibleInterface() {
  static const bool installed = [] {
    QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
      auto* widget = dynamic_cast<TWidget*>(object);
      return widget != nullptr ? new TInterface(widget) : nullptr;
    });
    return true;
  }();
  (void)installed;
}

}  // namespace corvane
