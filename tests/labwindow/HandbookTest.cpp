// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The handbook: Help > Handbook (F1) opens it; every lesson's try-it links open their set-up in
// the Lab, which then plays; every link of every page leads to a page or set-up of the
// resources; and the lessons together cover every scenario and every law. The lessons are read
// from the program's resources, so a lesson added there is tested without being named here.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "GameSetup.h"
#include "Handbook.h"
#include "LabWindowFixture.h"
#include "NamedCase.h"
#include "SetupChoices.h"
#include "SetupFile.h"

namespace corvane::labwindow {
namespace {

using corvane::testing::ByName;
using corvane::testing::TNamedCase;
using testing::LabWindowFixture;

QString ReadAll(const QString& file) {
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(in.readAll());
}

QString PathOf(const QUrl& page) {
  return QLatin1Char(':') + page.path();
}

// The languages the handbook has pages in: its folders but the set-ups'.
QStringList Languages() {
  QStringList out;
  const QString setups = QFileInfo(QString::fromLatin1(kHandbookSetups)).fileName();
  for (const QString& d : QDir(QString::fromLatin1(kHandbookRoot)).entryList(QDir::Dirs)) {
    if (d != setups) out << d;
  }
  return out;
}

// The set-up files a page's try-it links open, as resource paths.
QStringList TryIts(const QUrl& page) {
  QStringList out;
  for (const QString& href : PageLinks(ReadAll(PathOf(page)))) {
    const QString resource = LinkedResource(page, href);
    if (IsTryIt(resource)) out << resource;
  }
  return out;
}

// The solved games' set-ups a page's try-it links open.
QStringList GameTryIts(const QUrl& page) {
  QStringList out;
  for (const QString& href : PageLinks(ReadAll(PathOf(page)))) {
    const QString resource = LinkedResource(page, href);
    if (IsGameTryIt(resource)) out << resource;
  }
  return out;
}

lab::TSetup SetupIn(const QString& resource) {
  const QByteArray text = ReadAll(resource).toUtf8();
  const lab::TSetupRead read = lab::ReadSetup(std::string_view(text.constData(), text.size()));
  EXPECT_TRUE(read.Setup.has_value()) << resource.toStdString() << ": " << read.Error.Message();
  return read.Setup.value_or(lab::TSetup{});
}

struct TLessonRow : TNamedCase {
  QUrl Page;
};

// Every lesson of every language, as the resources hold them.
std::vector<TLessonRow> Lessons() {
  std::vector<TLessonRow> rows;
  for (const QString& language : Languages()) {
    for (const QUrl& page : HandbookPages(language)) {
      if (!IsLesson(page)) continue;
      rows.push_back({{(language + QLatin1Char(' ') + QFileInfo(page.path()).completeBaseName())
                           .toStdString()},
                      page});
    }
  }
  return rows;
}

class LessonTest : public LabWindowFixture, public ::testing::WithParamInterface<TLessonRow> {};

TEST_P(LessonTest, EveryTryItLinkOpensItsSetUpAndPlays) {
  const QUrl page = GetParam().Page;
  const QStringList setups = TryIts(page);
  const QStringList games = GameTryIts(page);
  ASSERT_FALSE(setups.isEmpty() && games.isEmpty()) << "a lesson without a try-it link";

  // Help > Handbook, as F1 opens it.
  window_->HelpAction->trigger();
  THandbook* handbook = window_->Handbook();
  ASSERT_NE(handbook, nullptr);
  EXPECT_TRUE(handbook->isVisible());
  handbook->Show(page);
  ASSERT_EQ(handbook->Browser->source(), page);

  for (const QString& setup : setups) {
    SCOPED_TRACE(setup.toStdString());
    const lab::TSetup wanted = SetupIn(setup);
    // Another chase first, so that a link that opens nothing is seen to leave it.
    const lab::TScenario other =
        wanted.Scenario == lab::TScenario::Mice ? lab::TScenario::Designed : lab::TScenario::Mice;
    for (QAction* a : window_->ScenarioActions->actions()) {
      if (a->data().toString() == QString::fromUtf8(lab::ScenarioName(other).data())) a->trigger();
    }
    ASSERT_EQ(window_->Choices().Scenario, other);

    // The link as the page writes it, followed as a click follows it.
    const QString relative = QFileInfo(page.path()).dir().relativeFilePath(setup.mid(1));
    handbook->Follow(QUrl(relative));
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(SetupOf(window_->Choices()), SetupOf(ChoicesOf(wanted)));
    // The handbook stays on its page: the set-up opened in the Lab, not in the browser.
    EXPECT_EQ(handbook->Browser->source(), page);
    EXPECT_EQ(window_->CurrentStep(), 0);

    window_->PlayAction->trigger();
    EXPECT_TRUE(window_->Playing());
    QTRY_VERIFY_WITH_TIMEOUT(window_->CurrentStep() >= 3, 10000);
    window_->PlayAction->trigger();
    EXPECT_FALSE(window_->Playing());
  }
  // A game's set-up opens the games' window with its game, solved and ready to play.
  for (const QString& setup : games) {
    SCOPED_TRACE(setup.toStdString());
    QString why;
    const std::optional<TGameSetup> wanted = ReadGameSetup(ReadAll(setup), &why);
    ASSERT_TRUE(wanted.has_value()) << why.toStdString();
    const QString relative = QFileInfo(page.path()).dir().relativeFilePath(setup.mid(1));
    handbook->Follow(QUrl(relative));
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(handbook->Browser->source(), page);
    TGamesWindow* window = window_->Games();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Setup(), *wanted);
    ASSERT_TRUE(QTest::qWaitFor([window] { return !window->Solving() && window->Game(); }, 60000));
    window->StepAction->trigger();
    EXPECT_EQ(window->Game()->Turns(), 1);
  }
  // A lesson's set-up comes from the resources, where the file dialogs cannot follow it.
  EXPECT_TRUE(window_->RecentSetups().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Handbook, LessonTest, ::testing::ValuesIn(Lessons()), ByName());

TEST(HandbookLinks, EveryLinkOfEveryPageResolves) {
  const QStringList languages = Languages();
  ASSERT_TRUE(languages.contains(QStringLiteral("en")));
  for (const QString& language : languages) {
    const QList<QUrl> pages = HandbookPages(language);
    ASSERT_FALSE(pages.isEmpty()) << language.toStdString();
    for (const QUrl& page : pages) {
      const QString html = ReadAll(PathOf(page));
      ASSERT_FALSE(html.isEmpty()) << page.toString().toStdString();
      const QStringList links = PageLinks(html);
      // The contents at least: a page a reader cannot leave is a fault of its own.
      EXPECT_FALSE(links.isEmpty()) << page.toString().toStdString();
      for (const QString& href : links) {
        SCOPED_TRACE(page.toString().toStdString() + " -> " + href.toStdString());
        const QString resource = LinkedResource(page, href);
        ASSERT_FALSE(resource.isEmpty()) << "a link out of the handbook";
        EXPECT_TRUE(QFileInfo(resource).isFile());
        const QString fragment = page.resolved(QUrl(href)).fragment();
        if (!fragment.isEmpty()) {
          EXPECT_TRUE(ReadAll(resource).contains(QStringLiteral("id=\"%1\"").arg(fragment)));
        }
        if (IsTryIt(resource)) SetupIn(resource);
        if (IsGameTryIt(resource)) {
          QString why;
          EXPECT_TRUE(ReadGameSetup(ReadAll(resource), &why).has_value()) << why.toStdString();
        }
      }
    }
  }
}

TEST(HandbookLinks, EveryPageIsReachableFromTheContents) {
  for (const QString& language : Languages()) {
    const QList<QUrl> pages = HandbookPages(language);
    std::set<QString> reached{PathOf(pages.front().resolved(QUrl(QStringLiteral("index.html"))))};
    std::vector<QString> todo(reached.begin(), reached.end());
    while (!todo.empty()) {
      const QString at = todo.back();
      todo.pop_back();
      QUrl url;
      url.setScheme(QStringLiteral("qrc"));
      url.setPath(at.mid(1));
      for (const QString& href : PageLinks(ReadAll(at))) {
        const QString to = LinkedResource(url, href);
        if (to.endsWith(QStringLiteral(".html")) && reached.insert(to).second) todo.push_back(to);
      }
    }
    for (const QUrl& page : pages) {
      EXPECT_TRUE(reached.count(PathOf(page)) == 1)
          << page.toString().toStdString() << " is not reached from the contents";
    }
  }
}

TEST(HandbookLessons, CoverEveryScenarioAndEveryLaw) {
  std::set<lab::TScenario> scenarios;
  std::set<lab::TPursuitLaw> laws;
  for (const TLessonRow& lesson : Lessons()) {
    for (const QString& setup : TryIts(lesson.Page)) {
      const lab::TSetup s = SetupIn(setup);
      scenarios.insert(s.Scenario);
      if (s.Scenario == lab::TScenario::Designed) laws.insert(s.Settings.Law);
    }
  }
  for (lab::TScenario s : lab::AllScenarios()) {
    EXPECT_EQ(scenarios.count(s), 1u) << "no lesson for " << lab::ScenarioName(s);
  }
  for (lab::TPursuitLaw l : lab::AllLaws()) {
    EXPECT_EQ(laws.count(l), 1u) << "no lesson for " << lab::LawName(l);
  }
}

TEST(HandbookLanguage, FallsBackToEnglishWhereTheHandbookHasNoPages) {
  EXPECT_EQ(HandbookLanguage(QLocale(QLocale::Japanese)), QStringLiteral("en"));
  EXPECT_EQ(HandbookHome(QLocale(QLocale::Japanese)).path(),
            QStringLiteral("/handbook/en/index.html"));
  for (const QString& language : Languages()) {
    EXPECT_EQ(HandbookLanguage(QLocale(language)), language);
  }
}

TEST_F(LabWindowFixture, HandbookPageLinksStayInTheBrowser) {
  window_->HelpAction->trigger();
  THandbook* handbook = window_->Handbook();
  ASSERT_NE(handbook, nullptr);
  const lab::TSetup before = SetupOf(window_->Choices());
  handbook->Follow(QUrl(QStringLiteral("laws.html#pronav")));
  EXPECT_EQ(QFileInfo(handbook->Browser->source().path()).fileName(), QStringLiteral("laws.html"));
  EXPECT_EQ(SetupOf(window_->Choices()), before);
  // A second F1 brings back the same window rather than another.
  window_->HelpAction->trigger();
  EXPECT_EQ(window_->Handbook(), handbook);
}

}  // namespace
}  // namespace corvane::labwindow
