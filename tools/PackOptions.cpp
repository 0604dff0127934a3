// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PackOptions.h"

#include <ostream>
#include <string>
#include <vector>

#include "ArgumentValues.h"

namespace corvane {
namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

std::vector<std::string_view> Split(std::string_view text, char by) {
  std::vector<std::string_view> parts;
  size_t from = 0;
  while (true) {
    const size_t at = text.find(by, from);
    parts.push_back(text.substr(from, at == std::string_view::npos ? at : at - from));
    if (at == std::string_view::npos) return parts;
    from = at + 1;
  }
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  for (std::string_view part : Split(text, ' ')) {
    part = Trim(part);
    if (!part.empty()) words.push_back(part);
  }
  return words;
}

std::optional<TPoint> ParsePoint(std::string_view text, std::string& why) {
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) {
    why = "'" + std::string(text) + "' is not X,Y";
    return std::nullopt;
  }
  const auto x = ParseInt32(text.substr(0, comma), why);
  if (!x) return std::nullopt;
  const auto y = ParseInt32(text.substr(comma + 1), why);
  if (!y) return std::nullopt;
  return TPoint{*x, *y};
}

// One animal's words after its start: false with why set on the first it cannot read.
bool ReadDog(const std::vector<std::string_view>& words, lab::TPackDog& dog, bool& speedGiven,
             std::string& why) {
  for (size_t k = 1; k < words.size(); k += 2) {
    const std::string_view key = words[k];
    if (k + 1 == words.size()) {
      why = "'" + std::string(key) + "' needs a value";
      return false;
    }
    const std::string_view value = words[k + 1];
    if (key == "speed") {
      const auto v = ParseInt32(value, why);
      if (!v) return false;
      dog.Speed = *v;
      speedGiven = true;
    } else if (key == "law") {
      const auto law = lab::ParseLaw(value);
      if (!law) {
        why = "'" + std::string(value) + "' is not a law";
        return false;
      }
      dog.Law = *law;
    } else if (key == "nav") {
      const auto v = ParseReal(value, why);
      if (!v) return false;
      dog.NavConstant = *v;
    } else if (key == "lead") {
      const auto v = ParseReal(value, why);
      if (!v) return false;
      dog.LeadAngleDeg = *v;
    } else if (key == "target") {
      if (value == "nearest") {
        dog.Target.reset();
        continue;
      }
      const auto v = ParseInt32(value, why);
      if (!v) return false;
      if (*v < 1 || *v > lab::kMostPackAnimals) {
        why = "target '" + std::string(value) + "' is not nearest or a rabbit's number";
        return false;
      }
      dog.Target = *v - 1;
    } else {
      why = "'" + std::string(key) + "' is not one of speed, law, nav, lead, target";
      return false;
    }
  }
  return true;
}

bool ReadRabbit(const std::vector<std::string_view>& words, lab::TPackRabbit& rabbit,
                bool& speedGiven, std::string& why) {
  for (size_t k = 1; k < words.size(); k += 2) {
    const std::string_view key = words[k];
    if (k + 1 == words.size()) {
      why = "'" + std::string(key) + "' needs a value";
      return false;
    }
    const std::string_view value = words[k + 1];
    if (key == "speed") {
      const auto v = ParseInt32(value, why);
      if (!v) return false;
      rabbit.Speed = *v;
      speedGiven = true;
    } else if (key == "path") {
      const auto path = lab::ParsePath(value);
      if (!path) {
        why = "'" + std::string(value) + "' is not a path";
        return false;
      }
      rabbit.Path = *path;
    } else if (key == "heading") {
      const auto v = ParseReal(value, why);
      if (!v) return false;
      rabbit.HeadingDeg = *v;
    } else if (key == "radius") {
      const auto v = ParseReal(value, why);
      if (!v) return false;
      rabbit.Radius = *v;
    } else if (key == "centre") {
      const auto p = ParsePoint(value, why);
      if (!p) return false;
      rabbit.Centre = TPlanePoint{static_cast<double>(p->X), static_cast<double>(p->Y)};
    } else {
      why = "'" + std::string(key) + "' is not one of speed, path, heading, radius, centre";
      return false;
    }
  }
  return true;
}

// Reads a whole list into animals; false with why ("dog 2: ...") on the first fault.
template <typename TAnimal, typename TRead>
bool ReadList(std::string_view text, std::string_view noun, std::vector<TAnimal>& animals,
              std::vector<bool>& speedsGiven, TRead read, std::string& why) {
  animals.clear();
  speedsGiven.clear();
  const std::vector<std::string_view> parts = Split(text, ';');
  if (parts.size() > static_cast<size_t>(lab::kMostPackAnimals)) {
    why = "more than " + std::to_string(lab::kMostPackAnimals) + " " + std::string(noun) + "s";
    return false;
  }
  for (size_t n = 0; n < parts.size(); ++n) {
    const std::string name = std::string(noun) + " " + std::to_string(n + 1) + ": ";
    const std::vector<std::string_view> words = Words(parts[n]);
    if (words.empty()) {
      why = name + "empty; write LEFT,TOP and its words";
      return false;
    }
    TAnimal animal;
    std::string fault;
    const auto at = ParsePoint(words[0], fault);
    bool speedGiven = false;
    if (!at || !read(words, animal, speedGiven, fault)) {
      why = name + fault;
      return false;
    }
    animal.At = *at;
    animals.push_back(animal);
    speedsGiven.push_back(speedGiven);
  }
  return true;
}

}  // namespace

