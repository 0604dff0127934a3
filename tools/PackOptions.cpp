// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PackOptions.h"

#include <ostream>
#include <string>
#include <vector>

#include "ArgumentValues.h"
#include "OptionTable.h"
#include "PackText.h"

namespace corvane {
namespace {

// Turns --dogs and --rabbits into pack settings in three stages: TakePackOption tests and stores
// each list as text, CheckPackOptions judges it against the whole line, and PackSettings parses
// the text again with the runner's speeds. The stages must run in that order, because the speeds
// may come after the lists on the line. These number readers serve both parses, so a list that was
// taken reads the same way the second time.
const lab::TNumberReaders kRunnerNumbers{ParseInt32, ParseReal};

}  // namespace

TLabArgument TakePackOption(std::span<const std::string_view> args, size_t& i, TPackOptions& pack,
                            TOptionComplaint& complaint) {
  const std::string_view arg = args[i];
  const size_t equals = arg.find('=');
  // Without an '=' equals is npos, and substr then gives the whole argument. Only the first '='
  // splits, so a later one stays in the value.
  const std::string_view name = arg.substr(0, equals);
  if (name != "--dogs" && name != "--rabbits") return TLabArgument::NotLab;
  // Set before the value is looked at, so that each Bad return below already names its option.
  complaint.Name = std::string(name);
  std::string_view value;
  if (equals != std::string_view::npos) {
    // "--dogs=" hands the parser an empty list; it does not count as a missing value.
    value = arg.substr(equals + 1);
  } else if (i + 1 < args.size()) {
    // Moves the caller's index onto the value, so that its next step goes past it.
    value = args[++i];
  } else {
    complaint.Why = "missing value";
    return TLabArgument::Bad;
  }
  // Read now, at the designed speeds, so that a bad list is refused where it stands.
  const bool dogs = name == "--dogs";
  bool ok = false;
  if (dogs) {
    // The animals read here are thrown away; only the verdict and complaint.Why matter. The 0
    // stands in for the speed of animals without one.
    std::vector<lab::TPackDog> read;
    ok = lab::ParseDogList(value, 0, kRunnerNumbers, read, complaint.Why);
  } else {
    std::vector<lab::TPackRabbit> read;
    ok = lab::ParseRabbitList(value, 0, kRunnerNumbers, read, complaint.Why);
  }
  // Returning before pack is touched keeps an earlier good list when a repeated one is bad.
  if (!ok) return TLabArgument::Bad;
  (dogs ? pack.DogsGiven : pack.RabbitsGiven) = true;
  (dogs ? pack.Dogs : pack.Rabbits) = std::string(value);
  return TLabArgument::Taken;
}

// The parsers' results and why go unchecked because TakePackOption has already accepted the same
// text; lists from elsewhere would need their own check first.
lab::TPackSettings PackSettings(const TPackOptions& pack, const lab::TLabSettings& runner) {
  lab::TPackSettings p;
  std::string why;
  if (pack.DogsGiven) {
    lab::ParseDogList(pack.Dogs, runner.DogSpeed, kRunnerNumbers, p.Dogs, why);
  } else {
    // A list not given becomes one default animal that takes only its speed from the runner.
    p.Dogs.assign(1, lab::TPackDog{});
    p.Dogs[0].Speed = runner.DogSpeed;
  }
  if (pack.RabbitsGiven) {
    lab::ParseRabbitList(pack.Rabbits, runner.RabbitSpeed, kRunnerNumbers, p.Rabbits, why);
  } else {
    p.Rabbits.assign(1, lab::TPackRabbit{});
    p.Rabbits[0].Speed = runner.RabbitSpeed;
  }
  p.Rounding = runner.Rounding;
  p.Hungry = runner.Hungry;
  return p;
}

std::optional<TOptionComplaint> CheckPackOptions(const TPackOptions& pack, const TLabOptions& lab,
                                                 const TRunnerRequest& r, bool elsewhere) {
  // Expects at least one list to be given. With both, the complaints about other options name
  // --dogs.
  const std::string name = pack.DogsGiven ? "--dogs" : "--rabbits";
  const TOtherOption others[] = {{r.Compare, "--compare"},
                                 {r.Svg, "--svg"},
                                 {r.DogAt, "--dog-at"},
                                 {elsewhere, "--setup or --game"}};
  if (auto conflict = CannotGoWith(name, others)) return conflict;
  constexpr std::string_view kWithPack[] = {"--csv", "--rounding"};
  if (auto conflict = CannotGoWithBut(name, lab.Given, kWithPack)) return conflict;
  if (lab.CsvFile == "-" && !r.OnStandardOutput.empty()) {
    return TOptionComplaint{"--csv", "standard output already takes " + r.OnStandardOutput};
  }
  // A copy with the line's final speeds and hunger, so that PackFault judges the pack as it will
  // run.
  lab::TLabSettings runner = lab.Settings;
  runner.RabbitSpeed = r.RabbitSpeed;
  runner.DogSpeed = r.DogSpeed;
  runner.Hungry = r.Hungry;
  if (const auto fault = lab::PackFault(PackSettings(pack, runner))) {
    // PackFault returns only text, so its wording picks the option: a message that starts with
    // "rabbit" or ends with "rabbits" is put on --rabbits, any other on --dogs. Rewording those
    // messages can move a complaint to the wrong option.
    const bool rabbits = fault->starts_with("rabbit") || fault->ends_with("rabbits");
    return TOptionComplaint{rabbits ? "--rabbits" : "--dogs", *fault};
  }
  return std::nullopt;
}

// The limit is printed from kMostPackAnimals, but the words and the options named as going with
// the lists are plain text, to be kept in step with the parsers and CheckPackOptions.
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
         "                     --max-steps, --trace, --csv, and --map (over the first\n"
         "                     dog's starts, the others fixed) with --step and --threads.\n";
}

}  // namespace corvane
