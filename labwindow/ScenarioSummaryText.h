// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A scenario's summary in the window's language: the facts the runner prints in English on one
// line (TScenarioResult::Line), worded through tr().

#include <QString>

#include "Scenarios.h"

namespace corvane::labwindow {

// The summary of a result of the designed chase, the pond, the fog or the mice; a scenario that
// gives no summary as data keeps the runner's line.
QString SummaryText(const lab::TScenarioResult& result);

}  // namespace corvane::labwindow
