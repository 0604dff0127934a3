// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LabSettings.h"

#include <cmath>

#include "ChaseRules.h"
#include "ChoiceTable.h"

namespace corvane::lab {
namespace {

// The enumerators of a table, in its order.
template <typename Key, typename Entry>
std::vector<Key> KeysOf(std::span<const Entry> table, Key Entry::*field) {
  std::vector<Key> keys;
  for (const Entry& e : table) keys.push_back(e.*field);
  return keys;
}

// The match is exact, case and spaces included; the first entry with the name wins, and an unknown
// name gives nullopt rather than a default.
template <typename Key, typename Entry>
std::optional<Key> ParseIn(std::span<const Entry> table, Key Entry::*field, std::string_view name) {
  for (const Entry& e : table) {
    if (e.Name == name) return e.*field;
  }
  return std::nullopt;
}

// The first number the entry reads that lies outside its range.
template <typename Entry>
std::optional<std::string_view> FirstBadNumber(const Entry& entry, const TLabSettings& s) {
  for (const TNumberChoice& c : entry.Numbers) {
    // Setting points to a member of TLabSettings, so one loop serves each law and path, and a
    // number the chosen entry doesn't list goes unchecked.
    if (!Allows(c, s.*c.Setting)) return c.Option;
  }
  return std::nullopt;
}

}  // namespace

// Speeds and constants play no part here. A CaptureDistance left set while Hungry is false doesn't
// count against the designed rules either.
bool IsDesigned(const TLabSettings& s) {
  return s.Law == LawTable().front().Law && s.Path == PathTable().front().Path &&
         s.Rounding == RoundingTable().front().Rounding && !(s.Hungry && s.CaptureDistance);
}

double HungryCaptureDistance(const TLabSettings& s) {
  if (s.CaptureDistance) return *s.CaptureDistance;
  // The designed rule cuts the half to whole pixels.
  const int32_t half = WrapSub(s.DogSpeed, s.RabbitSpeed) / 2;
  // The halving is done in integers before the cast: speeds 5 and 2 give 1, not 1.5. A rabbit
  // faster than the dog gives zero or less, as 2 and 5 give -1.
  return static_cast<double>(half);
}

std::optional<std::string_view> FirstBadSetting(const TLabSettings& s) {
  // The order decides which name is returned when several settings are bad: law, path, centre,
  // then capture distance.
  if (const auto bad = FirstBadNumber(EntryOf(s.Law), s)) return bad;
  if (const auto bad = FirstBadNumber(EntryOf(s.Path), s)) return bad;
  if (s.Path == TRabbitPath::Circle && s.Centre &&
      !(std::isfinite(s.Centre->X) && std::isfinite(s.Centre->Y))) {
    return "centre";
  }
  // Checked whenever a distance is set, even if Hungry is false.
  if (s.CaptureDistance && !Allows(CaptureDistanceChoice(), *s.CaptureDistance)) {
    return CaptureDistanceChoice().Option;
  }
  return std::nullopt;
}

std::string_view LawName(TPursuitLaw law) {
  return EntryOf(law).Name;
}
std::optional<TPursuitLaw> ParseLaw(std::string_view name) {
  return ParseIn(LawTable(), &TLawEntry::Law, name);
}
std::span<const TPursuitLaw> AllLaws() {
  // Static because the returned span only points into the vector: it is filled on the first call
  // and must outlive every caller's span.
  static const std::vector<TPursuitLaw> all = KeysOf(LawTable(), &TLawEntry::Law);
  return all;
}

std::string_view PathName(TRabbitPath path) {
  return EntryOf(path).Name;
}
std::optional<TRabbitPath> ParsePath(std::string_view name) {
  return ParseIn(PathTable(), &TPathEntry::Path, name);
}
std::span<const TRabbitPath> AllPaths() {
  static const std::vector<TRabbitPath> all = KeysOf(PathTable(), &TPathEntry::Path);
  return all;
}

std::vector<TLabSettings> EveryCombination(const TLabSettings& base) {
  std::vector<TLabSettings> all;
  for (TPursuitLaw law : AllLaws()) {
    for (TRabbitPath path : AllPaths()) {
      for (TStepRounding rounding : AllRoundings()) {
        // A fresh copy of base keeps its speeds, constants and hunger. Rounding varies fastest:
        // with 3 paths and 4 roundings, law 1, path 2, rounding 3 (from 0) lands at (1 * 3 + 2) *
        // 4 + 3 = 23.
        TLabSettings s = base;
        s.Law = law;
        s.Path = path;
        s.Rounding = rounding;
        all.push_back(s);
      }
    }
  }
  return all;
}

std::string_view StrategyName(TRabbitStrategy strategy) {
  return EntryOf(strategy).Name;
}
// A strategy is no field of TLabSettings, so the caller must keep the parsed value beside the
// settings.
std::optional<TRabbitStrategy> ParseStrategy(std::string_view name) {
  return ParseIn(StrategyTable(), &TStrategyEntry::Strategy, name);
}
std::span<const TRabbitStrategy> AllStrategies() {
  static const std::vector<TRabbitStrategy> all =
      KeysOf(StrategyTable(), &TStrategyEntry::Strategy);
  return all;
}

std::string_view RoundingName(TStepRounding rounding) {
  return EntryOf(rounding).Name;
}
std::optional<TStepRounding> ParseRounding(std::string_view name) {
  return ParseIn(RoundingTable(), &TRoundingEntry::Rounding, name);
}
std::span<const TStepRounding> AllRoundings() {
  static const std::vector<TStepRounding> all = KeysOf(RoundingTable(), &TRoundingEntry::Rounding);
  return all;
}

}  // namespace corvane::lab
