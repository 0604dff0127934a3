// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace corvane::lab {

// sqrt(x^2 + y^2), without overflow or underflow on the way: the double root of the square taken
// in two doubles, with one Newton step, the nearest double to the true length but within 2^-50
// of a unit of a tie, from IEEE operations alone: so the same bits on every target. The C library's
// hypot is not: glibc's gives other last bits on arm64, ppc64el and s390x than on amd64, and the
// lab's readouts print every bit. An infinite part gives infinity, else NaN gives NaN.
double Hypot(double x, double y);

}  // namespace corvane::lab
