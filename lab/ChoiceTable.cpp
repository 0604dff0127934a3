// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChoiceTable.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "ArgumentValues.h"
#include "Continuous.h"
#include "Lake.h"
#include "Lion.h"

// Marks a title or unit that the windows show translated (context corvane::lab::ChoiceTable):
// Qt's lupdate reads the mark in this file, while the lab, which knows no Qt, keeps the English
// text as it is.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace corvane::lab {
namespace {

// Keeps the lab's choices as constant tables: pursuit laws, rabbit paths, strategies, roundings
// and scenarios, each entry with its texts and, where it takes any, its numbers. EntryOf goes from
// an enumerator to its entry, and NumberOptions turns the tables round, listing each option name
// once with all the entries that use it. Reading a number, checking it and describing its range
// all work from the same TNumberChoice, so the help text and the refusals follow the bounds given
// here. The tables last as long as the program, so the views, references and pointers handed out
// stay valid.
constexpr double kAnyLow = std::numeric_limits<double>::lowest();
// With kAnyLow this spans every finite double. The low end is lowest(), since min() is the
// smallest positive normal double. RangeText compares with both constants to recognise a number
// without real bounds.
constexpr double kAnyHigh = std::numeric_limits<double>::max();
// Past 2^40 pixels a step's angle is lost in the circle's rounding.
constexpr double kMaxCircleRadius = 0x1p40;

// Setting points to the TLabSettings member that the number belongs to; a choice that names none,
// such as the pond's ratio, keeps the field's default.
constexpr TNumberChoice kNavConstant{
    .Option = "nav-constant",
    .Metavar = "N",
    .Help = "the heading turns N times as far as the line of sight turned",
    .Min = kMinNavConstant,
    .Max = kMaxNavConstant,
    .Default = kDefaultNavConstant,
    .Setting = &TLabSettings::NavConstant,
};
constexpr TNumberChoice kLeadAngle{
    .Option = "lead-angle",
    .Metavar = "DEG",
    .Help = "degrees ahead of the line of sight",
    .Unit = "\u00b0",
    .Min = kMinLeadAngleDeg,
    .Max = kMaxLeadAngleDeg,
    .Default = 0,
    .Setting = &TLabSettings::LeadAngleDeg,
};
// Turns marks an angle that wraps: 450 is accepted and means the same heading as 90, so no bounds
// are needed, only a finite value.
constexpr TNumberChoice kLineHeading{
    .Option = "heading",
    .Metavar = "DEG",
    .Help = "the rabbit's compass heading, 0 north, 90 east",
    .Unit = "\u00b0",
    .Min = kAnyLow,
    .Max = kAnyHigh,
    .Default = 0,
    .Setting = &TLabSettings::HeadingDeg,
    .Turns = true,
};
// Both ends are open, so 0 and 2^40 themselves are refused, the first as "not above 0" and the
// second as "too large".
constexpr TNumberChoice kRadius{
    .Option = "radius",
    .Metavar = "R",
    .Help = "the circle's radius in pixels",
    .Unit = QT_TRANSLATE_NOOP("corvane::lab::ChoiceTable", " px"),
    .Min = 0,
    .Max = kMaxCircleRadius,
    .Default = kDefaultCircleRadius,
    .Setting = &TLabSettings::Radius,
    .MinOpen = true,
    .MaxOpen = true,
};
constexpr TNumberChoice kPondRatio{
    .Option = "ratio",
    .Metavar = "K",
    .Help = "the dog's speed over the duck's",
    .Min = kMinPondRatio,
    .Max = kMaxPondRatio,
    .Default = kDefaultPondRatio,
};
// The open lower end refuses a ratio of exactly 1, while 1.5 is above it and passes that test.
constexpr TNumberChoice kFogRatio{
    .Option = "ratio",
    .Metavar = "K",
    .Help = "the pursuer's speed over the boat's",
    .Min = 1,
    .Max = kMaxFogRatio,
    .Default = kDefaultFogRatio,
    .MinOpen = true,
};
// There is no single figure to show as the default, so DefaultText carries words and the function
// of that name returns them instead of Default.
constexpr TNumberChoice kFogHeading{
    .Option = "heading",
    .Metavar = "DEG",
    .Help = "the boat's hidden compass course",
    .DefaultText = "a fixed seed's choice",
    .Unit = "\u00b0",
    .Min = kAnyLow,
    .Max = kAnyHigh,
    .Turns = true,
};
// Form Whole sends the text through the integer parser, so "4" is read but "4.0" and "4e0" are
// refused, although their value is whole.
constexpr TNumberChoice kMice{
    .Option = "mice",
    .Metavar = "N",
    .Help = "how many mice chase each other",
    .Min = kMinMice,
    .Max = kMaxMice,
    .Default = kDefaultMice,
    .Form = TNumberForm::Whole,
};
// The default side depends on the number of mice, hence the words: four mice on a circle of radius
// 250 stand 2 * 250 * sin(45 degrees), about 353.6 pixels, apart.
constexpr TNumberChoice kMiceSide{
    .Option = "side",
    .Metavar = "PX",
    .Help = "their polygon's side in pixels",
    .DefaultText = "the polygon on the circle of radius 250 about the centre",
    .Unit = QT_TRANSLATE_NOOP("corvane::lab::ChoiceTable", " px"),
    .Min = 0,
    .Max = kMaxMiceSide,
    .MinOpen = true,
};
constexpr TNumberChoice kLakeRatio{
    .Option = "ratio",
    .Metavar = "K",
    .Help = "the speed of the pursuer on the bank over the swimmer's",
    .Min = kMinLakeRatio,
    .Max = kMaxLakeRatio,
    .Default = kDefaultLakeRatio,
    .MinOpen = true,
};
constexpr TNumberChoice kLions{
    .Option = "lions",
    .Metavar = "N",
    .Help = "how many lions",
    .Min = 1,
    .Max = kMaxLions,
    .Default = 1,
    .Form = TNumberForm::Whole,
};
constexpr TNumberChoice kSwerveDistance{
    .Option = "swerve-distance",
    .Metavar = "D",
    .Help = "how near the dog comes before the rabbit turns",
    .Unit = QT_TRANSLATE_NOOP("corvane::lab::ChoiceTable", " px"),
    .Min = 0,
    .Max = kMaxSwerveDistance,
    .Default = kDefaultSwerveDistance,
};
// This number belongs to no table entry. It is reached through CaptureDistanceChoice and listed by
// NumberOptions under the kind "hungry". Its default follows from the two speeds, so it is given
// in words.
constexpr TNumberChoice kCaptureDistance{
    .Option = "capture-distance",
    .Metavar = "D",
    .Help = "the dog catches within D pixels",
    .DefaultText = "half the dog's speed less the rabbit's, in whole pixels",
    .Unit = QT_TRANSLATE_NOOP("corvane::lab::ChoiceTable", " px"),
    .Min = 0,
    .Max = kMaxCaptureDistance,
    .MinOpen = true,
};
// Negative speeds are allowed; on the circle path one reverses the direction. A double holds every
// 32-bit integer exactly, so these bounds lose nothing. The two speeds are not among NumberOptions
// and are reached by their own functions.
constexpr TNumberChoice kRabbitSpeed{
    .Option = "rabbit-speed",
    .Metavar = "N",
    .Help = "the rabbit's pixels a step",
    .Unit = QT_TRANSLATE_NOOP("corvane::lab::ChoiceTable", " px/step"),
    .Min = INT32_MIN,
    .Max = INT32_MAX,
    .Default = 2,
    .Form = TNumberForm::Whole,
};
constexpr TNumberChoice kDogSpeed{
    .Option = "dog-speed",
    .Metavar = "N",
    .Help = "the dog's pixels a step",
    .Unit = QT_TRANSLATE_NOOP("corvane::lab::ChoiceTable", " px/step"),
    .Min = INT32_MIN,
    .Max = INT32_MAX,
    .Default = 5,
    .Form = TNumberForm::Whole,
};

// The entries below refer to these arrays rather than holding copies, so the arrays need static
// storage. The order within an array is the order in which its numbers are listed.
constexpr TNumberChoice kProNavNumbers[] = {kNavConstant};
constexpr TNumberChoice kLeadNumbers[] = {kLeadAngle};
constexpr TNumberChoice kLineNumbers[] = {kLineHeading};
constexpr TNumberChoice kCircleNumbers[] = {kRadius};
constexpr TNumberChoice kPondNumbers[] = {kPondRatio};
constexpr TNumberChoice kFogNumbers[] = {kFogRatio, kFogHeading};
constexpr TNumberChoice kMiceNumbers[] = {kMice, kMiceSide};
constexpr TNumberChoice kLakeNumbers[] = {kLakeRatio};
constexpr TNumberChoice kLionNumbers[] = {kLions};
constexpr TNumberChoice kSwerveNumbers[] = {kSwerveDistance};
constexpr TNumberChoice kHungryNumbers[] = {kCaptureDistance};

// Each Motion is built from the rule that aims the dog. Proportional navigation uses the heading
// form, with rules for turning as well, because its new heading depends on the one before. Only
// pure and intercept give a ClosedForm and a Region; the other two leave those fields at their
// defaults. Name is the word that follows "--law" in the texts made by UseText.
const TLawEntry kLaws[] = {
    {.Name = "pure",
     .Title = QT_TRANSLATE_NOOP("corvane::lab::ChoiceTable", "Pure: toward the rabbit"),
     .Help = "straight for the rabbit",
     .ClosedForm = PureCaptureTime,
     .Motion = LawMotion<AimAtRabbit>(),
     .Law = TPursuitLaw::Pure,
     .Region = TCaptureShape::Ellipse},
    {.Name = "intercept",
     .Title = QT_TRANSLATE_NOOP("corvane::lab::ChoiceTable", "Intercept: toward the meeting point"),
     .Help = "for where it would meet the rabbit if both kept their velocities (as pure where "
             "they never would)",
     .ClosedForm = InterceptCaptureTime,
     .Motion = LawMotion<AimAtMeeting>(),
     .Law = TPursuitLaw::Intercept,
     .Region = TCaptureShape::Circle},
    {.Name = "pronav",
     .Title = QT_TRANSLATE_NOOP("corvane::lab::ChoiceTable", "Proportional navigation"),
     .Help = "turning its heading N times as far as the line of sight turned",
     .Numbers = kProNavNumbers,
     .Motion = HeadingLawMotion<AimAtRabbit, TurnProNav, ProNavHeadingRate>(),
     .Law = TPursuitLaw::ProNav},
    {.Name = "lead",
     .Title = QT_TRANSLATE_NOOP("corvane::lab::ChoiceTable", "Lead: a fixed angle ahead"),
     .Help = "a fixed angle ahead of the line of sight, toward the side the rabbit moves to",
     .Numbers = kLeadNumbers,
     .Motion = LawMotion<AimAhead>(),
     .Law = TPursuitLaw::Lead},
};

// Straight is set for the two paths that keep one direction and left at its default for the
// circle, so a new path must state it if it applies.
const TPathEntry kPaths[] = {
    {.Path = TRabbitPath::North,
     .Name = "north",
     .Title = QT_TRANSLATE_NOOP("corvane::lab::ChoiceTable", "North to the hole"),
     .Help = "due north to the hole",
     .Straight = true},
    {.Path = TRabbitPath::Line,
     .Name = "line",
     .Title = QT_TRANSLATE_NOOP("corvane::lab::ChoiceTable", "Straight line"),
     .Help = "along a straight line at a compass heading",
     .Numbers = kLineNumbers,
     .Straight = true},
    {.Path = TRabbitPath::Circle,
     .Name = "circle",
     .Title = QT_TRANSLATE_NOOP("corvane::lab::ChoiceTable", "Circle"),
     .Help = "round a circle, counter-clockwise unless its speed is negative",
     .Numbers = kCircleNumbers},
};

const TStrategyEntry kStrategies[] = {
    {.Strategy = TRabbitStrategy::Path,
     .Name = "path",
     .Title = QT_TRANSLATE_NOOP("corvane::lab::ChoiceTable", "Along its path"),
     .Help = "along its path, whatever the dog does"},
    {.Strategy = TRabbitStrategy::Flee,
     .Name = "flee",
     .Title = QT_TRANSLATE_NOOP("corvane::lab::ChoiceTable", "Flee: straight away"),
     .Help = "straight away from the dog, read afresh every step"},
    {.Strategy = TRabbitStrategy::Escape,
     .Name = "escape",
     .Title = QT_TRANSLATE_NOOP("corvane::lab::ChoiceTable", "Escape: the best straight run"),
     .Help = "the best straight escape from the start's Apollonius circle, held all the way"},
    {.Strategy = TRabbitStrategy::Swerve,
     .Name = "swerve",
     .Title = QT_TRANSLATE_NOOP("corvane::lab::ChoiceTable", "Swerve near the dog"),
     .Help = "straight for the hole, at right angles to the dog once it is near",
     .Numbers = kSwerveNumbers},
};

// These entries are filled by position, not by field name, so a change to the order of the fields
// in TRoundingEntry must be repeated here.
const TRoundingEntry kRoundings[] = {
    {TStepRounding::Truncate, "truncate",
     QT_TRANSLATE_NOOP("corvane::lab::ChoiceTable", "Truncate (whole pixels, cut)"),
     "each component cut toward zero"},
    {TStepRounding::Round, "round",
     QT_TRANSLATE_NOOP("corvane::lab::ChoiceTable", "Round to nearest pixel"),
     "each component rounded to the nearest pixel"},
    {TStepRounding::Carry, "carry",
     QT_TRANSLATE_NOOP("corvane::lab::ChoiceTable", "Carry the remainder"),
     "carried: the dog keeps its exact place and is drawn where truncation of it lands"},
    {TStepRounding::Exact, "exact",
     QT_TRANSLATE_NOOP("corvane::lab::ChoiceTable", "Exact (floating point)"),
     "kept exact, with the end tests on real distances"},
};

// Pond, fog and lake each have a number called "ratio", with its own bounds and default. The
// option name alone therefore does not settle which limits apply; the scenario is needed too.
const TScenarioEntry kScenarios[] = {
    {.Name = "designed",
     .Title = QT_TRANSLATE_NOOP("corvane::lab::ChoiceTable", "The designed chase"),
     .Help = "the designed chase itself",
     .Scenario = TScenario::Designed,
     .LabChase = true},
    {.Name = "pond",
     .Title = QT_TRANSLATE_NOOP("corvane::lab::ChoiceTable", "Duck in the pond"),
     .Help = "a dog swimming after a duck on the rim of a pond",
     .Numbers = kPondNumbers,
     .Scenario = TScenario::Pond,
     .LabChase = true},
    {.Name = "fog",
     .Title = QT_TRANSLATE_NOOP("corvane::lab::ChoiceTable", "Boat in fog"),
     .Help = "a pursuer after a boat lost in fog",
     .Numbers = kFogNumbers,
     .Scenario = TScenario::Fog},
    {.Name = "mice",
     .Title = QT_TRANSLATE_NOOP("corvane::lab::ChoiceTable", "Mice in a ring"),
     .Help = "mice at the corners of a regular polygon, each chasing the next",
     .Numbers = kMiceNumbers,
     .Scenario = TScenario::Mice},
    {.Name = "lake",
     .Title = QT_TRANSLATE_NOOP("corvane::lab::ChoiceTable", "Lady in the lake"),
     .Help = "a swimmer making for the bank of a round lake, a pursuer running round it",
     .Numbers = kLakeNumbers,
     .Scenario = TScenario::Lake},
    {.Name = "lion",
     .Title = QT_TRANSLATE_NOOP("corvane::lab::ChoiceTable", "Lion and man"),
     .Help = "a lion after a man in a round arena, both at one speed",
     .Numbers = kLionNumbers,
     .Scenario = TScenario::Lion},
};

// The entry whose key is `key`; every enumerator has one (the tables' test checks it).
template <typename Entry, typename Key>
const Entry& Find(std::span<const Entry> table, Key Entry::*field, Key key) {
  // The key field is passed as a pointer to member, so one search serves all five tables. They are
  // short enough for a plain scan.
  for (const Entry& e : table) {
    if (e.*field == key) return e;
  }
  // A key without an entry gets the first one, so the table must not be empty, and an enumerator
  // added without an entry would quietly be taken for the first choice.
  return table.front();
}

}  // namespace

