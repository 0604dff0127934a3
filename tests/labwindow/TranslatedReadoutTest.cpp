// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the readout says is in the window's language: the laws by the names the Lab's lists give
// them (not the options' spellings), and the scenarios' summaries worded by the Lab, not the
// runner's English line. Checked under the pseudo-translation, which wraps every translated text.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include "ChoiceTable.h"
#include "LabWindowFixture.h"
#include "NamedCase.h"

namespace corvane::labwindow {
namespace {

constexpr char kWrapStart[] = "[!! ";

class PseudoReadout : public testing::LabWindowFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    settings_ = std::make_unique<QSettings>(dir_.filePath("lab.ini"), QSettings::IniFormat);
    ASSERT_TRUE(pseudo_.load(QStringLiteral(CORVANE_PSEUDO_QM))) << CORVANE_PSEUDO_QM;
    QCoreApplication::installTranslator(&pseudo_);
    Open();
  }
  void TearDown() override {
    testing::LabWindowFixture::TearDown();
    QCoreApplication::removeTranslator(&pseudo_);
  }
  void Pick(QComboBox* box, std::string_view name) {
    const int i = box->findData(QString::fromLatin1(name.data(), qsizetype(name.size())));
    ASSERT_GE(i, 0) << name;
    box->setCurrentIndex(i);
  }
  QStringList ReadoutAtEnd() {
    W().ToEndAction->trigger();
    return W().Record().ReadoutAt(W().Record().LastStep());
  }
  QTranslator pseudo_;
};

// The readout's continuous answer names the chosen law, and the other laws' closed forms theirs,
// as the law list does.
TEST_F(PseudoReadout, NamesTheLawsAsTheListDoes) {
  for (const lab::TLawEntry& law : lab::LawTable()) {
    SCOPED_TRACE(std::string(law.Name));
    Pick(Panel().LawBox, law.Name);
    const QString text = ReadoutAtEnd().join(QLatin1Char('\n'));
    const QString title = Panel().LawBox->currentText();
    ASSERT_TRUE(title.contains(QLatin1String(kWrapStart)));
    EXPECT_TRUE(text.contains(QLatin1Char('(') + title + QLatin1Char(')'))) << text.toStdString();
    EXPECT_FALSE(
        text.contains(QLatin1Char(' ') + QString::fromLatin1(law.Name.data()) + QLatin1Char(':')))
        << text.toStdString();
  }
}

struct TScenarioRow : corvane::testing::TNamedCase {
  lab::TScenario Scenario;
};

class PseudoSummary : public PseudoReadout, public ::testing::WithParamInterface<TScenarioRow> {};

// Every line of a scenario's readout went through a translation, its summary too.
TEST_P(PseudoSummary, EveryLineIsTranslated) {
  Pick(Panel().ScenarioBox, lab::EntryOf(GetParam().Scenario).Name);
  const QStringList lines = ReadoutAtEnd();
  ASSERT_GE(lines.size(), 2);
  for (const QString& line : lines) {
    EXPECT_TRUE(line.contains(QLatin1String(kWrapStart))) << "untranslated: " << line.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, PseudoSummary,
                         ::testing::Values(TScenarioRow{{"pond"}, lab::TScenario::Pond},
                                           TScenarioRow{{"fog"}, lab::TScenario::Fog},
                                           TScenarioRow{{"mice"}, lab::TScenario::Mice}),
                         corvane::testing::ByName{});

}  // namespace
}  // namespace corvane::labwindow
