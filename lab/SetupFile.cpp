// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SetupFile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <span>
#include <type_traits>

#include "ChoiceTable.h"
#include "DoubleText.h"
#include "Evasion.h"
#include "HeadlessChase.h"
#include "LabChase.h"
#include "Lion.h"
#include "PackText.h"

namespace corvane::lab {
namespace {

// Reads and writes the text form of a lab set-up: a version line, then 'key = value' lines. One
// table, kKeys, drives both directions: ReadSetup finds each line's key there and lets its reader
// fill a TSetup, and WriteSetup asks each entry for its text in table order. Line readers check
// one value alone; rules that span several lines run in ReadSetup after the last line, so the
// order of keys does not matter. The first fault ends the reading with its line number and reason.
// The remaining functions turn a finished TSetup into the field, options, pack or evasion settings
// that a run needs.
constexpr std::string_view kMagic = "corvane-setup";
// A line longer than this is no line of a set-up: the file is damaged or not one.
constexpr size_t kMostLineBytes = 1024;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  // A carriage return is cut at the back only, so a file with CRLF line ends reads the same as one
  // with LF.
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
    s.remove_suffix(1);
  }
  return s;
}

std::string Quoted(std::string_view s) {
  return "'" + std::string(s) + "'";
}

// The shortest decimal that reads back as the same double.
std::string Number(double v) {
  return ShortestText(v);
}

// The whole text must be the number: from_chars skips no blanks and takes no leading '+', and it
// stops at the first character that does not fit. "12x" therefore leaves r.ptr short of the end
// and is refused, as is an empty text. On failure why holds the reason and the result is empty.
std::optional<int32_t> Whole(std::string_view text, std::string& why) {
  int32_t v = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  // Tested first so that 3000000000 is reported as too large and not as something other than a
  // number.
  if (r.ec == std::errc::result_out_of_range) {
    why = Quoted(text) + " is outside the 32-bit integers";
    return std::nullopt;
  }
  if (r.ec != std::errc() || r.ptr != text.data() + text.size()) {
    why = Quoted(text) + " is not a whole number";
    return std::nullopt;
  }
  return v;
}

std::optional<double> Real(std::string_view text, std::string& why) {
  const std::optional<double> v = ReadDouble(text);
  // ReadDouble's result is not enough by itself: infinities and NaN are turned away here, so the
  // readers built on Real compare finite values only.
  if (!v || !std::isfinite(*v)) {
    why = Quoted(text) + " is not a finite number";
    return std::nullopt;
  }
  return v;
}

// "X,Y" as two values of one kind.
template <typename Read>
auto Pair(std::string_view text, std::string& why, Read read) {
  using TValue = std::remove_reference_t<decltype(*read(text, why))>;
  // Stays empty unless both halves read. When a half fails, why already holds what read said about
  // that half, so it is returned as it is.
  std::optional<std::pair<TValue, TValue>> pair;
  // Split at the first comma: "3, 4" gives "3" and, once trimmed, "4". With "1,2,3" the second
  // half is "2,3", which Whole refuses because it stops at the comma.
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) {
    why = Quoted(text) + " is not X,Y";
    return pair;
  }
  const auto x = read(Trim(text.substr(0, comma)), why);
  if (!x) return pair;
  const auto y = read(Trim(text.substr(comma + 1)), why);
  if (y) pair.emplace(*x, *y);
  return pair;
}

template <typename E, typename NameOf>
std::string NotOneOf(std::string_view value, std::span<const E> all, NameOf nameOf) {
  std::string why = Quoted(value) + " is not one of ";
  for (size_t k = 0; k < all.size(); ++k) {
    if (k > 0) why += ", ";
    why += nameOf(all[k]);
  }
  return why;
}

// Reads a value that must be one of a fixed set of names. The parser decides; the list of all
// values and nameOf serve only the refusal, which spells out the accepted names. On failure into
// keeps its old value.
template <typename E, typename Parse, typename NameOf>
bool Named(std::string_view value, E& into, Parse parse, std::span<const E> all, NameOf nameOf,
           std::string& why) {
  const auto parsed = parse(value);
  if (!parsed) {
    why = NotOneOf(value, all, nameOf);
    return false;
  }
  into = *parsed;
  return true;
}

