// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace corvane {

// The CPUs the calling thread may run on (its affinity mask, which a container or taskset narrows),
// at least 1; the machine's count only when the mask cannot be read.
unsigned UsableCpus();

}  // namespace corvane
