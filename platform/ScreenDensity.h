// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace corvane {

// The primary screen's logical pixels per inch now (96 when there is no screen). The form reader
// reads it once per form and hands it to scaling at load and to the image's bitmap and canvas
// font, so that they agree even when the window later moves to a screen of another density.
int ScreenPixelsPerInch();

}  // namespace corvane
