// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the screenshots a software centre and the home page show, from the Lab itself on Qt's
// offscreen platform: the Lab half-way through a lesson's chase, and the lesson's page in the
// handbook, each as PNG under the names the AppStream data gives them. The Lab speaks the
// desktop's language (LANGUAGE=de), as the program does, and its handbook too.
// Usage: corvane_lab_screenshots LAB.png LESSON.png SETUP PAGE
//   PAGE is the lesson's file name in the handbook's folder of the language (lesson-pond.html).

#include <QApplication>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QUrl>
#include <cstdio>

#include "Handbook.h"
#include "LabWindow.h"
#include "Translations.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 5) {
    std::fputs("usage: corvane_lab_screenshots LAB.png LESSON.png SETUP PAGE\n", stderr);
    return 2;
  }
  QTranslator labTexts;
  QTranslator qtTexts;
  corvane::labwindow::InstallTranslations(app, QLocale(), labTexts, qtTexts);
  const QString labShot = QString::fromLocal8Bit(argv[1]);
  const QString lessonShot = QString::fromLocal8Bit(argv[2]);
  // Settings of its own: the shots never show the choices of whoever builds.
  QTemporaryDir dir;
  if (!dir.isValid()) return 1;
  QSettings settings(dir.filePath(QStringLiteral("lab.ini")), QSettings::IniFormat);
  corvane::labwindow::TLabServices services = corvane::labwindow::DesktopServices();
  bool failed = false;
  services.ShowError = [&failed](QWidget*, const QString&, const QString& text) {
    std::fprintf(stderr, "corvane_lab_screenshots: %s\n", qPrintable(text));
    failed = true;
  };
  corvane::labwindow::TLabWindow window(settings, services);
  window.resize(1280, 720);
  window.show();
  if (!window.OpenSetup(QString::fromLocal8Bit(argv[3])) || failed) return 1;
  window.Timeline->setValue(window.Timeline->maximum() / 2);
  QApplication::processEvents();
  if (!window.grab().save(labShot)) {
    std::fprintf(stderr, "corvane_lab_screenshots: cannot write %s\n", argv[1]);
    return 1;
  }
  window.HelpAction->trigger();
  corvane::labwindow::THandbook* handbook = window.Handbook();
  if (handbook == nullptr) return 1;
  handbook->Show(
      corvane::labwindow::HandbookHome(QLocale()).resolved(QUrl(QString::fromLocal8Bit(argv[4]))));
  QApplication::processEvents();
  if (!handbook->grab().save(lessonShot)) {
    std::fprintf(stderr, "corvane_lab_screenshots: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
