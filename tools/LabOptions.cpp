// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LabOptions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

#include "ArgumentValues.h"
#include "Evasion.h"
#include "Lake.h"
#include "Lion.h"

namespace corvane {
namespace {

using lab::TPursuitLaw;
using lab::TRabbitPath;
using lab::TScenario;

// "'fast' is not one of pure, intercept, pronav, lead": the choices from the name table.
template <typename E, typename NameOf>
std::string NotOneOf(std::string_view value, std::span<const E> all, NameOf nameOf) {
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

std::string Figure(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

std::string Outside(std::string_view value, double lo, double hi) {
  return "'" + std::string(value) + "' is outside " + Figure(lo) + " to " + Figure(hi);
}

// One lab option's value read into lab: false, with why set, when the value is bad.
using TReadValue = bool (*)(std::string_view value, TLabOptions& lab, std::string& why);

bool ReadLaw(std::string_view value, TLabOptions& lab, std::string& why) {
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
  lab.Settings.Rounding = lab.ScenarioOptions.Rounding = *rounding;
  return true;
}

bool ReadScenario(std::string_view value, TLabOptions& lab, std::string& why) {
  lab.Scenario = lab::ParseScenario(value);
  if (!lab.Scenario) why = NotOneOf(value, lab::AllScenarios(), lab::ScenarioName);
  return lab.Scenario.has_value();
}

bool ReadCsv(std::string_view value, TLabOptions& lab, std::string& why) {
  if (value.empty()) why = "the file name is empty";
  lab.CsvFile = std::string(value);
  return !value.empty();
}

bool ReadMice(std::string_view value, TLabOptions& lab, std::string& why) {
  const auto mice = ParseInt32(value, why);
  if (!mice) return false;
  if (*mice < lab::kMinMice || *mice > lab::kMaxMice) {
    why = Outside(value, lab::kMinMice, lab::kMaxMice);
    return false;
  }
  lab.ScenarioOptions.Mice = *mice;
  return true;
}

bool ReadSide(std::string_view value, TLabOptions& lab, std::string& why) {
  const auto side = ParseReal(value, why);
  if (!side) return false;
  lab::TScenarioOptions probe;
  probe.Side = lab.ScenarioOptions.Side = *side;
  if (lab::FirstBadOption(TScenario::Mice, probe)) {
    why = "'" + std::string(value) + "' is not above 0 and at most " + Figure(lab::kMaxMiceSide);
  }
  return why.empty();
}

bool ReadSpeeds(std::string_view value, TLabOptions& lab, std::string& why) {
  const size_t dots = value.find("..");
  if (dots == std::string_view::npos) {
    why = "'" + std::string(value) + "' is not A..B";
    return false;
  }
  const auto first = ParseInt32(value.substr(0, dots), why);
  if (!first) return false;
  const auto last = ParseInt32(value.substr(dots + 2), why);
  if (!last) return false;
  if (*last < *first) {
    why = "'" + std::string(value) + "' ends below its start";
    return false;
  }
  if (int64_t{*last} - *first >= kMostTableSpeeds) {
    why = "'" + std::string(value) + "' holds more than " + std::to_string(kMostTableSpeeds) +
          " speeds";
    return false;
  }
  lab.Speeds = {*first, *last};
  return true;
}

bool ReadCentre(std::string_view value, TLabOptions& lab, std::string& why) {
  const size_t comma = value.find(',');
  if (comma == std::string_view::npos) {
    why = "'" + std::string(value) + "' is not X,Y";
    return false;
  }
  const auto x = ParseReal(value.substr(0, comma), why);
  if (!x) return false;
  const auto y = ParseReal(value.substr(comma + 1), why);
  if (!y) return false;
  lab.Settings.Centre = TPlanePoint{*x, *y};
  return true;
}

bool ReadRatio(std::string_view value, TLabOptions& lab, std::string& why) {
  const auto ratio = ParseReal(value, why);
  if (ratio) lab.ScenarioOptions.Ratio = *ratio;
  return ratio.has_value();
}

bool ReadHeading(std::string_view value, TLabOptions& lab, std::string& why) {
  const auto degrees = ParseReal(value, why);
  if (!degrees) return false;
  // A compass heading past a turn is the same course: the remainder is exact, where degrees
  // of 1e20 turned into radians would keep no trace of the course they name.
  const double heading = std::fmod(*degrees, 360);
  lab.Settings.HeadingDeg = heading;
  lab.ScenarioOptions.FogHeadingDeg = heading;
  return true;
}

// The constants below are checked by the lab's own check, on settings that read the one given.
bool ReadNavConstant(std::string_view value, TLabOptions& lab, std::string& why) {
  const auto n = ParseReal(value, why);
  if (!n) return false;
  lab::TLabSettings probe;
  probe.Law = TPursuitLaw::ProNav;
  probe.NavConstant = lab.Settings.NavConstant = *n;
  if (lab::FirstBadSetting(probe)) why = Outside(value, lab::kMinNavConstant, lab::kMaxNavConstant);
  return why.empty();
}

bool ReadLeadAngle(std::string_view value, TLabOptions& lab, std::string& why) {
  const auto degrees = ParseReal(value, why);
  if (!degrees) return false;
  lab::TLabSettings probe;
  probe.Law = TPursuitLaw::Lead;
  probe.LeadAngleDeg = lab.Settings.LeadAngleDeg = *degrees;
  if (lab::FirstBadSetting(probe)) {
    why = Outside(value, lab::kMinLeadAngleDeg, lab::kMaxLeadAngleDeg);
  }
  return why.empty();
}

bool ReadRadius(std::string_view value, TLabOptions& lab, std::string& why) {
  const auto radius = ParseReal(value, why);
  if (!radius) return false;
  lab::TLabSettings probe;
  probe.Path = TRabbitPath::Circle;
  probe.Radius = lab.Settings.Radius = *radius;
  if (lab::FirstBadSetting(probe)) {
    why = "'" + std::string(value) + (*radius > 0 ? "' is too large" : "' is not above 0");
  }
  return why.empty();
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
  const auto d = ParseReal(value, why);
  if (!d) return false;
  lab::TEvasionSettings probe;
  probe.SwerveDistance = lab.SwerveDistance = *d;
  if (lab::EvasionFault(probe)) why = Outside(value, 0, 1e6);
  return why.empty();
}

bool ReadLions(std::string_view value, TLabOptions& lab, std::string& why) {
  const auto lions = ParseInt32(value, why);
  if (!lions) return false;
  if (*lions < 1 || *lions > lab::kMaxLions) {
    why = Outside(value, 1, lab::kMaxLions);
    return false;
  }
  lab.ScenarioOptions.Lions = *lions;
  return true;
}

constexpr std::string_view kManRuns[] = {"besicovitch", "wall"};

bool ReadMan(std::string_view value, TLabOptions& lab, std::string& why) {
  if (value != kManRuns[0] && value != kManRuns[1]) {
    why = "'" + std::string(value) + "' is not one of besicovitch, wall";
    return false;
  }
  lab.ScenarioOptions.WallRun = value == "wall";
  return true;
}

bool ReadCaptureDistance(std::string_view value, TLabOptions& lab, std::string& why) {
  const auto distance = ParseReal(value, why);
  if (!distance) return false;
  lab::TLabSettings probe;
  probe.CaptureDistance = lab.Settings.CaptureDistance = *distance;
  if (lab::FirstBadSetting(probe)) {
    why = "'" + std::string(value) + "' is not above 0 and at most " +
          Figure(lab::kMaxCaptureDistance);
  }
  return why.empty();
}

void SetTable(TLabOptions& lab) {
  lab.Table = true;
}

void SetOverlay(TLabOptions& lab) {
  lab.Overlay = true;
}

// The lab's options, as the runner's own are a table in ChaseCli.cpp: each reads its value, or
// is a switch that sets its flag.
struct TLabOption {
  std::string_view Name;
  TReadValue Read = nullptr;            // a value's reader; empty for a switch
  void (*Set)(TLabOptions&) = nullptr;  // a switch's
  bool TakesValue() const { return Read != nullptr; }
};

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

const TLabOption* FindLabOption(std::string_view name) {
  for (const TLabOption& known : kLabOptions) {
    if (known.Name == name) return &known;
  }
  return nullptr;
}

}  // namespace

void PrintLabUsage(std::ostream& out) {
  const lab::TLabSettings designed;
  const lab::TScenarioOptions scenario;
  const std::string laws = Choices(lab::AllLaws(), lab::LawName);
  const std::string paths = Choices(lab::AllPaths(), lab::PathName);
  const std::string roundings = Choices(lab::AllRoundings(), lab::RoundingName);
  std::vector<TScenario> named;  // the designed chase is no scenario to ask for
  for (const TScenario s : lab::AllScenarios()) {
    if (s != TScenario::Designed) named.push_back(s);
  }
  const std::string scenarios = Choices(std::span<const TScenario>(named), lab::ScenarioName);
  const std::string law(lab::LawName(designed.Law));
  const std::string path(lab::PathName(designed.Path));
  const std::string rounding(lab::RoundingName(designed.Rounding));
  const std::string scenarioRounding(lab::RoundingName(scenario.Rounding));
  std::vector<lab::TRabbitStrategy> reacting;  // the path is no strategy to ask for
  for (const lab::TRabbitStrategy s : lab::AllStrategies()) {
    if (s != lab::TRabbitStrategy::Path) reacting.push_back(s);
  }
  const std::string strategies =
      Choices(std::span<const lab::TRabbitStrategy>(reacting), lab::StrategyName);
  char text[6144];
  std::snprintf(text, sizeof text,
                "The chase lab: other laws, paths and roundings, each beside its continuous\n"
                "chase (--compare), and the classic chase problems:\n"
                "       corvane-chase [chase options] [--law L] [--path P] [--rounding R]\n"
                "                     [--csv FILE]\n"
                "       corvane-chase --table [--speeds A..B] [--law L] [--path P]\n"
                "                     [--rounding R] [--dog-at LEFT,TOP] [--csv FILE]\n"
                "       corvane-chase --map FILE.png [--overlay] [--law L] [--path P] ...\n"
                "       corvane-chase --scenario %s [--ratio K] [--mice N]\n"
                "                     [--side PX] [--heading DEG] [--rounding R] [--csv FILE]\n"
                "       corvane-chase --strategy S [--law L] [--dog-at LEFT,TOP] ...\n"
                "  --law %s  the dog's pursuit law (default %s)\n"
                "  --nav-constant N   with --law pronav: the heading turns N times as far as\n"
                "                     the line of sight (%g to %g, default %g)\n"
                "  --lead-angle DEG   with --law lead: degrees ahead of the line of sight\n"
                "                     (%g to %g, default %g)\n"
                "  --path %s  the rabbit's path (default %s)\n"
                "  --heading DEG      with --path line: compass heading, 0 north, 90 east\n"
                "                     (default %g); with --scenario fog: the boat's course\n"
                "  --radius R         with --path circle: its radius in pixels (default %g)\n"
                "  --centre X,Y       with --path circle: its centre (default R west of the\n"
                "                     rabbit)\n"
                "  --rounding %s  how a step lands on pixels\n"
                "                     (default %s; %s for a scenario)\n"
                "  --capture-distance D  with --hungry: the dog catches within D pixels\n"
                "                     (above 0, at most %g; default half the dog's speed less\n"
                "                     the rabbit's, in whole pixels)\n"
                "  --csv FILE         a CSV row per step, beside the continuous chase; with\n"
                "                     --table its rows; with --scenario every animal's track\n"
                "  --table            every pair of speeds %d to %d, hungry and not, beside the\n"
                "                     continuous capture time\n"
                "  --speeds A..B      with --table: the speeds to run through (at most %lld)\n"
                "  --overlay          with --map: draw the continuous capture region and mark\n"
                "                     the starts whose outcome differs from the continuous one\n"
                "  --scenario %s  a classic chase problem beside its\n"
                "                     published answer\n"
                "  --ratio K          with pond, fog or lake: the pursuer's speed over its\n"
                "                     quarry's (default %g for the pond, %g for the fog, %g\n"
                "                     for the lake)\n"
                "  --mice N           with --scenario mice: how many (%d to %d, default %d)\n"
                "  --side PX          with --scenario mice: their polygon's side (default the\n"
                "                     polygon on the circle of radius %g about the centre)\n"
                "  --lions N          with --scenario lion: how many lions (1 to %d, default 1)\n"
                "  --man besicovitch|wall  with --scenario lion: the man's run\n"
                "                     (default besicovitch); --table with lake or lion: the\n"
                "                     lake over k, the lion over the arena's size\n"
                "  --strategy %s  a rabbit that reacts to the dog, beside\n"
                "                     its continuous chase (in place of --path)\n"
                "  --swerve-distance D  with --strategy swerve: how near the dog comes before\n"
                "                     the rabbit turns (default %g)\n",
                scenarios.c_str(), laws.c_str(), law.c_str(), lab::kMinNavConstant,
                lab::kMaxNavConstant, lab::kDefaultNavConstant, lab::kMinLeadAngleDeg,
                lab::kMaxLeadAngleDeg, designed.LeadAngleDeg, paths.c_str(), path.c_str(),
                designed.HeadingDeg, lab::kDefaultCircleRadius, roundings.c_str(), rounding.c_str(),
                scenarioRounding.c_str(), lab::kMaxCaptureDistance, TSpeedRange{}.First,
                TSpeedRange{}.Last, static_cast<long long>(kMostTableSpeeds), scenarios.c_str(),
                lab::kDefaultPondRatio, lab::kDefaultFogRatio, lab::kDefaultLakeRatio,
                lab::kMinMice, lab::kMaxMice, lab::kDefaultMice, lab::kMiceCircumradius,
                lab::kMaxLions, strategies.c_str(), lab::kDefaultSwerveDistance);
  out << text;
}

bool TLabOptions::Has(std::string_view name) const {
  return std::find(Given.begin(), Given.end(), name) != Given.end();
}

TLabArgument TakeLabOption(std::span<const std::string_view> args, size_t& i, TLabOptions& lab,
                           TOptionComplaint& complaint) {
  const std::string_view arg = args[i];
  std::string_view name = arg;
  std::optional<std::string_view> attached;  // the value of --name=value
  const size_t equals = arg.find('=');
  if (arg.starts_with("--") && equals != std::string_view::npos) {
    const TLabOption* withValue = FindLabOption(arg.substr(0, equals));
    if (withValue == nullptr) return TLabArgument::NotLab;
    if (!withValue->TakesValue()) {
      complaint = {std::string(withValue->Name), "takes no value"};
      return TLabArgument::Bad;
    }
    name = withValue->Name;
    attached = arg.substr(equals + 1);
  }
  const TLabOption* option = FindLabOption(name);
  if (option == nullptr) return TLabArgument::NotLab;
  if (!lab.Has(option->Name)) lab.Given.push_back(option->Name);
  if (!option->TakesValue()) {
    option->Set(lab);
    return TLabArgument::Taken;
  }
  if (!attached && i + 1 == args.size()) {
    complaint = {std::string(option->Name), "missing value"};
    return TLabArgument::Bad;
  }
  const std::string_view value = attached ? *attached : args[++i];
  std::string why;
  if (!option->Read(value, lab, why)) {
    complaint = {std::string(option->Name), why};
    return TLabArgument::Bad;
  }
  return TLabArgument::Taken;
}

std::optional<TOptionComplaint> CheckLabOptions(const TLabOptions& lab, const TRunnerRequest& r) {
  const lab::TLabSettings& s = lab.Settings;
  const auto complaint = [](std::string_view name, std::string why) {
    return std::optional<TOptionComplaint>(TOptionComplaint{std::string(name), std::move(why)});
  };
  if (lab.HasScenario()) {
    // A scenario sets up its own field, law and speeds; its options are its parameters.
    const TScenario scenario = *lab.Scenario;
    const bool tabled = scenario == TScenario::Lake || scenario == TScenario::Lion;
    for (const std::string_view other :
         {"--law", "--nav-constant", "--lead-angle", "--path", "--radius", "--centre", "--table",
          "--speeds", "--overlay", "--strategy", "--swerve-distance", "--capture-distance"}) {
      if (lab.Has(other) && !(tabled && other == "--table"))
        return complaint("--scenario", "cannot be used with " + std::string(other));
    }
    const struct {
      bool Given;
      std::string_view Name;
    } runner[] = {{r.Map, "--map"},
                  {r.Trace, "--trace"},
                  {r.Compare, "--compare"},
                  {r.Svg, "--svg"},
                  {r.DogAt, "--dog-at"},
                  {r.Hungry, "--hungry"},
                  {r.SpeedsGiven, "--rabbit-speed or --dog-speed"}};
    for (const auto& other : runner) {
      if (other.Given)
        return complaint("--scenario", "cannot be used with " + std::string(other.Name));
    }
    if (lab.Has("--ratio") && scenario != TScenario::Pond && scenario != TScenario::Fog &&
        scenario != TScenario::Lake) {
      return complaint("--ratio", "only goes with --scenario pond, fog or lake");
    }
    if (lab.Has("--rounding") && tabled) {
      return complaint("--rounding", "the lake and the lion move exactly");
    }
    for (const std::string_view lion : {"--lions", "--man"}) {
      if (lab.Has(lion) && scenario != TScenario::Lion) {
        return complaint(lion, "only goes with --scenario lion");
      }
    }
    if (lab.Table && lab.Has("--ratio")) {
      return complaint("--table", "cannot be used with --ratio: it runs over the ratios");
    }
    for (const std::string_view mice : {"--mice", "--side"}) {
      if (lab.Has(mice) && scenario != TScenario::Mice) {
        return complaint(mice, "only goes with --scenario mice");
      }
    }
    if (lab.Has("--heading") && scenario != TScenario::Fog) {
      return complaint("--heading", "only goes with --path line or --scenario fog");
    }
    if (const auto bad = lab::FirstBadOption(scenario, lab.ScenarioOptions)) {
      // Only the ratio can be out of its scenario's range here: the rest were checked as read.
      if (scenario == TScenario::Lake) {
        return complaint("--ratio", "the lake needs a ratio above " + Figure(lab::kMinLakeRatio) +
                                        ", at most " + Figure(lab::kMaxLakeRatio));
      }
      return complaint("--" + std::string(*bad),
                       scenario == TScenario::Fog
                           ? "the fog needs a ratio above 1, at most " + Figure(lab::kMaxFogRatio)
                           : "the pond needs a ratio from " + Figure(lab::kMinPondRatio) + " to " +
                                 Figure(lab::kMaxPondRatio));
    }
    return std::nullopt;
  }
  if (lab.Has("--ratio")) {
    return complaint("--ratio", "only goes with --scenario pond, fog or lake");
  }
  if (lab.Has("--mice")) return complaint("--mice", "only goes with --scenario mice");
  if (lab.Has("--side")) return complaint("--side", "only goes with --scenario mice");
  for (const std::string_view lion : {"--lions", "--man"}) {
    if (lab.Has(lion)) return complaint(lion, "only goes with --scenario lion");
  }
  if (lab.Has("--swerve-distance") && lab.Strategy != lab::TRabbitStrategy::Swerve) {
    return complaint("--swerve-distance", "only goes with --strategy swerve");
  }
  if (lab.HasStrategy()) {
    // A reacting rabbit runs in place of the path, one chase beside its continuous one.
    for (const std::string_view other : {"--path", "--heading", "--radius", "--centre", "--table",
                                         "--speeds", "--overlay", "--csv"}) {
      if (lab.Has(other))
        return complaint("--strategy", "cannot be used with " + std::string(other));
    }
    const struct {
      bool Given;
      std::string_view Name;
    } runner[] = {{r.Map, "--map"},
                  {r.Trace, "--trace"},
                  {r.Compare, "--compare"},
                  {r.Svg, "--svg"},
                  {r.Hungry, "--hungry"}};
    for (const auto& other : runner) {
      if (other.Given)
        return complaint("--strategy", "cannot be used with " + std::string(other.Name));
    }
    if (s.Law == TPursuitLaw::ProNav) {
      return complaint("--strategy", "cannot be used with --law pronav");
    }
    if (lab.Strategy == lab::TRabbitStrategy::Escape &&
        !(r.RabbitSpeed > 0 && r.RabbitSpeed < r.DogSpeed)) {
      return complaint("--strategy", "escape needs a rabbit speed above 0, below the dog's");
    }
  }
  if (lab.Has("--nav-constant") && s.Law != TPursuitLaw::ProNav) {
    return complaint("--nav-constant", "only goes with --law pronav");
  }
  if (lab.Has("--lead-angle") && s.Law != TPursuitLaw::Lead) {
    return complaint("--lead-angle", "only goes with --law lead");
  }
  if (lab.Has("--heading") && s.Path != TRabbitPath::Line) {
    return complaint("--heading", "only goes with --path line or --scenario fog");
  }
  for (const std::string_view circle : {"--radius", "--centre"}) {
    if (lab.Has(circle) && s.Path != TRabbitPath::Circle) {
      return complaint(circle, "only goes with --path circle");
    }
  }
  if (lab.Has("--speeds") && !lab.Table) return complaint("--speeds", "only goes with --table");
  if (lab.Has("--capture-distance") && !r.Hungry) {
    return complaint("--capture-distance", "only goes with --hungry");
  }
  if (lab.Has("--overlay") && !r.Map) return complaint("--overlay", "only goes with --map");
  if (lab.Table) {
    // The table runs every pair of speeds, hungry and not, from one start, and holds the
    // continuous time itself.
    if (r.Map) return complaint("--table", "cannot be used with --map");
    if (r.Trace || r.Compare || r.Svg) {
      return complaint("--table", "cannot be used with --trace, --compare or --svg");
    }
    if (r.Hungry) return complaint("--table", "cannot be used with --hungry: it shows both");
    if (r.SpeedsGiven) {
      return complaint("--table",
                       "cannot be used with --rabbit-speed or --dog-speed: use --speeds");
    }
  }
  if (r.Map && !lab.CsvFile.empty()) return complaint("--csv", "cannot be used with --map");
  if (lab.CsvFile == "-" && !r.OnStandardOutput.empty()) {
    return complaint("--csv", "standard output already takes " + r.OnStandardOutput);
  }
  if (r.Svg && (!lab::IsDesigned(s) || s.CaptureDistance)) {
    return complaint("--svg", "draws the designed law, path and rounding only");
  }
  return std::nullopt;
}

}  // namespace corvane