// The match is exact, so "Yes" is refused where "yes" is wanted. The two words come from the
// caller, which lets one function serve yes/no, on/off and wall/besicovitch.
bool Switch(std::string_view value, bool& into, std::string_view on, std::string_view off,
            std::string& why) {
  if (value != on && value != off) {
    why = Quoted(value) + " is not " + std::string(on) + " or " + std::string(off);
    return false;
  }
  into = value == on;
  return true;
}

// Any 32-bit corner, as the runner's positions take: a scenario may hide a piece far off the
// field (the pond's hole).
bool Corner(std::string_view value, TPoint& into, std::string& why) {
  const auto p = Pair(value, why, Whole);
  if (p) into = {p->first, p->second};
  return p.has_value();
}

// A real or "auto" (the default the lab works out).
bool Optional(std::string_view value, std::optional<double>& into, std::string& why) {
  if (value == "auto") {
    into.reset();
    return true;
  }
  const auto v = Real(value, why);
  if (v) into = *v;
  return v.has_value();
}

std::string Optional(const std::optional<double>& v) {
  return v ? Number(*v) : std::string("auto");
}

// A constant checked by the lab's own check, on settings whose law or path reads it.
bool Checked(std::string_view value, double& into, TLabSettings probe, double TLabSettings::*field,
             std::string& why) {
  // Works on probe, a copy passed by value, and touches into only after the check has passed. The
  // set-up being read therefore never takes a value that FirstBadSetting turned down.
  const auto v = Real(value, why);
  if (!v) return false;
  probe.*field = *v;
  // FirstBadSetting looks at the probe and not at the file's own settings. A nav-constant is thus
  // judged under ProNav even if the file asks for another law, and the verdict is the same whether
  // the law line comes before or after it.
  if (const auto bad = FirstBadSetting(probe)) {
    why = Quoted(value) + " is out of range for " + std::string(*bad);
    return false;
  }
  into = *v;
  return true;
}

// Default settings with just the law changed, for Checked to use as its probe; the overload below
// does the same for a path.
TLabSettings Reading(TPursuitLaw law) {
  TLabSettings s;
  s.Law = law;
  return s;
}

TLabSettings Reading(TRabbitPath path) {
  TLabSettings s;
  s.Path = path;
  return s;
}

// Handed to the dog and rabbit list parsers, so that numbers inside a list can be read by the same
// Whole and Real as those on lines of their own.
const TNumberReaders kSetupNumbers{Whole, Real};

// One key of the file: how its value is read into a set-up and written from one.
struct TKey {
  std::string_view Name;
  // Returns false with the reason in why. Some readers have already changed s by then, ratio for
  // one, so a caller must drop the set-up after a failure, as ReadSetup does.
  bool (*Read)(std::string_view value, TSetup& s, std::string& why);
  // An empty text means that WriteSetup leaves the key out of the file.
  std::string (*Write)(const TSetup& s);
};

