// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace corvane {

// The top-left corner of a frame of the given outer size centred in area; a corner that would
// stand left of or above the area's edge is moved to that edge.
QPoint CentredFrameOrigin(const QRect& area, const QSize& outer);

// The room the window manager's frame takes around a top-level window's client area (outer size
// minus client size), once it has framed the window; a null size before that, or when nothing
// frames it.
QSize FrameExtra(const QWidget& window);

// Centres a top-level window that is not shown yet, frame included, in area. Until the window
// manager has framed it, its frame is taken to add assumedExtra to the client size; when the real
// frame differs, the window is moved once more as it is first exposed, before its first paint.
// (Asking the window manager beforehand is no help: the estimate it gives may differ from the
// frame it then makes.)
void CentreFrame(QWidget& window, const QRect& area, const QSize& assumedExtra);

}  // namespace corvane
