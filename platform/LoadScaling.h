// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace corvane {

class TForm;

// Fits a form made at designPpi to a screen of screenPpi. When they differ, the form's font
// height is scaled by screenPpi / designPpi, and if the height of "0" in it then differs from
// designTextHeight, every control inside the form is scaled by that ratio: left and top scaled,
// width and height to the scaled right and bottom edges, own fonts in whole points. When that
// ratio is above 1, the form's client area is scaled by it too, limited so that the form, frame
// included, fits the primary screen's available area; otherwise the form's own size is kept.
void ScaleAtLoad(TForm& form, int designPpi, int designTextHeight, int screenPpi);

}  // namespace corvane
