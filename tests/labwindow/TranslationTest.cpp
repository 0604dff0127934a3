// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Lab in other languages. Under the pseudo-translation (every text lupdate finds in the
// sources, wrapped in "[!! ... !!]" and a third longer) every text the window and its handbook
// show is wrapped, so none escapes translation; and under it and each real language no label,
// button, box or list is narrower than its text, so none is clipped. The translations load by
// the desktop's language, and the handbook follows it.

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QSpinBox>
#include <QToolBar>
#include <QTranslator>
#include <memory>
#include <string>
#include <vector>

#include "Handbook.h"
#include "LabWindowFixture.h"
#include "MnemonicClashes.h"
#include "NamedCase.h"
#include "Translations.h"

namespace corvane::labwindow {
namespace {

using corvane::testing::ByName;
using corvane::testing::TNamedCase;

constexpr char kWrapStart[] = "[!! ";

// A text a user reads: one with a letter in it (numbers and symbols are not translated).
bool Readable(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

struct TShown {
  QString Where;
  QString Text;
};

void AddActions(std::vector<TShown>& out, const QString& where, const QList<QAction*>& actions) {
  for (QAction* a : actions) {
    if (a->isSeparator()) continue;
    out.push_back({where + QStringLiteral(" > action"), a->text()});
    out.push_back(
        {where + QStringLiteral(" > ") + a->text() + QStringLiteral(" tip"), a->toolTip()});
    if (a->menu() != nullptr)
      AddActions(out, where + QStringLiteral(" > ") + a->text(), a->menu()->actions());
  }
}

// Every text `top` shows or tells: its title, its menus and their items, and its visible
// widgets' texts, tool tips and accessible names.
std::vector<TShown> TextsOf(QWidget& top) {
  std::vector<TShown> out{{QStringLiteral("window title"), top.windowTitle()}};
  if (auto* main = qobject_cast<QMainWindow*>(&top)) {
    AddActions(out, QStringLiteral("menu bar"), main->menuBar()->actions());
  }
  for (QWidget* w : top.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&top)) continue;
    const QString where =
        QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
    out.push_back({where + QStringLiteral(" tip"), w->toolTip()});
    out.push_back({where + QStringLiteral(" name"), w->accessibleName()});
    if (auto* label = qobject_cast<QLabel*>(w)) out.push_back({where, label->text()});
    if (auto* button = qobject_cast<QAbstractButton*>(w)) out.push_back({where, button->text()});
    if (auto* box = qobject_cast<QGroupBox*>(w)) out.push_back({where, box->title()});
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
      for (int i = 0; i < combo->count(); ++i) out.push_back({where, combo->itemText(i)});
    }
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) {
      out.push_back({where + QStringLiteral(" special"), spin->specialValueText()});
    }
    if (auto* spin = qobject_cast<QSpinBox*>(w)) out.push_back({where, spin->suffix()});
    if (auto* spin = qobject_cast<QDoubleSpinBox*>(w)) out.push_back({where, spin->suffix()});
  }
  return out;
}

// The visible widgets of `top` narrower than their own text needs.
QStringList Clipped(QWidget& top) {
  QStringList out;
  for (QWidget* w : top.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&top)) continue;
    const bool texty = qobject_cast<QAbstractButton*>(w) != nullptr ||
                       qobject_cast<QComboBox*>(w) != nullptr ||
                       qobject_cast<QGroupBox*>(w) != nullptr;
    auto* label = qobject_cast<QLabel*>(w);
    if (!texty && (label == nullptr || label->wordWrap() || label->text().isEmpty())) continue;
    // A tool bar's buttons that do not fit go to its extension menu, which is not clipping.
    if (qobject_cast<QToolBar*>(w->parentWidget()) != nullptr) continue;
    const int needs = w->minimumSizeHint().width();
    if (w->width() < needs) {
      out << QStringLiteral("%1 '%2': %3 px wide, its text needs %4")
                 .arg(QString::fromLatin1(w->metaObject()->className()),
                      label != nullptr ? label->text() : w->accessibleName())
                 .arg(w->width())
                 .arg(needs);
    }
  }
  return out;
}

// A Lab window made after a translation is installed, as the program makes it.
class TranslatedLab : public testing::LabWindowFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    settings_ = std::make_unique<QSettings>(dir_.filePath("lab.ini"), QSettings::IniFormat);
  }
  void TearDown() override {
    testing::LabWindowFixture::TearDown();
    QCoreApplication::removeTranslator(&lab_);
    QCoreApplication::removeTranslator(&qt_);
  }
  QTranslator lab_;
  QTranslator qt_;
};

