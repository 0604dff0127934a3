// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The lab's choices as the window names them to the learner: the titles of the lab's table in
// the window's language, the same words its lists show (never the options' spellings, which are
// for files and the runner).

#include <QString>

#include "ChoiceTable.h"

namespace corvane::labwindow {

QString LawTitle(lab::TPursuitLaw law);
QString PathTitle(lab::TRabbitPath path);
QString RoundingTitle(lab::TStepRounding rounding);

}  // namespace corvane::labwindow