// The order here is the order of lines in a written file, and ReadSetup's lineOf array runs
// parallel to it by index. Names must be unique, since the search stops at the first match. A new
// key needs only an entry here unless its value depends on other lines.
const std::array kKeys{
    TKey{"scenario",
         [](std::string_view v, TSetup& s, std::string& why) {
           return Named(v, s.Scenario, ParseScenario, AllScenarios(), ScenarioName, why);
         },
         [](const TSetup& s) { return std::string(ScenarioName(s.Scenario)); }},
    TKey{"law",
         [](std::string_view v, TSetup& s, std::string& why) {
           return Named(v, s.Settings.Law, ParseLaw, AllLaws(), LawName, why);
         },
         [](const TSetup& s) { return std::string(LawName(s.Settings.Law)); }},
    TKey{"nav-constant",
         [](std::string_view v, TSetup& s, std::string& why) {
           return Checked(v, s.Settings.NavConstant, Reading(TPursuitLaw::ProNav),
                          &TLabSettings::NavConstant, why);
         },
         [](const TSetup& s) { return Number(s.Settings.NavConstant); }},
    TKey{"lead-angle",
         [](std::string_view v, TSetup& s, std::string& why) {
           return Checked(v, s.Settings.LeadAngleDeg, Reading(TPursuitLaw::Lead),
                          &TLabSettings::LeadAngleDeg, why);
         },
         [](const TSetup& s) { return Number(s.Settings.LeadAngleDeg); }},
    TKey{"path",
         [](std::string_view v, TSetup& s, std::string& why) {
           return Named(v, s.Settings.Path, ParsePath, AllPaths(), PathName, why);
         },
         [](const TSetup& s) { return std::string(PathName(s.Settings.Path)); }},
    // Written only for a rabbit that reacts: a file without it runs the path, as before.
    TKey{"strategy",
         [](std::string_view v, TSetup& s, std::string& why) {
           return Named(v, s.Strategy, ParseStrategy, AllStrategies(), StrategyName, why);
         },
         [](const TSetup& s) {
           return s.Strategy == TRabbitStrategy::Path ? std::string()
                                                      : std::string(StrategyName(s.Strategy));
         }},
    TKey{"swerve-distance",
         [](std::string_view v, TSetup& s, std::string& why) {
           // The allowed range comes from the strategy table, where the swerve distance has to
           // stay the first of Swerve's numbers; put another number before it and this key would
           // be checked against the wrong range.
           const TNumberChoice& c = EntryOf(TRabbitStrategy::Swerve).Numbers.front();
           const auto d = Real(v, why);
           if (!d) return false;
           if (!Allows(c, *d)) {
             why = Quoted(v) + " is not a swerve distance " + RangeText(c);
             return false;
           }
           s.SwerveDistance = *d;
           return true;
         },
         [](const TSetup& s) {
           // Left out for any other strategy, so a distance set while the rabbit does not swerve
           // is not kept by writing and reading back.
           return s.Strategy == TRabbitStrategy::Swerve ? Number(s.SwerveDistance) : std::string();
         }},
    TKey{"heading",
         [](std::string_view v, TSetup& s, std::string& why) {
           return Checked(v, s.Settings.HeadingDeg, Reading(TRabbitPath::Line),
                          &TLabSettings::HeadingDeg, why);
         },
         [](const TSetup& s) { return Number(s.Settings.HeadingDeg); }},
    TKey{"radius",
         [](std::string_view v, TSetup& s, std::string& why) {
           return Checked(v, s.Settings.Radius, Reading(TRabbitPath::Circle), &TLabSettings::Radius,
                          why);
         },
         [](const TSetup& s) { return Number(s.Settings.Radius); }},
    TKey{"centre",
         [](std::string_view v, TSetup& s, std::string& why) {
           if (v == "auto") {
             s.Settings.Centre.reset();
             return true;
           }
           // Unlike the corners of the pieces, the centre takes fractions: "auto" clears it, and
           // "1.5,2" gives the point (1.5, 2).
           const auto p = Pair(v, why, Real);
           if (p) s.Settings.Centre = TPlanePoint{p->first, p->second};
           return p.has_value();
         },
         [](const TSetup& s) {
           const auto& c = s.Settings.Centre;
           return c ? Number(c->X) + "," + Number(c->Y) : std::string("auto");
         }},
    TKey{"rounding",
         [](std::string_view v, TSetup& s, std::string& why) {
           return Named(v, s.Settings.Rounding, ParseRounding, AllRoundings(), RoundingName, why);
         },
         [](const TSetup& s) { return std::string(RoundingName(s.Settings.Rounding)); }},
    TKey{"rabbit-speed",
         [](std::string_view v, TSetup& s, std::string& why) {
           const auto n = Whole(v, why);
           if (n) s.Settings.RabbitSpeed = *n;
           return n.has_value();
         },
         [](const TSetup& s) { return std::to_string(s.Settings.RabbitSpeed); }},
    TKey{"dog-speed",
         [](std::string_view v, TSetup& s, std::string& why) {
           const auto n = Whole(v, why);
           if (n) s.Settings.DogSpeed = *n;
           return n.has_value();
         },
         [](const TSetup& s) { return std::to_string(s.Settings.DogSpeed); }},
    TKey{"hungry",
         [](std::string_view v, TSetup& s, std::string& why) {
           return Switch(v, s.Settings.Hungry, "yes", "no", why);
         },
         [](const TSetup& s) { return std::string(s.Settings.Hungry ? "yes" : "no"); }},
    TKey{"capture-distance",
         [](std::string_view v, TSetup& s, std::string& why) {
           TLabSettings probe;
           // Read into a default probe first: FirstBadSetting then judges this distance without
           // being swayed by other lines, and s keeps its old value on a refusal.
           if (!Optional(v, probe.CaptureDistance, why)) return false;
           if (FirstBadSetting(probe)) {
             why = Quoted(v) + " is not a capture distance above 0 and at most " +
                   Number(kMaxCaptureDistance);
             return false;
           }
           s.Settings.CaptureDistance = probe.CaptureDistance;
           return true;
         },
         [](const TSetup& s) { return Optional(s.Settings.CaptureDistance); }},
    TKey{"dog-at",
         [](std::string_view v, TSetup& s, std::string& why) { return Corner(v, s.DogAt, why); },
         [](const TSetup& s) {
           return std::to_string(s.DogAt.X) + "," + std::to_string(s.DogAt.Y);
         }},
    TKey{"rabbit-at",
         [](std::string_view v, TSetup& s, std::string& why) { return Corner(v, s.RabbitAt, why); },
         [](const TSetup& s) {
           return std::to_string(s.RabbitAt.X) + "," + std::to_string(s.RabbitAt.Y);
         }},
    TKey{"hole-at",
         [](std::string_view v, TSetup& s, std::string& why) { return Corner(v, s.HoleAt, why); },
         [](const TSetup& s) {
           return std::to_string(s.HoleAt.X) + "," + std::to_string(s.HoleAt.Y);
         }},
    TKey{"ratio",
         [](std::string_view v, TSetup& s, std::string& why) {
           if (!Optional(v, s.Options.Ratio, why)) return false;
           // Checked only when a number was given, since "auto" leaves the option empty. Zero is
           // refused along with negative numbers.
           if (s.Options.Ratio && !(*s.Options.Ratio > 0)) {
             why = Quoted(v) + " is not above 0";
             return false;
           }
           return true;
         },
         [](const TSetup& s) { return Optional(s.Options.Ratio); }},
    TKey{"mice",
         [](std::string_view v, TSetup& s, std::string& why) {
           const auto n = Whole(v, why);
           if (!n) return false;
           // Both ends are allowed. Without this test the count would go into the options with no
           // bound but that of a 32-bit integer.
           if (*n < kMinMice || *n > kMaxMice) {
             why = Quoted(v) + " is outside " + std::to_string(kMinMice) + " to " +
                   std::to_string(kMaxMice);
             return false;
           }
           s.Options.Mice = *n;
           return true;
         },
         [](const TSetup& s) { return std::to_string(s.Options.Mice); }},
    TKey{"side",
         [](std::string_view v, TSetup& s, std::string& why) {
           TScenarioOptions probe;
           if (!Optional(v, probe.Side, why)) return false;
           // Judged as an option of the mice scenario whatever scenario the file names, and with
           // the other options at their defaults. ReadSetup checks the options together again at
           // the end, against the file's own scenario.
           if (FirstBadOption(TScenario::Mice, probe)) {
             why = Quoted(v) + " is not a side the mice can start on";
             return false;
           }
           s.Options.Side = probe.Side;
           return true;
         },
         [](const TSetup& s) { return Optional(s.Options.Side); }},
    TKey{"fog-heading",
         [](std::string_view v, TSetup& s, std::string& why) {
           // Any finite angle passes here; whether the options suit the scenario is settled once
           // all lines are read.
           return Optional(v, s.Options.FogHeadingDeg, why);
         },
         [](const TSetup& s) { return Optional(s.Options.FogHeadingDeg); }},
    TKey{"lions",
         [](std::string_view v, TSetup& s, std::string& why) {
           const auto n = Whole(v, why);
           if (!n) return false;
           if (*n < 1 || *n > kMaxLions) {
             why = Quoted(v) + " is outside 1 to " + std::to_string(kMaxLions);
             return false;
           }
           s.Options.Lions = *n;
           return true;
         },
         [](const TSetup& s) { return std::to_string(s.Options.Lions); }},
    TKey{"man",
         [](std::string_view v, TSetup& s, std::string& why) {
           return Switch(v, s.Options.WallRun, "wall", "besicovitch", why);
         },
         [](const TSetup& s) { return std::string(s.Options.WallRun ? "wall" : "besicovitch"); }},
    TKey{"curve",
         [](std::string_view v, TSetup& s, std::string& why) {
           return Switch(v, s.View.Curve, "on", "off", why);
         },
         [](const TSetup& s) { return std::string(s.View.Curve ? "on" : "off"); }},
    TKey{"region",
         [](std::string_view v, TSetup& s, std::string& why) {
           return Switch(v, s.View.Region, "on", "off", why);
         },
         [](const TSetup& s) { return std::string(s.View.Region ? "on" : "off"); }},
    TKey{"map",
         [](std::string_view v, TSetup& s, std::string& why) {
           return Switch(v, s.View.Map, "on", "off", why);
         },
         [](const TSetup& s) { return std::string(s.View.Map ? "on" : "off"); }},
    TKey{"differing",
         [](std::string_view v, TSetup& s, std::string& why) {
           return Switch(v, s.View.Differing, "on", "off", why);
         },
         [](const TSetup& s) { return std::string(s.View.Differing ? "on" : "off"); }},
    TKey{"apollonius",
         [](std::string_view v, TSetup& s, std::string& why) {
           return Switch(v, s.View.Apollonius, "on", "off", why);
         },
         [](const TSetup& s) { return std::string(s.View.Apollonius ? "on" : ""); }},
    // Read here only to be refused on their own line; ReadSetup reads them again once the
    // speeds are known, wherever they stand in the file.
    TKey{"dogs",
         [](std::string_view v, TSetup&, std::string& why) {
           // The list is read into a local and dropped, so s.Dogs is not filled here. The speed
           // passed is 0 because a dog-speed line may still follow.
           std::vector<TPackDog> dogs;
           return ParseDogList(v, 0, kSetupNumbers, dogs, why);
         },
         [](const TSetup& s) { return DogListText(s.Dogs); }},
    TKey{"rabbits",
         [](std::string_view v, TSetup&, std::string& why) {
           std::vector<TPackRabbit> rabbits;
           return ParseRabbitList(v, 0, kSetupNumbers, rabbits, why);
         },
         [](const TSetup& s) { return RabbitListText(s.Rabbits); }},
    TKey{"pace",
         [](std::string_view v, TSetup& s, std::string& why) {
           const auto n = Whole(v, why);
           if (!n) return false;
           // The pace is in milliseconds a step, and both limits are themselves allowed.
           if (*n < kMinSetupPaceMs || *n > kMaxSetupPaceMs) {
             why = Quoted(v) + " is outside " + std::to_string(kMinSetupPaceMs) + " to " +
                   std::to_string(kMaxSetupPaceMs) + " ms a step";
             return false;
           }
           s.View.PaceMs = *n;
           return true;
         },
         [](const TSetup& s) { return std::to_string(s.View.PaceMs); }},
};