std::span<const TLawEntry> LawTable() {
  return kLaws;
}
std::span<const TPathEntry> PathTable() {
  return kPaths;
}
std::span<const TStrategyEntry> StrategyTable() {
  return kStrategies;
}
std::span<const TRoundingEntry> RoundingTable() {
  return kRoundings;
}
std::span<const TScenarioEntry> ScenarioTable() {
  return kScenarios;
}

// The overloads differ in the enumerator's type, which picks both the table and the field to
// compare.
const TLawEntry& EntryOf(TPursuitLaw law) {
  return Find(LawTable(), &TLawEntry::Law, law);
}
const TPathEntry& EntryOf(TRabbitPath path) {
  return Find(PathTable(), &TPathEntry::Path, path);
}
const TStrategyEntry& EntryOf(TRabbitStrategy strategy) {
  return Find(StrategyTable(), &TStrategyEntry::Strategy, strategy);
}
const TRoundingEntry& EntryOf(TStepRounding rounding) {
  return Find(RoundingTable(), &TRoundingEntry::Rounding, rounding);
}
const TScenarioEntry& EntryOf(TScenario scenario) {
  return Find(ScenarioTable(), &TScenarioEntry::Scenario, scenario);
}

const TNumberChoice& RabbitSpeedChoice() {
  return kRabbitSpeed;
}
const TNumberChoice& DogSpeedChoice() {
  return kDogSpeed;
}
const TNumberChoice& CaptureDistanceChoice() {
  return kCaptureDistance;
}

