// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Translations.h"

#include <QLibraryInfo>

namespace corvane::labwindow {

bool InstallTranslations(QCoreApplication& app, const QLocale& locale, QTranslator& lab,
                         QTranslator& qt) {
  // QLocale's languages are the desktop's, LANGUAGE's list first (LANGUAGE=de corvane-lab).
  const bool own = lab.load(locale, QString::fromLatin1(kTranslationName), QStringLiteral("_"),
                            QString::fromLatin1(kTranslationFolder));
  if (!own) return false;
  app.installTranslator(&lab);
  if (qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
              QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    app.installTranslator(&qt);
  }
  return true;
}

}  // namespace corvane::labwindow
