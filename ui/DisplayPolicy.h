// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace corvane {

// How the program wants Qt to scale and paint, set in the environment before the application
// object exists; a setting the environment already makes is left to it.
// - No high-DPI scaling of Qt's own: one layout pixel is one screen pixel, and the layout is
//   scaled at load to the screen's pixels per inch instead.
// - On X11 no shared-memory image transfer: a chase step repaints a few small patches, and
//   sending them as plain images costs less than the handshake Qt would wait on for each.
inline void SetDisplayPolicy() {
  if (qEnvironmentVariableIsEmpty("QT_ENABLE_HIGHDPI_SCALING")) {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  }
  if (qEnvironmentVariableIsEmpty("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
}

}  // namespace corvane