// Looks only among this scenario's numbers, so "ratio" gives the pond's choice for Pond and the
// fog's for Fog. The result is null when the scenario takes no such option, so callers must test
// it.
const TNumberChoice* NumberOf(TScenario scenario, std::string_view option) {
  for (const TNumberChoice& c : EntryOf(scenario).Numbers) {
    if (c.Option == option) return &c;
  }
  return nullptr;
}

// Options appear in the order in which they are first met, and their uses in the order of the
// calls below. "ratio" ends up as one option with three uses (pond, fog, lake), and "heading" with
// two (the line path and the fog scenario).
std::vector<TNumberOption> NumberOptions() {
  std::vector<TNumberOption> options;
  const auto add = [&](std::string_view kind, std::string_view owner,
                       std::span<const TNumberChoice> numbers) {
    for (const TNumberChoice& c : numbers) {
      TNumberOption* known = nullptr;
      for (TNumberOption& o : options) {
        if (o.Option == c.Option) known = &o;
      }
      // Adding an option may move the others in memory, which is why the pointer is looked up
      // afresh for each number and not kept across rounds.
      if (known == nullptr) known = &options.emplace_back(TNumberOption{c.Option, {}});
      known->Uses.push_back({kind, owner, &c});
    }
  };
  // Each kind is added in one go, so its uses stand side by side in an option. OwnersText depends
  // on that, as it compares a use only with its neighbours.
  for (const TLawEntry& e : LawTable()) add("law", e.Name, e.Numbers);
  for (const TPathEntry& e : PathTable()) add("path", e.Name, e.Numbers);
  // The empty owner makes UseText write "--hungry" alone, without a value after it.
  add("hungry", "", kHungryNumbers);
  for (const TScenarioEntry& e : ScenarioTable()) add("scenario", e.Name, e.Numbers);
  for (const TStrategyEntry& e : StrategyTable()) add("strategy", e.Name, e.Numbers);
  return options;
}