// The key a scenario option is read from, as FirstBadOption names the option.
std::string_view KeyOfOption(std::string_view option) {
  // The option's name is already taken in the file by the line path's own "heading" key, so it has
  // to be mapped. Other options are looked up under the name they come with, which must then match
  // a key.
  return option == "heading" ? "fog-heading" : option;
}

TSetupRead Refused(int64_t line, std::string why) {
  return {std::nullopt, {line, std::move(why)}};
}

// The first line: "corvane-setup N" with N at most kSetupVersion.
std::optional<TSetupError> CheckVersionLine(std::string_view line) {
  const std::string start = std::string(kMagic) + " " + std::to_string(kSetupVersion);
  const TSetupError notOne{1, "not a Corvane set-up file: the first line must be '" + start + "'"};
  if (!line.starts_with(kMagic)) return notOne;
  const std::string_view rest = line.substr(kMagic.size());
  // A blank must follow the magic word, so "corvane-setup2" is not taken for version 2. The caller
  // has trimmed the line, so the word with only blanks after it arrives here with an empty rest.
  if (rest.empty() || (rest.front() != ' ' && rest.front() != '\t')) return notOne;
  std::string why;
  const auto version = Whole(Trim(rest), why);
  if (!version || *version < 1) return notOne;
  // A newer version gets its own message, since the file is a set-up but may hold keys this reader
  // does not know. Older versions pass and are read with the same key table.
  if (*version > kSetupVersion) {
    return TSetupError{1, "written by a newer Corvane (set-up version " + std::to_string(*version) +
                              "; this one reads version " + std::to_string(kSetupVersion) +
                              " and older)"};
  }
  return std::nullopt;
}

}  // namespace

