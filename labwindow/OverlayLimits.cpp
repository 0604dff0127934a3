// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OverlayLimits.h"

#include <QObject>

#include "ChoiceTable.h"

namespace corvane::labwindow {

// Gives the reasons, in words for the user, why the present choices rule out the region, the map
// or the Apollonius circle. A text left empty means no limit was found here.
TOverlayLimits OverlayLimitsOf(const TChoices& c) {
  TOverlayLimits l;
  // One filled list is enough, and this case wins over the strategy's.
  if (!c.Dogs.empty() || !c.Rabbits.empty()) {
    l.Region = QObject::tr("A chase of several dogs and rabbits has no capture region.");
    l.Map = QObject::tr(
        "The Lab maps one dog and one rabbit; the map of several is the runner's "
        "(corvane-chase --map with --dogs and --rabbits).");
    l.Apollonius = QObject::tr("The Apollonius circle is drawn for one dog and one rabbit.");
  } else if (c.Strategy != lab::TRabbitStrategy::Path && lab::EntryOf(c.Scenario).LabChase) {
    // Apollonius stays empty here: a fleeing rabbit limits only the region and the map.
    l.Region = QObject::tr("The capture region is for a rabbit on a path, not one that flees.");
    l.Map = QObject::tr(
        "The outcome map is made for a rabbit on a path; a rabbit that flees is run from one "
        "start, as corvane-chase --strategy runs it.");
  }
  return l;
}

}  // namespace corvane::labwindow
