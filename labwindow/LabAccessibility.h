// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace corvane::labwindow {

// Makes Qt describe the Lab's own widgets to assistive technology as the Lab means them: the live
// texts with their words through a Text interface, the field as a canvas, the spin boxes with
// their real single step, the toolbar's separators as separators. The factory is installed with
// the first call, once for the program's life; a window calls it before it builds its widgets,
// since Qt keeps the description it made first of each widget.
void UseLabAccessibility();

}  // namespace corvane::labwindow