// The edges count as within reach. Reading a file does not apply this test: Corner accepts
// positions beyond it.
bool WithinReach(TPoint c) {
  return c.X >= kReachLeft && c.X <= kReachRight && c.Y >= kReachTop && c.Y <= kReachBottom;
}

std::string TSetupError::Message() const {
  return "line " + std::to_string(Line) + ": " + Why;
}

// Works in two stages: the loop checks and stores line by line, then the rules that join several
// lines run on the result. Either the whole set-up comes back or none of it does, with the line
// and reason of the first fault.
TSetupRead ReadSetup(std::string_view text) {
  if (text.size() > static_cast<size_t>(kMostSetupBytes)) {
    return Refused(1, "the file is larger than a set-up can be (" +
                          std::to_string(kMostSetupBytes / 1024) + " KiB)");
  }
  TSetup setup;
  // Serves two ends: a non-zero entry marks a key as already set, and the later checks use it to
  // point at the line to blame.
  std::array<int64_t, kKeys.size()> lineOf{};  // 0: not given
  // A view into the caller's text, not a copy; it stays good because it is used only within this
  // call.
  std::string_view dogsText;
  std::string_view rabbitsText;
  int64_t number = 0;
  // The test on number lets an empty file through once, so that it is refused for its missing
  // version line and not accepted as a set-up full of defaults.
  while (!text.empty() || number == 0) {
    ++number;
    const size_t end = text.find('\n');
    const std::string_view raw = text.substr(0, end);
    // Without a newline the rest of the text is the last line, and the loop ends after it. A final
    // newline leaves nothing behind, so it adds no extra line.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Measured before trimming, so blanks and a carriage return count towards the limit.
    if (raw.size() > kMostLineBytes) {
      return Refused(number, "the line is longer than " + std::to_string(kMostLineBytes) +
                                 " bytes: the file is damaged");
    }
    if (raw.find('\0') != std::string_view::npos) {
      return Refused(number, "the line holds a NUL byte: the file is damaged");
    }
    const std::string_view line = Trim(raw);
    if (number == 1) {
      if (const auto bad = CheckVersionLine(line)) return {std::nullopt, *bad};
      continue;
    }
    // A '#' opens a comment only at the start of a line. In "mice = 4 # four" the value is "4 #
    // four", which Whole refuses.
    if (line.empty() || line.front() == '#') continue;
    // Only the first '=' divides the line; a later one is part of the value.
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      return Refused(number, Quoted(line) + " is not 'key = value'");
    }
    const std::string_view key = Trim(line.substr(0, equals));
    const std::string_view value = Trim(line.substr(equals + 1));
    size_t k = 0;
    while (k < kKeys.size() && kKeys[k].Name != key) ++k;
    if (k == kKeys.size()) return Refused(number, "unknown setting " + Quoted(key));
    if (lineOf[k] != 0) {
      return Refused(
          number, Quoted(key) + " is set twice (first on line " + std::to_string(lineOf[k]) + ")");
    }
    lineOf[k] = number;
    if (key == "dogs") dogsText = value;
    if (key == "rabbits") rabbitsText = value;
    std::string why;
    if (!kKeys[k].Read(value, setup, why)) return Refused(number, std::string(key) + ": " + why);
  }
  const auto lineOfKey = [&lineOf](std::string_view name) {
    for (size_t k = 0; k < kKeys.size(); ++k) {
      if (kKeys[k].Name == name) return lineOf[k];
    }
    return int64_t{0};
  };
  // Every list read without a fault above: read again at the file's speeds.
  std::string unused;
  // Done after the loop so that a dogs line placed above dog-speed gets the same speed as one
  // below it.
  if (!dogsText.empty()) {
    ParseDogList(dogsText, setup.Settings.DogSpeed, kSetupNumbers, setup.Dogs, unused);
  }
  if (!rabbitsText.empty()) {
    ParseRabbitList(rabbitsText, setup.Settings.RabbitSpeed, kSetupNumbers, setup.Rabbits, unused);
  }
  if (RunsAsPack(setup)) {
    const int64_t at = std::max(lineOfKey("dogs"), lineOfKey("rabbits"));
    if (setup.Scenario != TScenario::Designed) {
      return Refused(at, "dogs and rabbits do not go with the " +
                             std::string(ScenarioName(setup.Scenario)) + " scenario");
    }
    if (const auto fault = PackFault(SetupPack(setup))) {
      // PackFault returns only text, so its wording decides which key is blamed: a fault that
      // begins with "rabbit" or ends in "rabbits" goes to the rabbits line, any other to dogs.
      // Rewording those messages can move the blame.
      const bool rabbits = fault->starts_with("rabbit") || fault->ends_with("rabbits");
      const int64_t line = lineOfKey(rabbits ? "rabbits" : "dogs");
      // The blamed list may have no line of its own, because SetupPack fills an empty list with
      // one animal from the plain settings. The fault then goes to the list that was given.
      return Refused(line != 0 ? line : at,
                     std::string(rabbits ? "rabbits" : "dogs") + ": " + *fault);
    }
  }
  if (setup.Strategy != TRabbitStrategy::Path) {
    // The reason already begins with "strategy: ", so no key is put before it here.
    if (const auto why = SetupStrategyFault(setup)) return Refused(lineOfKey("strategy"), *why);
  }
  // A classic problem is stated in continuous terms: left to itself, it runs on its own rounding.
  const auto rounding = std::find_if(kKeys.begin(), kKeys.end(),
                                     [](const TKey& key) { return key.Name == "rounding"; });
  // Asks whether the line was given, not what it says, so a rounding written in the file is kept
  // even for a classic scenario. This must come before the option check below, since SetupOptions
  // copies the rounding.
  if (lineOf[static_cast<size_t>(rounding - kKeys.begin())] == 0 &&
      setup.Scenario != TScenario::Designed) {
    setup.Settings.Rounding = TScenarioOptions{}.Rounding;
  }
  // What goes with the scenario, once every line is read: the line that gave the option, or the
  // scenario's own when the option's default does not suit it.
  if (const auto bad = FirstBadOption(setup.Scenario, SetupOptions(setup))) {
    const std::string_view key = KeyOfOption(*bad);
    int64_t at = lineOfKey(key);
    if (at == 0) at = lineOfKey("scenario");
    return Refused(std::max<int64_t>(at, 1), std::string(key) + ": does not suit the " +
                                                 std::string(ScenarioName(setup.Scenario)) +
                                                 " scenario");
  }
  return {setup, {}};
}

