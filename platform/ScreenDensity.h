// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace corvane {

// The primary screen's logical pixels per inch, read once for the life of the program (96 when
// there is no screen). Scaling at load, the canvas font and the image's bitmap all use this one
// figure, so that they agree even when the window later moves to a screen of another density.
int ScreenPixelsPerInch();

}  // namespace corvane
