// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <string>

namespace corvane::bench {

// What the runner's PNG could give back: an image as a PNG file, byte for byte as Qt's PNG writer
// makes it with libpng's defaults, with the lines filtered on several threads. For an RGB32
// image, the runner's, it writes the file itself: the signature, IHDR (8-bit RGB, no
// interlace), pHYs (the image's dots per metre, when it has them), IDAT chunks of 8192 bytes and a
// last shorter one, IEND. Each line's filter is chosen as libpng chooses it: the least sum of the
// filtered bytes, each taken as a signed byte's size, the first of None, Sub, Up, Average and Paeth
// on a tie, the line above the first taken as zeros. The lines are filtered on up to `threads`
// threads (on fewer, down to this one, when no more can be started); zlib's deflate (level 6,
// Z_FILTERED, a 32 KiB window, as libpng sets it) then runs once over them all, which is what keeps
// the bytes the same. Any other image goes to Qt's writer. The map phases benchmark checks its
// bytes against Qt's writer's for the runner's map at every run.
std::string ThreadedPng(const QImage& image, int threads);

}  // namespace corvane::bench