// Gives "--scenario pond" for a use with an owner.
std::string UseText(const TNumberUse& use) {
  std::string text = "--" + std::string(use.Kind);
  if (!use.Owner.empty()) text += " " + std::string(use.Owner);
  return text;
}

std::string OwnersText(const TNumberOption& option) {
  // Each kind's owners as a list, "--scenario pond, fog or lake", the kinds joined by "or".
  std::string text;
  const std::vector<TNumberUse>& uses = option.Uses;
  for (size_t k = 0; k < uses.size(); ++k) {
    const bool sameKind = k > 0 && uses[k].Kind == uses[k - 1].Kind;
    // The end of the list is tested first, so the next use is read only when there is one.
    const bool lastOfKind = k + 1 == uses.size() || uses[k + 1].Kind != uses[k].Kind;
    // A comma goes only between owners of one kind before its last; everything else is joined by
    // "or". For "ratio" the second use adds ", fog" and the third " or lake". For "heading" the
    // kind changes, which gives "--path line or --scenario fog".
    if (k > 0) text += sameKind && !lastOfKind ? ", " : " or ";
    text += sameKind ? std::string(uses[k].Owner) : UseText(uses[k]);
  }
  return text;
}

// A value must be finite, lie within bounds that may each be open or closed, and be whole unless
// the form is Fraction. Here 3.0 counts as whole and 3.5 does not.
bool Allows(const TNumberChoice& c, double v) {
  if (!std::isfinite(v)) return false;
  const bool aboveMin = c.MinOpen ? v > c.Min : v >= c.Min;
  const bool belowMax = c.MaxOpen ? v < c.Max : v <= c.Max;
  return aboveMin && belowMax && (c.Form == TNumberForm::Fraction || v == std::trunc(v));
}

