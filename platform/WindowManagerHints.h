// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace corvane {

// Tells the window manager that the top-level window may be moved and closed and nothing else:
// no minimising, maximising or resizing, and a frame of a border and a title with no other button.
// On X11 these are the Motif hints that window managers read (_MOTIF_WM_HINTS), written over the
// ones Qt derives from the window's flags, which always allow resizing; elsewhere (Wayland, the
// offscreen platform) it does nothing. Creates the native window if there is none yet. Call it once
// the window's flags are final: setting them again has Qt write its own hints back.
void OfferMoveAndCloseOnly(QWidget& window);

}  // namespace corvane
