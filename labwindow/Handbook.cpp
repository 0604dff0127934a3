// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Handbook.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <utility>

namespace corvane::labwindow {

namespace {

// Finds the handbook's pages among the program's resources and shows them in a window with Back
// and Contents buttons. The locale picks a language folder, and that folder's index page becomes
// the window's home. Two path forms are in use: file checks and set-up tests take ":/..." paths,
// while the browser takes qrc: addresses, and a pair of helpers converts between them. A clicked
// link is resolved against the page shown, then goes either to the callback given at construction
// or back into the browser.
QString Root() {
  return QString::fromLatin1(kHandbookRoot);
}

QUrl ResourceUrl(const QString& path) {
  // ":/handbook/en/index.html" -> qrc:/handbook/en/index.html
  QUrl url;
  url.setScheme(QStringLiteral("qrc"));
  url.setPath(path.mid(1));
  return url;
}

QString ResourcePath(const QUrl& url) {
  return QLatin1Char(':') + url.path();
}

}  // namespace

// Tries the locale's languages in their order of preference; the first whose folder holds an
// index.html wins. The "en" fallback is returned without that check.
QString HandbookLanguage(const QLocale& locale) {
  for (const QString& name : locale.uiLanguages()) {
    // "de-CH" -> "de"
    QString language = name.section(QLatin1Char('-'), 0, 0).toLower();
    if (QFileInfo::exists(Root() + QLatin1Char('/') + language + QStringLiteral("/index.html"))) {
      return language;
    }
  }
  return QStringLiteral("en");
}

QUrl HandbookHome(const QLocale& locale) {
  return ResourceUrl(Root() + QLatin1Char('/') + HandbookLanguage(locale) +
                     QStringLiteral("/index.html"));
}

QList<QUrl> HandbookPages(const QString& language) {
  const QDir dir(Root() + QLatin1Char('/') + language);
  QList<QUrl> pages;
  for (const QString& name : dir.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
    pages << ResourceUrl(dir.filePath(name));
  }
  return pages;
}

bool IsLesson(const QUrl& page) {
  return QFileInfo(page.path()).fileName().startsWith(QStringLiteral("lesson-"));
}

// Resolves a relative href against the page first: "../setups/a.game" on
// qrc:/handbook/en/lesson-1.html gives ":/handbook/setups/a.game". A bare "#part" gives the page's
// own file.
QString LinkedResource(const QUrl& page, const QString& href) {
  const QUrl target = page.resolved(QUrl(href));
  if (target.scheme() != QStringLiteral("qrc")) return {};
  return ResourcePath(target.adjusted(QUrl::RemoveFragment));
}

QStringList PageLinks(const QString& html) {
  // Matches only hrefs in double quotes, and [^>]* keeps the search inside one tag.
  static const QRegularExpression href(QStringLiteral("<a\\s[^>]*href=\"([^\"]*)\""),
                                       QRegularExpression::CaseInsensitiveOption);
  QStringList links;
  for (auto it = href.globalMatch(html); it.hasNext();) links << it.next().captured(1);
  return links;
}

bool IsTryIt(const QString& resource) {
  // The added slash keeps out a sibling folder whose name merely starts with the same letters.
  return resource.startsWith(QString::fromLatin1(kHandbookSetups) + QLatin1Char('/')) &&
         resource.endsWith(QStringLiteral(".corvane"));
}

bool IsGameTryIt(const QString& resource) {
  return resource.startsWith(QString::fromLatin1(kHandbookSetups) + QLatin1Char('/')) &&
         resource.endsWith(QStringLiteral(".game"));
}

// `open` must hold a callable, since Follow calls it without a check. Qt::Window keeps this a
// separate window even when it has a parent.
THandbook::THandbook(std::function<void(const QString&)> open, const QLocale& locale,
                     QWidget* parent)
    : QWidget(parent, Qt::Window), open_(std::move(open)), home_(HandbookHome(locale)) {
  setWindowTitle(tr("Corvane Lab Handbook"));
  setObjectName(QStringLiteral("handbook"));
  Browser = new QTextBrowser(this);
  Browser->setAccessibleName(tr("Handbook page"));
  // Every link comes to Follow: a try-it link opens its set-up in the Lab, a web address the
  // desktop's browser, any other the page it names.
  Browser->setOpenLinks(false);
  Browser->setOpenExternalLinks(false);
  connect(Browser, &QTextBrowser::anchorClicked, this, &THandbook::Follow);

  auto* back = new QPushButton(tr("&Back"), this);
  auto* home = new QPushButton(tr("&Contents"), this);
  // Nothing has been visited yet; from here on backwardAvailable switches the button.
  back->setEnabled(false);
  connect(back, &QPushButton::clicked, Browser, &QTextBrowser::backward);
  connect(home, &QPushButton::clicked, this, [this] { Show(home_); });
  connect(Browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(back);
  buttons->addWidget(home);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(Browser);
  resize(640, 560);
  Show(home_);
}

void THandbook::Show(const QUrl& page) {
  Browser->setSource(page);
}

void THandbook::Follow(const QUrl& link) {
  const QString resource = LinkedResource(Browser->source(), link.toString());
  if (resource.isEmpty()) return;  // the handbook keeps to its own pages
  if (IsTryIt(resource) || IsGameTryIt(resource)) {
    open_(resource);
    return;
  }
  // Resolved again from the link itself because `resource` has lost its fragment, which the
  // browser needs to scroll to the named part.
  const QUrl target = Browser->source().resolved(link);
  Browser->setSource(target);
}

}  // namespace corvane::labwindow
