// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The usage, the manual page and the bash completion list exactly the lab table's choices, and
// the usage and the page give every number's range and default as the table has them. Read
// against the table itself, so a choice added or a range changed there shows in all three.

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ChoiceTable.h"
#include "CliRun.h"
#include "NamedCase.h"

namespace corvane::testing {
namespace {

using namespace lab;

// Every option that picks a choice, with the names the table gives its choices. The designed
// chase is what runs without --scenario, so the listings name only the problems to ask for.
std::vector<std::pair<std::string, std::vector<std::string>>> TableChoices() {
  std::vector<std::pair<std::string, std::vector<std::string>>> all(5);
  all[0].first = "--law";
  for (const TLawEntry& e : LawTable()) all[0].second.emplace_back(e.Name);
  all[1].first = "--path";
  for (const TPathEntry& e : PathTable()) all[1].second.emplace_back(e.Name);
  all[2].first = "--rounding";
  for (const TRoundingEntry& e : RoundingTable()) all[2].second.emplace_back(e.Name);
  all[3].first = "--scenario";
  for (const TScenarioEntry& e : ScenarioTable()) {
    if (e.Scenario != TScenario::Designed) all[3].second.emplace_back(e.Name);
  }
  // Likewise keeping to the path is what runs without --strategy.
  all[4].first = "--strategy";
  for (const TStrategyEntry& e : StrategyTable()) {
    if (e.Strategy != TRabbitStrategy::Path) all[4].second.emplace_back(e.Name);
  }
  return all;
}

std::vector<std::string> Split(const std::string& text, char by) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, by);) {
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

std::string Collapsed(const std::string& text) {
  std::string out;
  for (const char c : text) {
    const bool space = c == ' ' || c == '\n';
    if (space && (out.empty() || out.back() == ' ')) continue;
    out += space ? ' ' : c;
  }
  return out;
}

// The usage: "  --law a|b|c  ..." names the choices; an option's paragraph runs to the next
// option.
std::string Usage() {
  return RunCli({"--help"}).Out;
}
std::vector<std::string> UsageNames(const std::string& option) {
  for (const std::string& line : Lines(Usage())) {
    const std::string head = "  " + option + " ";
    if (line.starts_with(head)) return Split(Split(line.substr(head.size()), ' ').front(), '|');
  }
  return {};
}
std::optional<std::string> UsageParagraph(const std::string& option) {
  std::string paragraph;
  bool in = false;
  for (const std::string& line : Lines(Usage())) {
    if (line.starts_with("  -")) in = line.starts_with("  " + option + " ");
    if (in) paragraph += line + "\n";
  }
  return Collapsed(paragraph);
}

// The page as the build wrote it, its hyphens read back as typed.
std::string Page() {
  std::ifstream in(CORVANE_CHASE_MAN_PAGE);
  std::stringstream text;
  text << in.rdbuf();
  std::string page = text.str();
  for (size_t at = page.find("\\-"); at != std::string::npos; at = page.find("\\-", at)) {
    page.erase(at, 1);
  }
  return page;
}
std::vector<std::string> PageNames(const std::string& option) {
  for (const std::string& line : Lines(Page())) {
    const std::string head = ".BR " + option + " \" ";
    if (line.starts_with(head) && line.ends_with('"')) {
      return Split(line.substr(head.size(), line.size() - head.size() - 1), '|');
    }
  }
  return {};
}
std::optional<std::string> PageParagraph(const std::string& option) {
  std::string paragraph;
  bool in = false;
  for (const std::string& line : Lines(Page())) {
    if (line == ".TP" || line.starts_with(".SH") || line.starts_with(".PP")) in = false;
    if (line.starts_with(".BI " + option + " ")) in = true;
    if (in) paragraph += line + "\n";
  }
  return Collapsed(paragraph);
}

// What the completion offers after `option`, run in bash on the built runner.
std::vector<std::string> Completed(const std::string& option) {
  QProcess bash;
  const QString script = QStringLiteral(
      "source \"$1\"; COMP_WORDS=(\"$2\" \"$3\" ''); COMP_CWORD=2; _corvane_chase; "
      "printf '%s\\n' \"${COMPREPLY[@]}\"");
  bash.start(QStringLiteral("bash"),
             {QStringLiteral("-c"), script, QStringLiteral("bash"),
              QStringLiteral(CORVANE_CHASE_COMPLETION), QStringLiteral(CORVANE_CHASE_PROGRAM),
              QString::fromStdString(option)});
  if (!bash.waitForFinished(30000) || bash.exitCode() != 0) {
    ADD_FAILURE() << "bash could not run the completion after " << option;
    return {};
  }
  std::vector<std::string> offered = Split(bash.readAllStandardOutput().toStdString(), '\n');
  std::sort(offered.begin(), offered.end());
  return offered;
}

struct TListingCase : TNamedCase {
  std::function<std::vector<std::string>(const std::string&)> Names;
  // The text that says an option's numbers; empty for a listing that says none.
  std::function<std::optional<std::string>(const std::string&)> Paragraph;
  bool Sorted = false;  // lists its names in its own order
};

class ChoiceListingTest : public ::testing::TestWithParam<TListingCase> {};

TEST_P(ChoiceListingTest, NamesExactlyTheTablesChoices) {
  const TListingCase& c = GetParam();
  for (auto [option, names] : TableChoices()) {
    if (c.Sorted) std::sort(names.begin(), names.end());
    EXPECT_EQ(c.Names(option), names) << option;
  }
}

TEST_P(ChoiceListingTest, GivesEveryNumbersRangeAndDefault) {
  const TListingCase& c = GetParam();
  for (const TNumberOption& option : NumberOptions()) {
    const std::string name = "--" + std::string(option.Option);
    if (!c.Paragraph) {
      // The completion offers nothing after a number, neither a choice nor another option.
      EXPECT_EQ(c.Names(name), std::vector<std::string>{}) << name;
      continue;
    }
    const std::optional<std::string> paragraph = c.Paragraph(name);
    ASSERT_TRUE(paragraph && !paragraph->empty()) << name << " is not listed";
    for (const TNumberUse& use : option.Uses) {
      const std::string owner = UseText(use);
      EXPECT_NE(paragraph->find(owner), std::string::npos) << name << " lacks " << owner;
      for (const std::string& fact :
           {std::string(use.Choice->Help), RangeText(*use.Choice), DefaultText(*use.Choice)}) {
        EXPECT_NE(paragraph->find(fact), std::string::npos)
            << name << " lacks '" << fact << "' in: " << *paragraph;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Listings, ChoiceListingTest,
                         ::testing::Values(TListingCase{{"usage"}, UsageNames, UsageParagraph},
                                           TListingCase{{"manual page"}, PageNames, PageParagraph},
                                           TListingCase{{"completion"}, Completed, nullptr, true}),
                         ByName{});

}  // namespace
}  // namespace corvane::testing