// The result holds either a Value or the reason in Why. Text that is no number is refused by the
// parser, and a number out of bounds is refused here, so the two cases read differently to the
// user.
TNumberRead ReadNumber(const TNumberChoice& c, std::string_view text) {
  TNumberRead r;
  std::optional<double> v;
  if (c.Form == TNumberForm::Whole) {
    if (const std::optional<int32_t> n = ParseInt32(text, r.Why)) v = *n;
  } else {
    v = ParseReal(text, r.Why);
  }
  // The parser has already put its reason in Why.
  if (!v) return r;
  if (!Allows(c, *v)) {
    const std::string quoted = "'" + std::string(text) + "'";
    // A parsed number is finite, and whole where it has to be, so only the bounds can have failed.
    // With both ends closed one message can name them both, since either bound is itself a
    // permitted value.
    if (!c.MinOpen && !c.MaxOpen) {
      r.Why = quoted + " is outside " + FigureText(c.Min) + " to " + FigureText(c.Max);
    } else if (c.MinOpen ? *v <= c.Min : *v < c.Min) {
      // The test repeats the lower half of Allows: a radius of "-5" gives "'-5' is not above 0".
      r.Why = quoted + " is not above " + FigureText(c.Min);
    } else {
      // The lower bound held, so it must be the upper one that failed.
      r.Why = quoted + " is too large";
    }
    return r;
  }
  r.Value = v;
  return r;
}

