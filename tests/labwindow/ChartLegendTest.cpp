// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The chart's legend stays readable however narrow the chart: at the Lab's least size and at
// 1024x768, in every language the Lab speaks, every entry's name is shown whole and inside the
// chart (a narrow chart once cut them to "di... ko... ge...").

#include <gtest/gtest.h>

#include <QDir>
#include <QGraphicsTextItem>
#include <QLegendMarker>
#include <QTextDocumentFragment>
#include <QTranslator>

#include "LabWindowFixture.h"
#include "NamedCase.h"
#include "ProgramFacts.h"
#include "Translations.h"

namespace corvane::labwindow {
namespace {

struct TLegendRow : corvane::testing::TNamedCase {
  QString Language;  // empty: English
  bool Least;        // at the window's least size, else at 1024x768
  bool Hungry;       // a hungry chase, whose chart has a level more
};

class ChartLegendTest : public testing::LabWindowFixture,
                        public ::testing::WithParamInterface<TLegendRow> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    settings_ = std::make_unique<QSettings>(dir_.filePath("lab.ini"), QSettings::IniFormat);
    if (!GetParam().Language.isEmpty()) {
      ASSERT_TRUE(InstallTranslations(*QCoreApplication::instance(), QLocale(GetParam().Language),
                                      lab_, qt_));
    }
    Open();
  }
  void TearDown() override {
    testing::LabWindowFixture::TearDown();
    QCoreApplication::removeTranslator(&lab_);
    QCoreApplication::removeTranslator(&qt_);
  }
  QTranslator lab_;
  QTranslator qt_;
};

// Every text the legend draws, with where it is drawn in the chart's scene.
std::vector<QGraphicsTextItem*> LegendTexts(QLegend* legend) {
  std::vector<QGraphicsTextItem*> out;
  std::vector<QGraphicsItem*> todo{legend};
  while (!todo.empty()) {
    QGraphicsItem* item = todo.back();
    todo.pop_back();
    if (auto* text = dynamic_cast<QGraphicsTextItem*>(item)) out.push_back(text);
    for (QGraphicsItem* child : item->childItems()) todo.push_back(child);
  }
  return out;
}

TEST_P(ChartLegendTest, EveryNameIsWholeAndInsideTheChart) {
  W().show();
  if (GetParam().Hungry) Panel().HungryBox->setChecked(true);
  // From a larger window, as a user makes it smaller, at the chase's end (whose readout is the
  // longest).
  W().resize(1280, 900);
  QApplication::processEvents();
  W().ToEndAction->trigger();
  QApplication::processEvents();
  W().resize(GetParam().Least ? W().minimumSizeHint() : QSize(1024, 768));
  QApplication::processEvents();
  QChart* chart = W().Chart->chart();
  QStringList names;
  for (const QLegendMarker* m : chart->legend()->markers()) {
    // The legend shows its names as rich text.
    if (m->isVisible()) names << QTextDocumentFragment::fromHtml(m->label()).toPlainText();
  }
  ASSERT_GE(names.size(), 3);
  const std::vector<QGraphicsTextItem*> texts = LegendTexts(chart->legend());
  ASSERT_EQ(texts.size(), size_t(names.size()));
  // What the window shows of the chart: a chart larger than its room is cut by the layout.
  const QRegion shown = W().Chart->viewport()->visibleRegion();
  for (QGraphicsTextItem* t : texts) {
    const QString text = t->toPlainText();
    EXPECT_TRUE(t->isVisible()) << text.toStdString() << " is hidden";
    EXPECT_TRUE(names.contains(text)) << "cut to \"" << text.toStdString() << "\" of "
                                      << names.join(QStringLiteral(" | ")).toStdString();
    // The words themselves, without the text's margins.
    const double margin = t->document()->documentMargin();
    const QRect words = W().Chart
                            ->mapFromScene(t->mapRectToScene(
                                t->boundingRect().adjusted(margin, margin, -margin, -margin)))
                            .boundingRect();
    EXPECT_EQ(shown.intersected(words), QRegion(words))
        << text.toStdString() << " drawn at " << words.x() << "," << words.y() << " "
        << words.width() << "x" << words.height() << ", not all of it shown";
  }
}

// The chart's title reads whole, on as many lines as it takes, inside what the window shows of
// the chart: a narrow chart once cut it to "Abstand zwischen Hund u...".
TEST_P(ChartLegendTest, TheTitleIsWholeAndInsideTheChart) {
  W().show();
  if (GetParam().Hungry) Panel().HungryBox->setChecked(true);
  W().resize(1280, 900);
  QApplication::processEvents();
  W().resize(GetParam().Least ? W().minimumSizeHint() : QSize(1024, 768));
  QApplication::processEvents();
  QChart* chart = W().Chart->chart();
  const QString title = W().Chart->Data().Title.simplified();
  ASSERT_FALSE(title.isEmpty());
  // Every text of the chart's scene, the title among them.
  QGraphicsTextItem* shownTitle = nullptr;
  QStringList texts;
  for (QGraphicsItem* item : chart->scene()->items()) {
    auto* text = dynamic_cast<QGraphicsTextItem*>(item);
    if (!text || !text->isVisible()) continue;
    // The lines of a wrapped title are its words with breaks between.
    const QString words = text->toPlainText().replace(QChar::LineSeparator, ' ').simplified();
    texts << words;
    if (words == title) shownTitle = text;
  }
  ASSERT_NE(shownTitle, nullptr) << "no text reads \"" << title.toStdString() << "\" whole, only "
                                 << texts.join(QStringLiteral(" | ")).toStdString();
  const double margin = shownTitle->document()->documentMargin();
  const QRect words =
      W().Chart
          ->mapFromScene(shownTitle->mapRectToScene(
              shownTitle->boundingRect().adjusted(margin, margin, -margin, -margin)))
          .boundingRect();
  const QRegion shown = W().Chart->viewport()->visibleRegion();
  EXPECT_EQ(shown.intersected(words), QRegion(words))
      << "the title drawn at " << words.x() << "," << words.y() << " " << words.width() << "x"
      << words.height() << ", not all of it shown";
}

std::vector<TLegendRow> Rows() {
  std::vector<TLegendRow> rows;
  for (const char* language : {"", "de", "fr"}) {
    for (bool least : {true, false}) {
      for (bool hungry : {false, true}) {
        const std::string name = std::string(*language ? language : "en") +
                                 (least ? " at the least size" : " at 1024x768") +
                                 (hungry ? " hungry" : "");
        rows.push_back({{name}, QString::fromLatin1(language), least, hungry});
      }
    }
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Languages, ChartLegendTest, ::testing::ValuesIn(Rows()),
                         corvane::testing::ByName{});

}  // namespace
}  // namespace corvane::labwindow