TEST_F(TranslatedLab, PseudoTranslationWrapsEveryTextShown) {
  ASSERT_TRUE(lab_.load(QStringLiteral(CORVANE_PSEUDO_QM))) << CORVANE_PSEUDO_QM;
  QCoreApplication::installTranslator(&lab_);
  Open();
  // Every panel shown: the exact set-up too.
  W().PlacesAction->setChecked(true);
  W().HelpAction->trigger();
  ASSERT_NE(W().Handbook(), nullptr);
  QStringList bare;
  for (QWidget* top : {static_cast<QWidget*>(&W()), static_cast<QWidget*>(W().Handbook())}) {
    for (const TShown& t : TextsOf(*top)) {
      if (Readable(t.Text) && !t.Text.contains(QLatin1String(kWrapStart))) {
        bare << t.Where + QStringLiteral(": ") + t.Text;
      }
    }
  }
  EXPECT_TRUE(bare.isEmpty()) << "left untranslated:\n"
                              << bare.join(QLatin1Char('\n')).toStdString();
}

struct TLanguageRow : TNamedCase {
  // Empty for the pseudo-translation.
  QString Language;
};

// The pseudo-translation, then every language the build made a translation for.
std::vector<TLanguageRow> LanguageRows() {
  std::vector<TLanguageRow> rows{{{"pseudo"}, {}}};
  const QString start = QString::fromLatin1(kTranslationName) + QLatin1Char('_');
  for (const QString& qm : QDir(QString::fromLatin1(kTranslationFolder)).entryList({"*.qm"})) {
    const QString language = qm.mid(start.size()).section(QLatin1Char('.'), 0, 0);
    rows.push_back({{language.toStdString()}, language});
  }
  return rows;
}

class LanguageTest : public TranslatedLab, public ::testing::WithParamInterface<TLanguageRow> {};

TEST_P(LanguageTest, NoTextIsClipped) {
  const QString language = GetParam().Language;
  if (language.isEmpty()) {
    ASSERT_TRUE(lab_.load(QStringLiteral(CORVANE_PSEUDO_QM)));
    QCoreApplication::installTranslator(&lab_);
  } else {
    ASSERT_TRUE(InstallTranslations(*QCoreApplication::instance(), QLocale(language), lab_, qt_));
  }
  Open();
  W().PlacesAction->setChecked(true);
  QApplication::processEvents();
  const QStringList clipped = Clipped(W());
  EXPECT_TRUE(clipped.isEmpty()) << clipped.join(QLatin1Char('\n')).toStdString();
}

// A translation picks its own Alt+letters: within a menu, and across the menu bar and the
// choices, no two may claim the same one (the zoom and chart items once took the letters of
// Step forward, To the start and To the end in German, and Step back's in French).
TEST_P(LanguageTest, NoTwoMnemonicsClash) {
  const QString language = GetParam().Language;
  if (language.isEmpty()) {
    ASSERT_TRUE(lab_.load(QStringLiteral(CORVANE_PSEUDO_QM)));
    QCoreApplication::installTranslator(&lab_);
  } else {
    ASSERT_TRUE(InstallTranslations(*QCoreApplication::instance(), QLocale(language), lab_, qt_));
  }
  Open();
  const QStringList clashes = testing::MnemonicClashes(W());
  EXPECT_TRUE(clashes.isEmpty()) << clashes.join(QLatin1Char('\n')).toStdString();
  // Playing turns Play into Pause, whose letter must be free in the View menu too.
  W().PlayAction->trigger();
  QApplication::processEvents();
  const QStringList playing = testing::MnemonicClashes(W());
  EXPECT_TRUE(playing.isEmpty()) << playing.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Translations, LanguageTest, ::testing::ValuesIn(LanguageRows()), ByName());

QStringList MenuTitles(TLabWindow& window) {
  QStringList out;
  for (QAction* menu : window.menuBar()->actions()) out << menu->text();
  return out;
}

TEST_F(TranslatedLab, TheDesktopsLanguageChoosesTheTexts) {
  const std::vector<TLanguageRow> rows = LanguageRows();
  ASSERT_GE(rows.size(), 3u) << "the build made no translation of German and French";
  Open();
  const QStringList english = MenuTitles(W());
  ASSERT_FALSE(english.isEmpty());
  for (const TLanguageRow& row : rows) {
    if (row.Language.isEmpty()) continue;
    SCOPED_TRACE(row.Name);
    // A region of the language, as a desktop names it (de_CH, fr_CA), takes the language's.
    const QLocale locale(row.Language + QStringLiteral("_CH"));
    ASSERT_TRUE(InstallTranslations(*QCoreApplication::instance(), locale, lab_, qt_));
    Open();
    const QStringList titles = MenuTitles(W());
    ASSERT_EQ(titles.size(), english.size());
    for (qsizetype i = 0; i < titles.size(); ++i) {
      EXPECT_NE(titles[i], english[i]) << "still English: " << english[i].toStdString();
    }
    window_.reset();
    QCoreApplication::removeTranslator(&lab_);
    QCoreApplication::removeTranslator(&qt_);
  }
  // A language the Lab does not speak keeps English.
  EXPECT_FALSE(
      InstallTranslations(*QCoreApplication::instance(), QLocale(QLocale::Japanese), lab_, qt_));
  Open();
  EXPECT_EQ(MenuTitles(W()), english);
}

}  // namespace
}  // namespace corvane::labwindow
