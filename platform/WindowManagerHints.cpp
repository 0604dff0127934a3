// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowManagerHints.h"

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <QWidget>

// After Qt's headers: Xlib's macros (None, Bool, Status) would break them.
#include <X11/Xlib.h>

namespace corvane {
namespace {

// The Motif hints' layout: flags saying which fields count, then functions, decorations, input
// mode and status, each a 32-bit item.
constexpr long kHintFunctions = 1L << 0;
constexpr long kHintDecorations = 1L << 1;
constexpr long kFunctionMove = 1L << 2;
constexpr long kFunctionClose = 1L << 5;
constexpr long kDecorationBorder = 1L << 1;
constexpr long kDecorationTitle = 1L << 3;

}  // namespace

void OfferMoveAndCloseOnly(QWidget& window) {
#if QT_CONFIG(xcb)
  auto* x11 =
      qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  Display* display = x11 != nullptr ? x11->display() : nullptr;
  if (display == nullptr) return;
  const auto native = static_cast<::Window>(window.winId());
  const Atom hints = XInternAtom(display, "_MOTIF_WM_HINTS", False);
  long values[5] = {kHintFunctions | kHintDecorations, kFunctionMove | kFunctionClose,
                    kDecorationBorder | kDecorationTitle, 0, 0};
  XChangeProperty(display, native, hints, hints, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(values), 5);
  XFlush(display);
#else
  static_cast<void>(window);
#endif
}

}  // namespace corvane