TLabArgument TakePackOption(std::span<const std::string_view> args, size_t& i, TPackOptions& pack,
                            TOptionComplaint& complaint) {
  const std::string_view arg = args[i];
  const size_t equals = arg.find('=');
  const std::string_view name = arg.substr(0, equals);
  if (name != "--dogs" && name != "--rabbits") return TLabArgument::NotLab;
  complaint.Name = std::string(name);
  std::string_view value;
  if (equals != std::string_view::npos) {
    value = arg.substr(equals + 1);
  } else if (i + 1 < args.size()) {
    value = args[++i];
  } else {
    complaint.Why = "missing value";
    return TLabArgument::Bad;
  }
  const bool ok = name == "--dogs" ? ReadList(value, "dog", pack.Dogs, pack.DogSpeedGiven, ReadDog,
                                              complaint.Why)
                                   : ReadList(value, "rabbit", pack.Rabbits, pack.RabbitSpeedGiven,
                                              ReadRabbit, complaint.Why);
  if (!ok) return TLabArgument::Bad;
  (name == "--dogs" ? pack.DogsGiven : pack.RabbitsGiven) = true;
  return TLabArgument::Taken;
}

lab::TPackSettings PackSettings(const TPackOptions& pack, const lab::TLabSettings& runner) {
  lab::TPackSettings p;
  p.Dogs = pack.Dogs;
  p.Rabbits = pack.Rabbits;
  if (!pack.DogsGiven) {
    p.Dogs.assign(1, lab::TPackDog{});
    p.Dogs[0].Speed = runner.DogSpeed;
  } else {
    for (size_t k = 0; k < p.Dogs.size(); ++k) {
      if (!pack.DogSpeedGiven[k]) p.Dogs[k].Speed = runner.DogSpeed;
    }
  }
  if (!pack.RabbitsGiven) {
    p.Rabbits.assign(1, lab::TPackRabbit{});
    p.Rabbits[0].Speed = runner.RabbitSpeed;
  } else {
    for (size_t k = 0; k < p.Rabbits.size(); ++k) {
      if (!pack.RabbitSpeedGiven[k]) p.Rabbits[k].Speed = runner.RabbitSpeed;
    }
  }
  p.Rounding = runner.Rounding;
  p.Hungry = runner.Hungry;
  return p;
}

std::optional<TOptionComplaint> CheckPackOptions(const TPackOptions& pack, const TLabOptions& lab,
                                                 const TRunnerRequest& r, bool elsewhere) {
  const std::string name = pack.DogsGiven ? "--dogs" : "--rabbits";
  const struct {
    bool Given;
    std::string_view Name;
  } others[] = {{r.Compare, "--compare"},
                {r.Svg, "--svg"},
                {r.DogAt, "--dog-at"},
                {elsewhere, "--setup or --game"}};
  for (const auto& other : others) {
    if (other.Given)
      return TOptionComplaint{name, "cannot be used with " + std::string(other.Name)};
  }
  for (const std::string_view given : lab.Given) {
    if (given != "--csv" && given != "--rounding") {
      return TOptionComplaint{name, "cannot be used with " + std::string(given)};
    }
  }
  if (lab.CsvFile == "-" && !r.OnStandardOutput.empty()) {
    return TOptionComplaint{"--csv", "standard output already takes " + r.OnStandardOutput};
  }
  lab::TLabSettings runner = lab.Settings;
  runner.RabbitSpeed = r.RabbitSpeed;
  runner.DogSpeed = r.DogSpeed;
  runner.Hungry = r.Hungry;
  if (const auto fault = lab::PackFault(PackSettings(pack, runner))) {
    const bool rabbits = fault->starts_with("rabbit") || fault->ends_with("rabbits");
    return TOptionComplaint{rabbits ? "--rabbits" : "--dogs", *fault};
  }
  return std::nullopt;
}

void PrintPackUsage(std::ostream& out) {
  out << "\nSeveral dogs and rabbits (up to " << lab::kMostPackAnimals << " of each):\n"
      << "  --dogs \"LEFT,TOP [WORDS]; ...\"     the dogs, apart by ';', each from its\n"
         "                     top-left corner; words: speed N, law NAME, nav N, lead DEG,\n"
         "                     target N (the rabbit it chases while that runs) or nearest\n"
         "                     (the default: the nearest rabbit still running)\n"
         "  --rabbits \"LEFT,TOP [WORDS]; ...\"  the rabbits; words: speed N, path NAME,\n"
         "                     heading DEG, radius R, centre X,Y\n"
         "                     e.g. --dogs \"100,400 speed 5 law pure; 500,400 speed 4\"\n"
         "                     Each step the rabbits move in their order, then each dog in\n"
         "                     its order picks its target, moves, and tags any rabbit it\n"
         "                     reaches; then the rabbits at the hole are safe. The chase\n"
         "                     ends when no rabbit runs. Goes with --rounding, --hungry,\n"
         "                     --rabbit-speed, --dog-speed (for animals without speed),\n"
         "                     --max-steps, --trace and --csv.\n";
}

}  // namespace corvane
