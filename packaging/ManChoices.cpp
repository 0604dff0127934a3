// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the runner's manual page with the lab's choices from the lab's own table: run by the
// build on the configured page, it replaces each line `.\" @CHOICE KIND@` with the option that
// picks a law, path, rounding, scenario or strategy and what each one does, and each
// `.\" @NUMBERS KIND@` with the numbers those choices read, their ranges and defaults. So the
// page never lists a choice or a range the program does not take.
// usage: corvane_man_choices_tool IN OUT

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "ChoiceTable.h"

namespace {

using namespace corvane::lab;

// Text as roff prints it: a hyphen is a minus sign, a leading dot or quote no request.
std::string Roff(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '-') {
      out += "\\-";
    } else if (c == '\\') {
      out += "\\e";
    } else {
      out += c;
    }
  }
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}

struct TItem {
  std::string_view Name;
  std::string_view Help;
};

// The option and its choices; the first is the default unless `hasDefault` is false.
void ChoiceParagraph(std::ostream& out, std::string_view option, std::string_view lead,
                     const std::vector<TItem>& items, bool hasDefault = true) {
  std::string names;
  for (const TItem& item : items) names += (names.empty() ? "" : "|") + std::string(item.Name);
  out << ".TP\n.BR \\-\\-" << Roff(option) << " \" " << Roff(names) << "\"\n" << Roff(lead);
  if (hasDefault) {
    out << " (default\n.BR " << Roff(items.front().Name) << " ):\n.RS\n";
  } else {
    out << ":\n.RS\n";
  }
  for (const TItem& item : items) {
    out << ".TP\n.B " << Roff(item.Name) << "\n" << Roff(item.Help) << ".\n";
  }
  out << ".RE\n";
}

void Choice(std::ostream& out, std::string_view kind) {
  std::vector<TItem> items;
  if (kind == "law") {
    for (const TLawEntry& e : LawTable()) items.push_back({e.Name, e.Help});
    ChoiceParagraph(out, "law", "How the dog heads", items);
  } else if (kind == "path") {
    for (const TPathEntry& e : PathTable()) items.push_back({e.Name, e.Help});
    ChoiceParagraph(out, "path", "Where the rabbit runs", items);
  } else if (kind == "rounding") {
    for (const TRoundingEntry& e : RoundingTable()) items.push_back({e.Name, e.Help});
    ChoiceParagraph(out, "rounding", "How a step lands on pixels", items);
  } else if (kind == "scenario") {
    // The designed chase is what runs without a scenario: no problem to ask for by name.
    for (const TScenarioEntry& e : ScenarioTable().subspan(1)) items.push_back({e.Name, e.Help});
    ChoiceParagraph(out, "scenario", "A classic chase problem beside its published answer", items,
                    false);
  } else if (kind == "strategy") {
    // Keeping to the path is what runs without a strategy: no reaction to ask for by name.
    for (const TStrategyEntry& e : StrategyTable().subspan(1)) items.push_back({e.Name, e.Help});
    ChoiceParagraph(out, "strategy",
                    "A rabbit that reacts to the dog, in place of its path, beside the continuous "
                    "chase",
                    items, false);
  }
}

void Numbers(std::ostream& out, std::string_view kind) {
  for (const TNumberOption& option : NumberOptions()) {
    if (option.Uses.front().Kind != kind) continue;
    out << ".TP\n.BI \\-\\-" << Roff(option.Option) << " \" "
        << Roff(option.Uses.front().Choice->Metavar) << "\"\n";
    for (const TNumberUse& use : option.Uses) {
      const TNumberChoice& c = *use.Choice;
      out << "With\n.BR \"" << Roff(UseText(use)) << "\" :\n"
          << Roff(std::string(c.Help)) << ", " << Roff(RangeText(c)) << " (default "
          << Roff(DefaultText(c)) << ").\n";
    }
  }
}

// The KIND of a marker line `.\" @WHAT KIND@`, empty when the line is none.
std::string_view Marker(std::string_view line, std::string_view what) {
  const std::string head = ".\\\" @" + std::string(what) + " ";
  if (!line.starts_with(head) || !line.ends_with('@')) return {};
  return line.substr(head.size(), line.size() - head.size() - 1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: corvane_man_choices_tool IN OUT\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << "corvane_man_choices_tool: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::ostringstream page;
  std::string line;
  int markers = 0;
  while (std::getline(in, line)) {
    if (const std::string_view kind = Marker(line, "CHOICE"); !kind.empty()) {
      Choice(page, kind);
      ++markers;
    } else if (const std::string_view kind = Marker(line, "NUMBERS"); !kind.empty()) {
      Numbers(page, kind);
      ++markers;
    } else {
      page << line << '\n';
    }
  }
  if (markers == 0) {
    std::cerr << "corvane_man_choices_tool: " << argv[1] << " has no choice marker\n";
    return 1;
  }
  std::ofstream out(argv[2]);
  out << page.str();
  out.close();
  if (!out) {
    std::cerr << "corvane_man_choices_tool: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
