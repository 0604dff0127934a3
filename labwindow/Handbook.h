// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The Lab's handbook: HTML pages in the program's resources (labwindow/handbook/), shown in a
// browser window of their own. A page's "try it" links name set-up files in the same resources;
// following one hands the file to the Lab, which opens it as File > Open does.

#include <QLocale>
#include <QPointer>
#include <QStringList>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>
#include <functional>

namespace corvane::labwindow {

// The resource folder of the handbook's pages in each language, and of the lessons' set-ups.
inline constexpr char kHandbookRoot[] = ":/handbook";
inline constexpr char kHandbookSetups[] = ":/handbook/setups";

// The language folder the handbook is read from for `locale`: its language's own, if the
// handbook has pages in it, else English.
QString HandbookLanguage(const QLocale& locale);
// The handbook's first page, in the language HandbookLanguage gives.
QUrl HandbookHome(const QLocale& locale);
// Every page of one language, as qrc: addresses, in name order; the lessons are the pages whose
// names start with "lesson-".
QList<QUrl> HandbookPages(const QString& language);
bool IsLesson(const QUrl& page);
// The resource file a link of a page leads to (its fragment dropped), or empty when the link
// leaves the resources (a web address).
QString LinkedResource(const QUrl& page, const QString& href);
// The hrefs of a page's links, as written.
QStringList PageLinks(const QString& html);
// True for a link to a set-up file, which the Lab opens rather than the browser shows.
bool IsTryIt(const QString& resource);
// True for a link to a solved game's set-up (GameSetup.h), which the Lab's games window opens.
bool IsGameTryIt(const QString& resource);

class THandbook : public QWidget {
  Q_OBJECT

 public:
  // `open` is handed the resource path of a try-it link's set-up file, a chase's or a game's.
  THandbook(std::function<void(const QString& setupFile)> open, const QLocale& locale,
            QWidget* parent = nullptr);

  // Shows `page` (a qrc: address), as a link to it does.
  void Show(const QUrl& page);
  // Follows a link of the page shown, as a click on it does.
  void Follow(const QUrl& link);

  QTextBrowser* Browser;

 private:
  std::function<void(const QString&)> open_;
  QUrl home_;
};

}  // namespace corvane::labwindow
