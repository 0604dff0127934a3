// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The Lab's texts in the desktop's language: its own translation, built into the program's
// resources (:/i18n), and Qt's for the dialogs Qt draws, where the system has them. English needs
// neither. The designed window loads none: it keeps its designed texts.

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace corvane::labwindow {

// The resource folder of the Lab's translations and their names' start (corvane_lab_de.qm).
inline constexpr char kTranslationFolder[] = ":/i18n";
inline constexpr char kTranslationName[] = "corvane_lab";

// Loads the Lab's translation for the first of `locale`'s languages that it has into `lab`, and
// Qt's own into `qt`, installing each that loads. False when the Lab has no translation for
// any of them (English, or a language it does not speak).
bool InstallTranslations(QCoreApplication& app, const QLocale& locale, QTranslator& lab,
                         QTranslator& qt);

}  // namespace corvane::labwindow
