// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LabOptions.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>

#include "ArgumentValues.h"
#include "ChoiceTable.h"

namespace corvane {
namespace {

using lab::TRabbitPath;
using lab::TScenario;

// "'fast' is not one of pure, intercept, pronav, lead": the choices from the name table.
template <typename E, typename NameOf>
std::string NotOneOf(std::string_view value, std::span<const E> all, NameOf nameOf) {
  // The value is quoted as typed and the choices come from the lab's list, so a new law or path
  // appears in the message without an edit here.
  std::string why = "'" + std::string(value) + "' is not one of ";
  for (size_t k = 0; k < all.size(); ++k) {
    if (k > 0) why += ", ";
    why += nameOf(all[k]);
  }
  return why;
}

// "a|b|c": the choices of a name table as the usage writes them.
template <typename E, typename NameOf>
std::string Choices(std::span<const E> all, NameOf nameOf) {
  std::string choices;
  for (const E value : all) {
    if (!choices.empty()) choices += '|';
    choices += nameOf(value);
  }
  return choices;
}

bool ReadLaw(std::string_view value, TLabOptions& lab, std::string& why) {
  // An unknown name leaves the setting as it was and lists the known ones in why. The path,
  // rounding and strategy readers work the same way.
  const auto law = lab::ParseLaw(value);
  if (!law) {
    why = NotOneOf(value, lab::AllLaws(), lab::LawName);
    return false;
  }
  lab.Settings.Law = *law;
  return true;
}

bool ReadPath(std::string_view value, TLabOptions& lab, std::string& why) {
  const auto path = lab::ParsePath(value);
  if (!path) {
    why = NotOneOf(value, lab::AllPaths(), lab::PathName);
    return false;
  }
  lab.Settings.Path = *path;
  return true;
}

bool ReadRounding(std::string_view value, TLabOptions& lab, std::string& why) {
  const auto rounding = lab::ParseRounding(value);
  if (!rounding) {
    why = NotOneOf(value, lab::AllRoundings(), lab::RoundingName);
    return false;
  }
  // Stored in two places because the line may still turn out to ask for a chase, which reads
  // Settings, or for a scenario, which reads ScenarioOptions.
  lab.Settings.Rounding = lab.ScenarioOptions.Rounding = *rounding;
  return true;
}

bool ReadScenario(std::string_view value, TLabOptions& lab, std::string& why) {
  // The parse result is stored as it is, so an unknown name leaves lab.Scenario empty and the
  // return value is just whether it holds something.
  lab.Scenario = lab::ParseScenario(value);
  if (!lab.Scenario) why = NotOneOf(value, lab::AllScenarios(), lab::ScenarioName);
  return lab.Scenario.has_value();
}

bool ReadCsv(std::string_view value, TLabOptions& lab, std::string& why) {
  // An empty name has to be refused here: elsewhere an empty CsvFile means that --csv was not
  // given, and the option would be passed over in silence.
  if (value.empty()) why = "the file name is empty";
  lab.CsvFile = std::string(value);
  return !value.empty();
}

bool ReadMice(std::string_view value, TLabOptions& lab, std::string& why) {
  // The range comes from the lab's number table. NumberOf is dereferenced without a test, so the
  // table must keep an entry "mice" for this scenario; the same goes for "side" and "lions" in
  // their readers.
  const lab::TNumberRead read = lab::ReadNumber(*lab::NumberOf(TScenario::Mice, "mice"), value);
  why = read.Why;
  if (read.Value) lab.ScenarioOptions.Mice = static_cast<int32_t>(*read.Value);
  return read.Value.has_value();
}

// A number of a choice, read in the range the lab's table gives it: the value, or empty with
// why set.
std::optional<double> ReadTableNumber(const lab::TNumberChoice& c, std::string_view value,
                                      std::string& why) {
  const lab::TNumberRead read = lab::ReadNumber(c, value);
  // why is overwritten on success as well, so a caller goes by the returned value and not by
  // whether why is empty.
  why = read.Why;
  return read.Value;
}

bool ReadSide(std::string_view value, TLabOptions& lab, std::string& why) {
  const auto side = ReadTableNumber(*lab::NumberOf(TScenario::Mice, "side"), value, why);
  if (side) lab.ScenarioOptions.Side = *side;
  return side.has_value();
}

bool ReadSpeeds(std::string_view value, TLabOptions& lab, std::string& why) {
  // "3..12" gives dots = 1: the text before it is "3", and the text from dots + 2 on is "12".
  const size_t dots = value.find("..");
  if (dots == std::string_view::npos) {
    why = "'" + std::string(value) + "' is not A..B";
    return false;
  }
  const auto first = ParseInt32(value.substr(0, dots), why);
  if (!first) return false;
  const auto last = ParseInt32(value.substr(dots + 2), why);
  if (!last) return false;
  // Equal ends are allowed: 7..7 is a range of one speed.
  if (*last < *first) {
    why = "'" + std::string(value) + "' ends below its start";
    return false;
  }
  // A range holds last - first + 1 speeds, so a difference equal to the limit is already one too
  // many. The subtraction is done in 64 bits because the difference of two int32 values may not
  // fit in one: -2147483648..2147483647 gives 4294967295.
  if (int64_t{*last} - *first >= kMostTableSpeeds) {
    why = "'" + std::string(value) + "' holds more than " + std::to_string(kMostTableSpeeds) +
          " speeds";
    return false;
  }
  // Reached only when both ends are read and in order, so a refused range leaves the default
  // speeds in place.
  lab.Speeds = {*first, *last};
  return true;
}

bool ReadCentre(std::string_view value, TLabOptions& lab, std::string& why) {
  const size_t comma = value.find(',');
  if (comma == std::string_view::npos) {
    why = "'" + std::string(value) + "' is not X,Y";
    return false;
  }
  // Both coordinates are read before the centre is set, so it is never left with only one of them
  // new.
  const auto x = ParseReal(value.substr(0, comma), why);
  if (!x) return false;
  const auto y = ParseReal(value.substr(comma + 1), why);
  if (!y) return false;
  lab.Settings.Centre = TPlanePoint{*x, *y};
  return true;
}

bool ReadRatio(std::string_view value, TLabOptions& lab, std::string& why) {
  // Its range is the scenario's, checked once the whole line is read.
  const auto ratio = ParseReal(value, why);
  // Any real number is stored for now. CheckLabOptions holds it against the scenario's range
  // through FirstBadOption, since --scenario may follow --ratio on the line.
  if (ratio) lab.ScenarioOptions.Ratio = *ratio;
  return ratio.has_value();
}

bool ReadHeading(std::string_view value, TLabOptions& lab, std::string& why) {
  const auto degrees = ParseReal(value, why);
  if (!degrees) return false;
  // A compass heading past a turn is the same course: the remainder is exact, where degrees
  // of 1e20 turned into radians would keep no trace of the course they name.
  const double heading = std::fmod(*degrees, 360);
  // fmod keeps the sign: 450 becomes 90 and -450 becomes -90. The heading is stored for a path and
  // for a scenario alike, as the line may yet ask for either.
  lab.Settings.HeadingDeg = heading;
  lab.ScenarioOptions.FogHeadingDeg = heading;
  return true;
}

// A number of a law or a path, read in the range the lab's table gives it.
bool ReadSettingNumber(std::string_view option, std::string_view value, TLabOptions& lab,
                       std::string& why) {
  // Finds the option by its name without dashes. The entry found gives the range to read the value
  // in and, as a pointer to member, the field of TLabSettings to store it in.
  for (const lab::TNumberOption& known : lab::NumberOptions()) {
    if (known.Option != option) continue;
    // The first use stands for the option even when several choices read it, so its range is the
    // one applied. Each entry must have at least one use.
    const lab::TNumberChoice& c = *known.Uses.front().Choice;
    const lab::TNumberRead read = lab::ReadNumber(c, value);
    if (!read.Value) {
      why = read.Why;
      return false;
    }
    // c.Setting says which field of the settings is written, so it must be set for every number
    // that is read through this function.
    lab.Settings.*c.Setting = *read.Value;
    return true;
  }
  // Reached when the table has no such name, so a name passed in by a reader below must match the
  // lab's table exactly.
  why = "is no number of the lab";
  return false;
}

// The option table needs a function without an option name, so this reader and the next two each
// fix the name that ReadSettingNumber looks up.
bool ReadNavConstant(std::string_view value, TLabOptions& lab, std::string& why) {
  return ReadSettingNumber("nav-constant", value, lab, why);
}
bool ReadLeadAngle(std::string_view value, TLabOptions& lab, std::string& why) {
  return ReadSettingNumber("lead-angle", value, lab, why);
}
bool ReadRadius(std::string_view value, TLabOptions& lab, std::string& why) {
  return ReadSettingNumber("radius", value, lab, why);
}

bool ReadStrategy(std::string_view value, TLabOptions& lab, std::string& why) {
  const auto strategy = lab::ParseStrategy(value);
  if (!strategy) {
    why = NotOneOf(value, lab::AllStrategies(), lab::StrategyName);
    return false;
  }
  lab.Strategy = *strategy;
  return true;
}

bool ReadSwerveDistance(std::string_view value, TLabOptions& lab, std::string& why) {
  // The distance is taken to be the first number of the Swerve entry. Another number put before it
  // there would change the range applied here.
  const lab::TNumberChoice& c = lab::EntryOf(lab::TRabbitStrategy::Swerve).Numbers.front();
  const auto d = ReadTableNumber(c, value, why);
  if (d) lab.SwerveDistance = *d;
  return d.has_value();
}

bool ReadLions(std::string_view value, TLabOptions& lab, std::string& why) {
  const auto lions = ReadTableNumber(*lab::NumberOf(TScenario::Lion, "lions"), value, why);
  // The number is read as a double, and the cast drops a fraction if there is one. It relies on
  // the table's range to keep the value within int32_t.
  if (lions) lab.ScenarioOptions.Lions = static_cast<int32_t>(*lions);
  return lions.has_value();
}

// The first name is the default: PrintLabUsage prints kManRuns[0] as such. ReadMan spells both
// names out again in its message and its test, so a change here has to be made there too.
constexpr std::string_view kManRuns[] = {"besicovitch", "wall"};

bool ReadMan(std::string_view value, TLabOptions& lab, std::string& why) {
  if (value != kManRuns[0] && value != kManRuns[1]) {
    why = "'" + std::string(value) + "' is not one of besicovitch, wall";
    return false;
  }
  lab.ScenarioOptions.WallRun = value == "wall";
  // Set both ways, so a later --man besicovitch undoes an earlier --man wall.
  return true;
}

bool ReadCaptureDistance(std::string_view value, TLabOptions& lab, std::string& why) {
  const auto distance = ReadTableNumber(lab::CaptureDistanceChoice(), value, why);
  if (distance) lab.Settings.CaptureDistance = *distance;
  return distance.has_value();
}

void SetTable(TLabOptions& lab) {
  lab.Table = true;
}

void SetOverlay(TLabOptions& lab) {
  lab.Overlay = true;
}

// The lab's options, as the runner's own are a table in ChaseCli.cpp: each reads its value, or
// is a switch that sets its flag.
using TLabOption = TTableOption<TLabOptions>;

// Listing an option only makes it readable. What it may be combined with is decided in
// CheckLabOptions, once the whole line is known, so a new entry usually needs a rule there.
constexpr TLabOption kLabOptions[] = {
    {"--law", ReadLaw},
    {"--nav-constant", ReadNavConstant},
    {"--lead-angle", ReadLeadAngle},
    {"--path", ReadPath},
    {"--heading", ReadHeading},
    {"--radius", ReadRadius},
    {"--centre", ReadCentre},
    {"--rounding", ReadRounding},
    {"--capture-distance", ReadCaptureDistance},
    {"--scenario", ReadScenario},
    {"--ratio", ReadRatio},
    {"--mice", ReadMice},
    {"--side", ReadSide},
    {"--csv", ReadCsv},
    {"--table", nullptr, SetTable},
    {"--speeds", ReadSpeeds},
    {"--overlay", nullptr, SetOverlay},
    {"--strategy", ReadStrategy},
    {"--swerve-distance", ReadSwerveDistance},
    {"--lions", ReadLions},
    {"--man", ReadMan},
};

// One option of the usage: its name and value from column 3, its text from column 22 (on the
// next line when the name is longer), wrapped before column 80.
void PrintOption(std::ostream& out, const std::string& left, const std::string& text) {
  constexpr size_t kTextColumn = 21;
  constexpr size_t kWidth = 79;
  std::string line = "  " + left;
  // "  --csv FILE" is 12 characters and gets 9 spaces, which puts the text in column 22. A left
  // part too long for that gets two spaces, and its text begins on the same line.
  line += line.size() + 2 <= kTextColumn ? std::string(kTextColumn - line.size(), ' ') : "  ";
  size_t at = 0;
  bool first = true;
  while (at < text.size()) {
    // Takes one word at a time. After the last word there is no space to find: substr takes the
    // rest, and `at` moves to the end of the text, which stops the loop.
    const size_t end = text.find(' ', at);
    const std::string word(text.substr(at, end == std::string::npos ? end : end - at));
    at = end == std::string::npos ? text.size() : end + 1;
    // The 1 is the space before the word: a line of 70 characters takes a word of 8, making 79,
    // and wraps one of 9. The first word is never wrapped, so the left part is not printed without
    // any text beside it.
    if (!first && line.size() + 1 + word.size() > kWidth) {
      out << line << '\n';
      line = std::string(kTextColumn, ' ') + word;
    } else {
      if (!first) line += ' ';
      line += word;
    }
    first = false;
  }
  // The loop prints a line only when the next word does not fit, so the last one is still to be
  // written here.
  out << line << '\n';
}

// "with --law pronav: the heading turns ... (from 1 to 10, default 3)", for every choice that
// reads the option.
std::string NumberText(const lab::TNumberOption& option) {
  std::string text;
  // An option read by several choices gets one clause for each, joined by "; ", with each choice's
  // own range and default.
  for (const lab::TNumberUse& use : option.Uses) {
    const lab::TNumberChoice& c = *use.Choice;
    if (!text.empty()) text += "; ";
    text += "with " + lab::UseText(use) + ": " + std::string(c.Help) + " (" + lab::RangeText(c);
    // "default " whole, in one piece of eight: the compiler keeps short literals in its
    // instructions, where a word cut short reads to lintian as a misspelt one.
    text += ", ";
    text += "default ";
    text += lab::DefaultText(c) + ")";
  }
  return text;
}

// Prints the number options whose first reader is of `kind`.
void PrintNumbers(std::ostream& out, std::string_view kind) {
  for (const lab::TNumberOption& option : lab::NumberOptions()) {
    // An option shared by several kinds is printed once, under the kind of its first use.
    // NumberText then tells of the other uses.
    if (option.Uses.front().Kind != kind) continue;
    const std::string left =
        "--" + std::string(option.Option) + " " + std::string(option.Uses.front().Choice->Metavar);
    PrintOption(out, left, NumberText(option));
  }
}

}  // namespace

void PrintLabUsage(std::ostream& out) {
  // The defaults in the text are read from freshly made settings, so the usage follows a change in
  // the structs by itself.
  const lab::TLabSettings designed;
  const lab::TScenarioOptions scenario;
  std::vector<TScenario> named;  // the designed chase is no scenario to ask for
  for (const TScenario s : lab::AllScenarios()) {
    if (s != TScenario::Designed) named.push_back(s);
  }
  const std::string scenarios = Choices(std::span<const TScenario>(named), lab::ScenarioName);
  out << "The chase lab: other laws, paths and roundings, each beside its continuous\n"
         "chase (--compare), and the classic chase problems:\n"
         "       corvane-chase [chase options] [--law L] [--path P] [--rounding R]\n"
         "                     [--csv FILE]\n"
         "       corvane-chase --table [--speeds A..B] [--law L] [--path P]\n"
         "                     [--rounding R] [--dog-at LEFT,TOP] [--csv FILE]\n"
         "       corvane-chase --map FILE.png [--overlay] [--law L] [--path P] ...\n"
         "       corvane-chase --scenario "
      << scenarios
      << " [--ratio K] [--mice N]\n"
         "                     [--side PX] [--heading DEG] [--rounding R] [--csv FILE]\n"
         "       corvane-chase --strategy S [--law L] [--dog-at LEFT,TOP] ...\n";
  PrintOption(out, "--law " + Choices(lab::AllLaws(), lab::LawName),
              "the dog's pursuit law (default " + std::string(lab::LawName(designed.Law)) + ")");
  PrintNumbers(out, "law");
  PrintOption(out, "--path " + Choices(lab::AllPaths(), lab::PathName),
              "the rabbit's path (default " + std::string(lab::PathName(designed.Path)) + ")");
  PrintNumbers(out, "path");
  PrintOption(out, "--centre X,Y", "with --path circle: its centre (default R west of the rabbit)");
  // Two defaults are printed because a chase and a scenario keep their rounding apart, although
  // ReadRounding sets both.
  PrintOption(out, "--rounding " + Choices(lab::AllRoundings(), lab::RoundingName),
              "how a step lands on pixels (default " +
                  std::string(lab::RoundingName(designed.Rounding)) + "; " +
                  std::string(lab::RoundingName(scenario.Rounding)) + " for a scenario)");
  PrintNumbers(out, "hungry");
  PrintOption(out, "--csv FILE",
              "a CSV row per step, beside the continuous chase (with --strategy too); with "
              "--table its rows; with --scenario every animal's track");
  // The speeds shown are those of a default TSpeedRange, which is what --table runs through when
  // --speeds is not given.
  PrintOption(out, "--table",
              "every pair of speeds " + std::to_string(TSpeedRange{}.First) + " to " +
                  std::to_string(TSpeedRange{}.Last) +
                  ", hungry and not, beside the continuous capture time");
  PrintOption(
      out, "--speeds A..B",
      "with --table: the speeds to run through (at most " + std::to_string(kMostTableSpeeds) + ")");
  PrintOption(out, "--overlay",
              "with --map: draw the continuous capture region and mark the starts whose outcome "
              "differs from the continuous one");
  PrintOption(out, "--scenario " + scenarios,
              "a classic chase problem beside its published answer");
  PrintNumbers(out, "scenario");
  // The runs have no enum behind them, so each name is its own text, and std::identity stands
  // where the other lists pass a naming function.
  PrintOption(out, "--man " + Choices(std::span<const std::string_view>(kManRuns), std::identity{}),
              "with --scenario lion: the man's run (default " + std::string(kManRuns[0]) +
                  "); --table with lake or lion: the lake over k, the lion over the arena's size");
  std::vector<lab::TRabbitStrategy> reacting;  // the path is no strategy to ask for
  for (const lab::TRabbitStrategy s : lab::AllStrategies()) {
    if (s != lab::TRabbitStrategy::Path) reacting.push_back(s);
  }
  PrintOption(
      out,
      "--strategy " + Choices(std::span<const lab::TRabbitStrategy>(reacting), lab::StrategyName),
      "a rabbit that reacts to the dog, beside its continuous chase (in place of --path)");
  PrintNumbers(out, "strategy");
}

bool TLabOptions::Has(std::string_view name) const {
  // Given holds the names with their dashes, so callers ask for "--law" and not "law".
  return std::find(Given.begin(), Given.end(), name) != Given.end();
}

TLabArgument TakeLabOption(std::span<const std::string_view> args, size_t& i, TLabOptions& lab,
                           TOptionComplaint& complaint) {
  // Options met are collected in lab.Given, apart from their values. CheckLabOptions needs this,
  // since a value equal to the default would not show that the option was given.
  return TakeTableOption(std::span<const TLabOption>(kLabOptions), args, i, lab, lab.Given,
                         complaint);
}

namespace {

// A number option given without a choice that reads it: under a scenario, the scenario's own
// numbers; else the chosen law's and path's.
std::optional<TOptionComplaint> NumberWithoutItsChoice(const TLabOptions& lab,
                                                       const TRunnerRequest& r,
                                                       std::optional<TScenario> scenario) {
  for (const lab::TNumberOption& option : lab::NumberOptions()) {
    // The lab's table keeps names without dashes and Given keeps them with, so they are added
    // before the lookup.
    const std::string name = "--" + std::string(option.Option);
    if (!lab.Has(name)) continue;
    bool read = false;
    for (const lab::TNumberUse& use : option.Uses) {
      // Under a scenario only that scenario's own uses count, so a law's number is not excused by
      // the default law. Otherwise one match among the chosen law, the chosen path, --hungry or
      // the strategy is enough: a number read only by pronav is refused with --law pure.
      if (scenario) {
        read |= use.Kind == "scenario" && use.Owner == lab::ScenarioName(*scenario);
      } else {
        read |= (use.Kind == "law" && use.Owner == lab::LawName(lab.Settings.Law)) ||
                (use.Kind == "path" && use.Owner == lab::PathName(lab.Settings.Path)) ||
                (use.Kind == "hungry" && r.Hungry) ||
                (use.Kind == "strategy" && lab.HasStrategy() &&
                 use.Owner == lab::StrategyName(lab.Strategy));
      }
    }
    // The first option without a reader ends the search, and the message lists the choices that
    // would read it.
    if (!read) return TOptionComplaint{name, "only goes with " + lab::OwnersText(option)};
  }
  return std::nullopt;
}

}  // namespace

// Pairs each flag of the request with the name to show for it. Scenarios and solved games both
// refuse this whole list, so an option added here is refused by both. The speeds share one flag,
// and so one entry that names both options.
std::array<TOtherOption, 7> ChaseOfItsOwn(const TRunnerRequest& r) {
  return {{{r.Map, "--map"},
           {r.Trace, "--trace"},
           {r.Compare, "--compare"},
           {r.Svg, "--svg"},
           {r.DogAt, "--dog-at"},
           {r.Hungry, "--hungry"},
           {r.SpeedsGiven, "--rabbit-speed or --dog-speed"}}};
}

std::optional<TOptionComplaint> CheckLabOptions(const TLabOptions& lab, const TRunnerRequest& r) {
  const lab::TLabSettings& s = lab.Settings;
  const auto complaint = [](std::string_view name, std::string why) {
    return std::optional<TOptionComplaint>(TOptionComplaint{std::string(name), std::move(why)});
  };
  // Every path through this block returns, so none of the rules below it are applied to a
  // scenario.
  if (lab.HasScenario()) {
    // A scenario sets up its own field, law and speeds; its options are its parameters.
    const TScenario scenario = *lab.Scenario;
    // Only these two scenarios have a table form, so --table is let through for them in the loop
    // below and refused for the others.
    const bool tabled = scenario == TScenario::Lake || scenario == TScenario::Lion;
    for (const std::string_view other :
         {"--law", "--nav-constant", "--lead-angle", "--path", "--radius", "--centre", "--table",
          "--speeds", "--overlay", "--strategy", "--swerve-distance", "--capture-distance"}) {
      if (lab.Has(other) && !(tabled && other == "--table"))
        return complaint("--scenario", "cannot be used with " + std::string(other));
    }
    // The lab's own options are held in lab.Given and the runner's in the request, so the
    // conflicts take two passes.
    if (auto conflict = CannotGoWith("--scenario", ChaseOfItsOwn(r))) return conflict;
    if (lab.Has("--rounding") && tabled) {
      return complaint("--rounding", "the lake and the lion move exactly");
    }
    // Comes after the list above, so --lead-angle is reported as unusable with a scenario, while
    // another scenario's number is told which scenario it goes with.
    if (auto alone = NumberWithoutItsChoice(lab, r, scenario)) return alone;
    if (lab.Has("--man") && scenario != TScenario::Lion) {
      return complaint("--man", "only goes with --scenario lion");
    }
    // Only the lake and the lion can get here with a table, as the loop above has refused it for
    // the rest.
    if (lab.Table && lab.Has("--ratio")) {
      return complaint("--table", "cannot be used with --ratio: it runs over the ratios");
    }
    if (const auto bad = lab::FirstBadOption(scenario, lab.ScenarioOptions)) {
      // Only the ratio can be out of its scenario's range here: the rest were checked as read.
      const lab::TNumberChoice* ratio = lab::NumberOf(scenario, "ratio");
      // A scenario without a ratio has no entry for it, so the pointer is tested before its range
      // is printed. Any other name goes to the general message below.
      if (ratio != nullptr && *bad == "ratio") {
        return complaint("--ratio", "the " + std::string(lab::ScenarioName(scenario)) +
                                        " needs a ratio " + lab::RangeText(*ratio));
      }
      return complaint("--" + std::string(*bad), "is outside its range");
    }
    return std::nullopt;
  }
  // --man is not in the number table, so NumberWithoutItsChoice does not see it. It is tested here
  // for a chase and above for the other scenarios.
  if (lab.Has("--man")) return complaint("--man", "only goes with --scenario lion");
  // Unlike the scenario's block this one does not return when all is well: a strategy also has to
  // pass the common rules that follow.
  if (lab.HasStrategy()) {
    // A reacting rabbit runs in place of the path, one chase beside its continuous one.
    for (const std::string_view other :
         {"--path", "--heading", "--radius", "--centre", "--table", "--speeds", "--overlay"}) {
      if (lab.Has(other))
        return complaint("--strategy", "cannot be used with " + std::string(other));
    }
    // Shorter than ChaseOfItsOwn on purpose of use: --dog-at and the two speeds are absent,
    // because a strategy's chase takes its start and speeds from them.
    const TOtherOption runner[] = {{r.Map, "--map"},
                                   {r.Trace, "--trace"},
                                   {r.Compare, "--compare"},
                                   {r.Svg, "--svg"},
                                   {r.Hungry, "--hungry"}};
    if (auto conflict = CannotGoWith("--strategy", runner)) return conflict;
    if (s.Law == lab::TPursuitLaw::ProNav) {
      return complaint("--strategy", "cannot be used with --law pronav");
    }
    // Escape needs 0 < rabbit speed < dog speed: against a dog's speed of 10 a rabbit's speed of 9
    // passes, while 10 and 0 are refused. The speeds are tested as they finally stand, defaults
    // included.
    if (lab.Strategy == lab::TRabbitStrategy::Escape &&
        !(r.RabbitSpeed > 0 && r.RabbitSpeed < r.DogSpeed)) {
      return complaint("--strategy", "escape needs a rabbit speed above 0, below the dog's");
    }
  }
  // With no scenario given, the numbers are held against the law, the path, --hungry and the
  // strategy.
  if (auto alone = NumberWithoutItsChoice(lab, r, std::nullopt)) return alone;
  // The centre is a pair and is not among the lab's number options, so it needs a rule of its own.
  if (lab.Has("--centre") && s.Path != TRabbitPath::Circle) {
    return complaint("--centre", "only goes with --path circle");
  }
  // These two options only change a table or a map, and would be ignored without a word if given
  // alone.
  if (lab.Has("--speeds") && !lab.Table) return complaint("--speeds", "only goes with --table");
  if (lab.Has("--overlay") && !r.Map) return complaint("--overlay", "only goes with --map");
  if (lab.Table) {
    // The table runs every pair of speeds, hungry and not, from one start, and holds the
    // continuous time itself.
    if (r.Map) return complaint("--table", "cannot be used with --map");
    if (r.Trace || r.Compare || r.Svg) {
      return complaint("--table", "cannot be used with --trace, --compare or --svg");
    }
    if (r.Hungry) return complaint("--table", "cannot be used with --hungry: it shows both");
    // A table takes its speeds from lab.Speeds, so a single given speed would have no effect. The
    // message points to the option that does.
    if (r.SpeedsGiven) {
      return complaint("--table",
                       "cannot be used with --rabbit-speed or --dog-speed: use --speeds");
    }
  }
  if (r.Map && !lab.CsvFile.empty()) return complaint("--csv", "cannot be used with --map");
  // OnStandardOutput names what already goes there and is empty when nothing does. The same text
  // completes the message.
  if (lab.CsvFile == "-" && !r.OnStandardOutput.empty()) {
    return complaint("--csv", "standard output already takes " + r.OnStandardOutput);
  }
  // The capture distance is tested beside IsDesigned, so setting it is enough to refuse the
  // drawing even when law, path and rounding are the designed ones.
  if (r.Svg && (!lab::IsDesigned(s) || s.CaptureDistance)) {
    return complaint("--svg", "draws the designed law, path and rounding only");
  }
  return std::nullopt;
}

}  // namespace corvane