std::string FigureText(double v) {
  // Room enough for both forms: a whole figure below 2^53 has at most 16 digits and a sign, and %g
  // keeps six significant digits.
  char text[32];
  // A whole figure is written whole while a double still counts every whole number: %g alone
  // writes the radius's bound 2^40 as 1.09951e+12, neither readable nor the bound.
  const bool whole = std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 0x1p53;
  if (whole) {
    // 2^40 comes out as 1099511627776, while 0.5 takes the other branch and stays 0.5.
    std::snprintf(text, sizeof text, "%.0f", v);
  } else {
    std::snprintf(text, sizeof text, "%g", v);
  }
  return text;
}

std::string RangeText(const TNumberChoice& c) {
  // Exact comparison works because the choices are given these very constants. The unbounded cases
  // come first; otherwise the extreme limits of a double would be printed as figures.
  if (c.Min == kAnyLow && c.Max == kAnyHigh) {
    return c.Turns ? "any finite number, taken modulo 360" : "any finite number";
  }
  if (c.Form == TNumberForm::Whole && c.Min == INT32_MIN && c.Max == INT32_MAX) {
    return "any 32-bit integer";
  }
  const std::string lo = FigureText(c.Min);
  const std::string hi = FigureText(c.Max);
  if (!c.MinOpen && !c.MaxOpen) return "from " + lo + " to " + hi;
  // Reached when at least one end is open. The radius reads "above 0, below 1099511627776"; a
  // choice with only its lower end open reads "above" and "at most".
  return (c.MinOpen ? "above " : "at least ") + lo + (c.MaxOpen ? ", below " : ", at most ") + hi;
}

// Words win over the figure: the rabbit's speed gives "2", while the capture distance gives its
// sentence about the two speeds.
std::string DefaultText(const TNumberChoice& c) {
  return c.DefaultText.empty() ? FigureText(c.Default) : std::string(c.DefaultText);
}

}  // namespace corvane::lab
