// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChoiceTitles.h"

#include <QCoreApplication>
#include <string>

namespace corvane::labwindow {
namespace {

// The context the table's titles are marked for translation in.
QString Translated(std::string_view title) {
  return QCoreApplication::translate("corvane::lab::ChoiceTable", std::string(title).c_str());
}

}  // namespace

QString LawTitle(lab::TPursuitLaw law) {
  return Translated(lab::EntryOf(law).Title);
}

QString PathTitle(lab::TRabbitPath path) {
  return Translated(lab::EntryOf(path).Title);
}

QString RoundingTitle(lab::TStepRounding rounding) {
  return Translated(lab::EntryOf(rounding).Title);
}

}  // namespace corvane::labwindow