// Each value is written by the table entry that also reads it, and reals use the shortest text
// that gives back the same double, so writing and reading do not wear a number down.
std::string WriteSetup(const TSetup& setup) {
  std::string text = std::string(kMagic) + " " + std::to_string(kSetupVersion) + "\n";
  text += "# A Corvane Lab set-up: open it with corvane-lab FILE, run it with\n";
  text += "# corvane-chase --setup FILE.\n";
  for (const TKey& key : kKeys) {
    const std::string value = key.Write(setup);
    // The same rule drops strategy for a rabbit on its path, swerve-distance unless the rabbit
    // swerves, and apollonius when it is off.
    if (value.empty()) continue;  // an empty list of dogs or rabbits
    text += std::string(key.Name) + " = " + value + "\n";
  }
  return text;
}

// Starts from the field laid out for the dog's corner, then moves the rabbit and the hole to
// theirs. Only Left and Top are set; anything else about the two pieces stays as FieldAtStart made
// it.
TChaseField SetupField(const TSetup& s) {
  TChaseField f = FieldAtStart(s.DogAt);
  f.Rabbit.Left = s.RabbitAt.X;
  f.Rabbit.Top = s.RabbitAt.Y;
  f.Hole.Left = s.HoleAt.X;
  f.Hole.Top = s.HoleAt.Y;
  return f;
}

// The rounding in Settings is the one that counts: it overwrites whatever s.Options holds, and the
// step limit is likewise set here. Use this and not s.Options when handing options to a scenario.
TScenarioOptions SetupOptions(const TSetup& s) {
  TScenarioOptions o = s.Options;
  o.Rounding = s.Settings.Rounding;
  o.MaxSteps = kSetupStepLimit;
  return o;
}

// Pond is not in this list: it runs from the set-up's own settings and field, and FollowsPond
// tells whether those still match the classic problem.
bool RunsAsScenario(const TSetup& s) {
  return s.Scenario == TScenario::Fog || s.Scenario == TScenario::Mice ||
         s.Scenario == TScenario::Lake || s.Scenario == TScenario::Lion;
}

// Builds the pond afresh from the same options and compares it with what this set-up would start.
// Changing the dog's speed, for example, is enough to make it false, even though the scenario is
// still named Pond.
bool FollowsPond(const TSetup& s) {
  if (s.Scenario != TScenario::Pond) return false;
  const TScenarioSetup pond = SetUpScenario(TScenario::Pond, SetupOptions(s));
  return SameMotion(BeginLabChase(pond.Settings, pond.Field),
                    BeginLabChase(s.Settings, SetupField(s))) &&
         pond.Settings.RabbitSpeed == s.Settings.RabbitSpeed &&
         pond.Settings.DogSpeed == s.Settings.DogSpeed && pond.Settings.Law == s.Settings.Law &&
         pond.Settings.Hungry == s.Settings.Hungry;
}

// A set-up that still matches the pond gets that scenario's own step count; one that was altered
// gets the general limit.
int64_t SetupSteps(const TSetup& s) {
  return FollowsPond(s) ? SetUpScenario(TScenario::Pond, SetupOptions(s)).MaxSteps
                        : kSetupStepLimit;
}

}  // namespace corvane::lab

namespace corvane::lab {

// One list is enough: with only rabbits listed this is true, and SetupPack supplies the dog.
bool RunsAsPack(const TSetup& s) {
  return !s.Dogs.empty() || !s.Rabbits.empty();
}

TPackSettings SetupPack(const TSetup& s) {
  TPackSettings p;
  p.Dogs = s.Dogs;
  p.Rabbits = s.Rabbits;
  // A missing side becomes a single animal built from the plain settings, so a pack made here has
  // at least one dog and one rabbit. The listed animals are used as they are, without adding the
  // plain one to them.
  if (p.Dogs.empty()) {
    p.Dogs.push_back({s.DogAt, s.Settings.DogSpeed, s.Settings.Law, s.Settings.NavConstant,
                      s.Settings.LeadAngleDeg, std::nullopt});
  }
  if (p.Rabbits.empty()) {
    p.Rabbits.push_back({s.RabbitAt, s.Settings.RabbitSpeed, s.Settings.Path, s.Settings.HeadingDeg,
                         s.Settings.Radius, s.Settings.Centre});
  }
  p.Rounding = s.Settings.Rounding;
  p.Hungry = s.Settings.Hungry;
  p.HoleAt = s.HoleAt;
  return p;
}

}  // namespace corvane::lab

namespace corvane::lab {

// Returns the first reason the strategy cannot run, or nothing. The tests go from the broad to the
// particular: pack, scenario, hungry dog, and only then the evasion's own check. A Path rabbit
// does not react, so it passes at once.
std::optional<std::string> SetupStrategyFault(const TSetup& s) {
  if (s.Strategy == TRabbitStrategy::Path) return std::nullopt;
  const std::string name(StrategyName(s.Strategy));
  if (RunsAsPack(s)) return "strategy: " + name + " does not go with dogs and rabbits";
  if (RunsAsScenario(s)) {
    return "strategy: " + name + " does not go with the " + std::string(ScenarioName(s.Scenario)) +
           " scenario";
  }
  if (s.Settings.Hungry) return "strategy: " + name + " does not go with a hungry dog";
  // EvasionFault names what is wrong in a word; "law" and "speeds" are turned into full sentences,
  // and any other word is put into the general message as it stands.
  if (const auto fault = EvasionFault(SetupEvasion(s))) {
    if (*fault == "law") return "strategy: " + name + " does not go with law pronav";
    if (*fault == "speeds") {
      return "strategy: escape needs a rabbit speed above 0, below the dog's";
    }
    return "strategy: " + name + " does not go with this " + std::string(*fault);
  }
  return std::nullopt;
}

// Takes the lab settings whole, so the evasion sees the same speeds, law and rounding as the plain
// chase. The distance is copied for every strategy, not just for Swerve.
TEvasionSettings SetupEvasion(const TSetup& s) {
  TEvasionSettings e;
  e.Lab = s.Settings;
  e.Strategy = s.Strategy;
  e.SwerveDistance = s.SwerveDistance;
  return e;
}

}  // namespace corvane::lab
