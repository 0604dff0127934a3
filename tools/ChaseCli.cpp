// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChaseCli.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <new>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ArgumentValues.h"
#include "ChaseExplore.h"
#include "ChaseReport.h"
#include "CycleWatch.h"
#include "FileOption.h"
#include "GameOptions.h"
#include "HeadlessChase.h"
#include "LabMap.h"
#include "LabOptions.h"
#include "LabRun.h"
#include "OptionTable.h"
#include "PackMapRun.h"
#include "PackOptions.h"
#include "PackRun.h"
#include "ProgramFacts.h"
#include "SetupRun.h"
#include "TraceWriter.h"

namespace corvane {
namespace {

// The usage, around the number of steps an SVG draws at most. Every line fits a terminal of 80
// columns.
constexpr std::string_view kUsageBeforeSvgSteps =
    "usage: corvane-chase [--rabbit-speed N] [--dog-speed N] [--hungry]\n"
    "                     [--dog-at LEFT,TOP] [--max-steps N] [--trace] [--compare]\n"
    "                     [--svg FILE]\n"
    "       corvane-chase --map FILE.png [--rabbit-speed N] [--dog-speed N]\n"
    "                     [--hungry] [--step N] [--max-steps N] [--threads N]\n"
    "       corvane-chase --setup FILE [--trace] [--compare] [--csv FILE]\n"
    "                     [--max-steps N]\n"
    "       corvane-chase -h | --help | --version\n"
    "Runs one chase on the field as designed, with no window and no pause, and\n"
    "prints its end: the outcome's message, then one line\n"
    "  steps=... outcome=... distance=... dog_centre=X,Y rabbit=L,T\n"
    "  --rabbit-speed N   pixels per step (default 2)\n"
    "  --dog-speed N      pixels per step (default 5)\n"
    "  --hungry           the dog must reach the rabbit, not just tag it\n"
    "  --dog-at LEFT,TOP  the dog's starting top-left corner (default 64,488)\n"
    "  --max-steps N      give up after N steps, with outcome=none and exit code 3\n"
    "                     (default 100000; 1000 for a map of the lab); a chase\n"
    "                     whose state repeats ends as a cycle: outcome=none\n"
    "                     reason=cycle after N steps, N the first step whose\n"
    "                     state repeats an earlier one\n"
    "  --trace            print a CSV row per step before the end\n"
    "  --compare          also print what the ideal pursuer of the same speeds does\n"
    "  --svg FILE         draw the field with the dog's trail and the ideal pursuit\n"
    "                     curve (at most the first ";
// Starts in mid-sentence because RunOne prints kSvgMostSteps just before it; the leading space
// keeps the number and the word apart.
constexpr std::string_view kUsageAfterSvgSteps =
    " steps)\n"
    "  --map FILE.png     run a chase from every dog start on the field and draw the\n"
    "                     outcomes\n"
    "  --step N           with --map: every N-th start on each axis (default 1)\n"
    "  --threads N        with --map: run on N threads, at most one per CPU it may\n"
    "                     use (the default)\n"
    "  --setup FILE       run the chase a Corvane Lab set-up file describes, every\n"
    "                     piece where it places it, as the Lab runs it: for the\n"
    "                     pond's own laps, else at most ";
// Follows lab::kSetupStepLimit in the same way, so the usage states the limit from the constant
// and cannot drift from it.
constexpr std::string_view kUsageAfterSetupSteps =
    " steps, unless\n"
    "                     --max-steps says otherwise\n"
    "  -h, --help         print this and exit\n"
    "  --version          print the version and exit\n";
// After the lab's options.
constexpr std::string_view kUsageForms =
    "A value follows its option as the next argument or after '=' (--dog-at=-40,12),\n"
    "and may start with '-'. Speeds and positions take any 32-bit integer. A FILE of\n"
    "'-' is standard output; the report then goes to standard error. '--' ends the\n"
    "options.\n"
    "Exit codes: 0 ended, 2 bad arguments, 3 step limit or cycle, 4 an output (the\n"
    "report or a file) could not be written.\n";

// Printed only after a complaint of ParseArgs, on a line of its own.
constexpr std::string_view kTryHelp = "Try 'corvane-chase --help'.\n";

// A new option needs a value here, a row in kOptions and a case in Apply, whose switch has no
// default. Several spellings may share one value, as -h and --help do.
enum class TOption {
  RabbitSpeed,
  DogSpeed,
  Hungry,
  DogAt,
  MaxSteps,
  Trace,
  Compare,
  Svg,
  Map,
  Step,
  Threads,
  Setup,
  Help,
  Version
};

// What an option's value is; None for a switch, which takes no value.
enum class TValue { None, Integer, Count, Point, File, Input };

// One row of the table: Value decides how ParseValue reads and checks the text, and Option decides
// where Apply stores it.
struct TKnownOption {
  std::string_view Name;
  TOption Option;
  TValue Value;
  // For a file: the ending its name must have, if any ("-", standard output, has none).
  std::string_view Suffix = {};
};

// Holds only the runner's own options. A name that is not here is offered to the pack, lab and
// game groups in ParseArgs, so a name added here hides the same name in those groups.
constexpr TKnownOption kOptions[] = {
    {"--rabbit-speed", TOption::RabbitSpeed, TValue::Integer},
    {"--dog-speed", TOption::DogSpeed, TValue::Integer},
    {"--hungry", TOption::Hungry, TValue::None},
    {"--dog-at", TOption::DogAt, TValue::Point},
    {"--max-steps", TOption::MaxSteps, TValue::Count},
    {"--trace", TOption::Trace, TValue::None},
    {"--compare", TOption::Compare, TValue::None},
    {"--svg", TOption::Svg, TValue::File},
    {"--map", TOption::Map, TValue::File, ".png"},
    {"--step", TOption::Step, TValue::Count},
    {"--threads", TOption::Threads, TValue::Count},
    {"--setup", TOption::Setup, TValue::Input},
    {"-h", TOption::Help, TValue::None},
    {"--help", TOption::Help, TValue::None},
    {"--version", TOption::Version, TValue::None},
};

// The match is exact, with no abbreviations. The pointer leads into the constant table and stays
// valid; null tells ParseArgs to ask the option groups.
const TKnownOption* FindOption(std::string_view name) {
  for (const TKnownOption& known : kOptions) {
    if (known.Name == name) return &known;
  }
  return nullptr;
}

// What ParseArgs hands to RunOne. The Given flags record that an option appeared, whatever its
// value: --step 1 equals the default, yet it is still refused without --map.
struct TCliOptions {
  TChaseSettings Settings;
  TPoint DogAt{kDesignedDog.Left, kDesignedDog.Top};
  int32_t MaxSteps = 100000;
  // Causes no conflict; it lets RunOne swap the default of 100000 for another limit when a set-up
  // is run, or a map of a pack or of the lab.
  bool MaxStepsGiven = false;
  bool Trace = false;
  bool Help = false;
  bool Version = false;
  bool Compare = false;
  TFileOption Svg{"--svg", {}};
  TFileOption Map{"--map", {}};
  int32_t Step = 1;
  int32_t Threads = 0;  // 0: one per CPU the process may run on
  bool DogAtGiven = false;
  bool StepGiven = false;
  bool SpeedsGiven = false;
  bool ThreadsGiven = false;
  TLabOptions Lab;
  TGameOptions Game;
  TPackOptions Pack;
  std::string SetupFile;  // --setup's file, read once the line is read
  std::optional<lab::TSetup> Setup;

  // Whether a file option writes standard output, which the report then leaves to it.
  bool FileOnStandardOutput() const { return Svg.ToStandardOutput() || Map.ToStandardOutput(); }
};

// The sizes are compared first because the subtraction below would wrap around for a text shorter
// than the suffix. "FIELD.PNG" ends in ".png" here.
bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  const std::string_view end = text.substr(text.size() - suffix.size());
  return std::equal(end.begin(), end.end(), suffix.begin(), [](char a, char b) {
    // std::tolower is undefined for negative values other than EOF, which a plain char of a
    // non-ASCII file name can be; hence the casts.
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  });
}

// An option's value, read as its kind says.
struct TOptionValue {
  int32_t Number = 0;
  TPoint Point;
  std::string_view Text;
};

// Returns nothing after a bad value, with the reason left in why for ParseArgs to print behind the
// option's name. The Text of a good value still points into the argument, so whoever keeps it must
// copy it.
std::optional<TOptionValue> ParseValue(const TKnownOption& option, std::string_view text,
                                       std::string& why) {
  TOptionValue value;
  value.Text = text;
  switch (option.Value) {
    case TValue::None:
      break;
    case TValue::Input:
      // A "-" is refused here but allowed for the File kind, where it means standard output.
      if (text.empty() || text == "-") {
        why = text.empty() ? "the file name is empty" : "reads a file, not standard input";
        return std::nullopt;
      }
      break;
    case TValue::File:
      if (text.empty()) {
        why = "the file name is empty";
        return std::nullopt;
      }
      // "-" is exempt from the ending. For --map, "field.PNG" passes and "field.svg" is refused;
      // --svg has no Suffix, so any name that is not empty will do.
      if (!option.Suffix.empty() && text != "-" && !EndsWithIgnoringCase(text, option.Suffix)) {
        why = "'" + std::string(text) + "' does not end in " + std::string(option.Suffix);
        return std::nullopt;
      }
      break;
    case TValue::Point: {
      // Splits at the first comma: "-40,12" gives "-40" and "12". A further comma stays in the
      // second part, so "1,2,3" hands "2,3" to ParseInt32.
      const size_t comma = text.find(',');
      if (comma == std::string_view::npos) {
        why = "'" + std::string(text) + "' is not LEFT,TOP";
        return std::nullopt;
      }
      const auto left = ParseInt32(text.substr(0, comma), why);
      if (!left) return std::nullopt;
      const auto top = ParseInt32(text.substr(comma + 1), why);
      if (!top) return std::nullopt;
      value.Point = {*left, *top};
      break;
    }
    case TValue::Integer:
    case TValue::Count: {
      const auto number = ParseInt32(text, why);
      if (!number) return std::nullopt;
      // Count differs from Integer only in this lower bound. RunOne relies on it when it casts
      // Threads to unsigned: a negative number would turn into a huge one.
      if (option.Value == TValue::Count && *number < 1) {
        why = "'" + std::string(text) + "' is below 1";
        return std::nullopt;
      }
      value.Number = *number;
      break;
    }
  }
  return value;
}

// Each call overwrites what an earlier one stored, so the last of a repeated option counts. A
// switch can only be turned on, and nothing on the line turns it off again.
void Apply(TOption option, const TOptionValue& value, TCliOptions& o) {
  switch (option) {
    case TOption::RabbitSpeed:
      o.Settings.RabbitSpeed = value.Number;
      o.SpeedsGiven = true;
      break;
    case TOption::DogSpeed:
      o.Settings.DogSpeed = value.Number;
      o.SpeedsGiven = true;
      break;
    case TOption::Hungry:
      o.Settings.Hungry = true;
      break;
    case TOption::DogAt:
      o.DogAt = value.Point;
      o.DogAtGiven = true;
      break;
    case TOption::MaxSteps:
      o.MaxSteps = value.Number;
      o.MaxStepsGiven = true;
      break;
    case TOption::Trace:
      o.Trace = true;
      break;
    case TOption::Compare:
      o.Compare = true;
      break;
    case TOption::Svg:
      // Text is only a view of the argument, so the name is copied into the options.
      o.Svg.Name = std::string(value.Text);
      break;
    case TOption::Map:
      o.Map.Name = std::string(value.Text);
      break;
    case TOption::Step:
      o.Step = value.Number;
      o.StepGiven = true;
      break;
    case TOption::Threads:
      o.Threads = value.Number;
      o.ThreadsGiven = true;
      break;
    case TOption::Setup:
      o.SetupFile = std::string(value.Text);
      break;
    case TOption::Help:
      o.Help = true;
      break;
    case TOption::Version:
      o.Version = true;
      break;
  }
}

// The arguments are read in order by hand, not with QCommandLineParser: the runner names the
// first bad argument in its own one line. That parser checks the whole line before any value, so
// it names a later unknown option before an earlier bad value, and keeps only its last complaint,
// in its own words.
std::optional<TCliOptions> ParseArgs(std::span<const std::string_view> args, std::ostream& err) {
  TCliOptions o;
  // Prints the complaint and the hint, and returns std::nullopt so that callers can write return
  // fail(...). For a last argument --step the first line reads "corvane-chase: --step: missing
  // value".
  auto fail = [&err](std::string_view arg, std::string_view why) {
    err << "corvane-chase: " << arg << ": " << why << "\n" << kTryHelp;
    return std::nullopt;
  };
  // Once set, every later word is an unexpected argument, even --help, because the runner takes no
  // operands.
  bool optionsEnded = false;
  std::string_view onStandardOutput;  // the option whose file is "-", once one is
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
      continue;
    }
    // The runner takes no operands: a word that is not an option ("-" included) is a mistake.
    if (optionsEnded || !arg.starts_with('-') || arg == "-") {
      return fail(arg, "unexpected argument");
    }
    std::string_view name = arg;
    std::optional<std::string_view> attached;  // the value of --name=value
    // Only a name with two dashes is split, and at the first '=': "--svg=a=b.svg" has the value
    // "a=b.svg". "-h=1" stays whole and is looked up as it stands.
    const size_t equals = arg.find('=');
    if (arg.starts_with("--") && equals != std::string_view::npos) {
      name = arg.substr(0, equals);
      attached = arg.substr(equals + 1);
    }
    const TKnownOption* option = FindOption(name);
    if (option == nullptr) {
      TOptionComplaint complaint;
      // The groups are asked in a fixed order: pack, lab, game. Bad ends the parsing with the
      // group's own complaint, Taken goes on to the next argument, and any other answer passes the
      // argument to the next group. Only when all three decline it is the option unknown.
      const TLabArgument pack = TakePackOption(args, i, o.Pack, complaint);
      if (pack == TLabArgument::Bad) return fail(complaint.Name, complaint.Why);
      if (pack == TLabArgument::Taken) continue;
      const TLabArgument lab = TakeLabOption(args, i, o.Lab, complaint);
      if (lab == TLabArgument::Bad) return fail(complaint.Name, complaint.Why);
      if (lab == TLabArgument::Taken) continue;
      const TLabArgument game = TakeGameOption(args, i, o.Game, complaint);
      if (game == TLabArgument::Bad) return fail(complaint.Name, complaint.Why);
      if (game == TLabArgument::Taken) continue;
      return fail(arg, "unknown option");
    }
    // A switch keeps this empty value, so that Apply can be called in the same way for every kind.
    std::optional<TOptionValue> value = TOptionValue{};
    if (option->Value == TValue::None) {
      if (attached) return fail(name, "takes no value");
    } else {
      // The next argument is the value whatever it looks like: "--dog-speed -3" reads -3, and
      // "--svg --trace" names a file "--trace" and turns no trace on.
      if (!attached && i + 1 == args.size()) return fail(name, "missing value");
      std::string why;
      // The increment steps over the value, which the loop would otherwise read as an option.
      value = ParseValue(*option, attached ? *attached : args[++i], why);
      if (!value) return fail(name, why);
    }
    // One stream cannot carry two files; the last of a repeated option counts, as for any value.
    if (option->Value == TValue::File && value->Text == "-") {
      // Naming "-" twice for the same option is no conflict; "--svg - --map -" is one.
      if (!onStandardOutput.empty() && onStandardOutput != option->Name) {
        return fail(name, "standard output already takes " + std::string(onStandardOutput));
      }
      onStandardOutput = option->Name;
    } else if (option->Value == TValue::File && onStandardOutput == option->Name) {
      // A later real name gives standard output back: after "--svg - --svg a.svg" it is free
      // again.
      onStandardOutput = {};
    }
    Apply(option->Option, *value, o);
  }
  // From here on the options are checked against each other, which has to wait until the whole
  // line is read, since they may come in any order. This happens before RunOne looks at Help, so
  // "--help --step 2" is still a bad command line.
  if (o.Map.Given()) {
    if (o.Trace) return fail("--map", "cannot be used with --trace");
    if (o.DogAtGiven) return fail("--map", "cannot be used with --dog-at");
    if (o.Compare || o.Svg.Given()) return fail("--map", "cannot be used with --compare or --svg");
  } else if (o.StepGiven) {
    return fail("--step", "only goes with --map");
  } else if (o.ThreadsGiven) {
    return fail("--threads", "only goes with --map");
  }
  // What the option groups' checks are told of the runner's own options.
  const TRunnerRequest request{o.Map.Given(),
                               o.Trace,
                               o.Compare,
                               o.Svg.Given(),
                               o.DogAtGiven,
                               o.Settings.Hungry,
                               o.SpeedsGiven,
                               std::string(onStandardOutput),
                               o.Settings.RabbitSpeed,
                               o.Settings.DogSpeed};
  // A pack is settled first and returns here, so the set-up, game and lab checks below never see
  // one. The check is told by elsewhere that a set-up or a game was asked for as well.
  if (o.Pack.Given()) {
    const bool elsewhere = !o.SetupFile.empty() || o.Game.Game != TGame::None;
    if (const auto complaint = CheckPackOptions(o.Pack, o.Lab, request, elsewhere)) {
      return fail(complaint->Name, complaint->Why);
    }
    return o;
  }
  if (!o.SetupFile.empty()) {
    // A set-up places every piece and chooses every setting: the runner's own only say what to
    // print, and how far to follow the chase.
    const TOtherOption others[] = {{o.Map.Given(), "--map"},
                                   {o.Svg.Given(), "--svg"},
                                   {o.DogAtGiven, "--dog-at"},
                                   {o.Settings.Hungry, "--hungry"},
                                   {o.SpeedsGiven, "--rabbit-speed or --dog-speed"},
                                   {o.Game.Game != TGame::None, "--game"}};
    // --csv is the one option of the lab that the usage lists with --setup.
    constexpr std::string_view kWithSetup[] = {"--csv"};
    if (auto conflict = CannotGoWith("--setup", others)) return fail(conflict->Name, conflict->Why);
    if (auto conflict = CannotGoWithBut("--setup", o.Lab.Given, kWithSetup)) {
      return fail(conflict->Name, conflict->Why);
    }
    std::string why;
    // The file is read while parsing, so that a bad one counts as a bad argument and the checks
    // below can look at its contents. Conflicts between options come first and are reported
    // without opening it.
    o.Setup = ReadSetupFile(o.SetupFile, why);
    if (!o.Setup) return fail("--setup", o.SetupFile + ": " + why);
    if (lab::RunsAsPack(*o.Setup) && o.Compare) {
      return fail("--compare", "does not go with a set-up of several dogs or rabbits");
    }
    // When both were given, the complaint names --trace.
    if (o.Setup->Strategy != lab::TRabbitStrategy::Path && (o.Trace || o.Compare)) {
      return fail(o.Trace ? "--trace" : "--compare",
                  "does not go with a set-up whose rabbit flees: use --csv");
    }
    if (lab::RunsAsScenario(*o.Setup) && (o.Trace || o.Compare)) {
      return fail(o.Trace ? "--trace" : "--compare",
                  "does not go with a set-up of the fog or the mice: use --csv");
    }
    if (o.Lab.CsvFile == "-" && !onStandardOutput.empty()) {
      return fail("--csv", "standard output already takes " + std::string(onStandardOutput));
    }
    return o;
  }
  if (const auto complaint = CheckGameOptions(o.Game, o.Lab, request)) {
    return fail(complaint->Name, complaint->Why);
  }
  if (o.Game.Game != TGame::None) return o;  // a game reads only the lab's --csv
  if (const auto complaint = CheckLabOptions(o.Lab, request)) {
    return fail(complaint->Name, complaint->Why);
  }
  return o;
}

// The report goes to out, unless a file does: then to err, so that out carries the file alone.
int RunOne(const TCliOptions& options, std::ostream& out, std::ostream& err,
           const TRunnerHost& host) {
  // Help wins over version, whichever came first on the line.
  if (options.Help) {
    out << kUsageBeforeSvgSteps << kSvgMostSteps << kUsageAfterSvgSteps << lab::kSetupStepLimit
        << kUsageAfterSetupSteps;
    PrintLabUsage(out);
    PrintPackUsage(out);
    PrintGameUsage(out);
    out << kUsageForms;
    return kExitDone;
  }
  if (options.Version) {
    out << "corvane-chase " << kVersion << "\n";
    return kExitDone;
  }
  // Checked before any chase is run. The uses of host.Pictures further down depend on it, as they
  // do not test the pointer again.
  if (host.Pictures == nullptr && (options.Map.Given() || options.Svg.Given())) {
    err << "corvane-chase: " << (options.Map.Given() ? "--map" : "--svg")
        << ": this build has no pictures\n";
    return kExitBadArgs;
  }
  std::ostream& report = options.FileOnStandardOutput() ? err : out;
  // A file on standard output that did not get there stops the run, as a lost report does.
  const auto writeFile = [&out, &err](const TFileOption& file, std::string_view bytes) {
    // A failed named file returns false and the caller ends with kExitWriteFailed; a failed flush
    // of standard output throws, and RunChaseCli prints the message for it.
    if (!WriteFileOption(file, bytes, out, err)) return false;
    if (file.ToStandardOutput() && !out.flush()) throw TOutputLost{};
    return true;
  };
  // More threads than the CPUs the process may use only cost their stacks and their switching:
  // a larger --threads is capped there, as the default is, and the progress line says so.
  const unsigned cpus = std::max(host.Cpus, 1U);
  // With 4 CPUs, --threads 16 gives 4, --threads 2 gives 2 and no option gives 4. A host that
  // reports 0 CPUs counts as having 1.
  const unsigned threads =
      options.ThreadsGiven ? std::min(static_cast<unsigned>(options.Threads), cpus) : cpus;
  // Stays empty unless the number was really lowered, so --threads 4 on 4 CPUs adds no note.
  const std::string progressNote =
      options.ThreadsGiven && static_cast<unsigned>(options.Threads) > cpus
          ? " on " + std::to_string(cpus) + " threads (--threads " +
                std::to_string(options.Threads) + " capped at the CPUs this process may use)"
          : std::string();
  // Null when standard error is not a terminal, which keeps progress lines out of a redirected
  // log.
  std::ostream* const progress = host.ErrIsTerminal ? &err : nullptr;
  // The branches run from the special to the plain, in the order ParseArgs settles them. Each
  // returns, so whatever reaches the end is one chase with none of these options.
  if (options.Pack.Given()) {
    // The speeds and the hunger are options of the runner and are stored in Settings, so they are
    // laid over a copy of the lab's settings before the pack is built.
    lab::TLabSettings runner = options.Lab.Settings;
    runner.RabbitSpeed = options.Settings.RabbitSpeed;
    runner.DogSpeed = options.Settings.DogSpeed;
    runner.Hungry = options.Settings.Hungry;
    const lab::TPackSettings pack = PackSettings(options.Pack, runner);
    if (options.Map.Given()) {
      const int32_t maxSteps = options.MaxStepsGiven ? options.MaxSteps : lab::kLabMapDefaultSteps;
      return RunPackMap(pack,
                        {options.Step, maxSteps, threads, progress, host.Pictures, progressNote},
                        options.Map, out, err);
    }
    // A single pack run keeps the runner's default of 100000 steps; only its map uses the smaller
    // one.
    return RunPack({pack, options.MaxSteps, options.Trace, options.Lab.CsvFile}, out, err);
  }
  if (options.Game.Game != TGame::None) return RunGame(options.Game, options.Lab.CsvFile, out, err);
  if (options.Setup) {
    // Without --max-steps the limit comes from the set-up itself, not from the default in
    // TCliOptions.
    return RunSetup({*options.Setup,
                     options.MaxStepsGiven ? options.MaxSteps
                                           : static_cast<int32_t>(lab::SetupSteps(*options.Setup)),
                     options.Trace, options.Compare, options.Lab.CsvFile},
                    out, err);
  }
  // Has to come before the plain map below: --map may be combined with lab options, and RunMap is
  // not given any of them.
  if (NeedsLab(options.Lab)) {
    // A lab map follows its chases to the field's scale (kLabMapDefaultSteps) unless --max-steps
    // says otherwise.
    const int32_t maxSteps =
        options.Map.Given() && !options.MaxStepsGiven ? lab::kLabMapDefaultSteps : options.MaxSteps;
    return RunLab(
        {options.Lab, options.Settings, options.DogAt, maxSteps, options.Trace, options.Compare,
         options.Map, options.Step, threads, progress, host.Pictures, progressNote},
        out, err);
  }
  if (options.Map.Given()) {
    const TTimedMap run = RunMap(options.Settings, options.Step, options.MaxSteps, threads,
                                 progress, host.Pictures, progressNote);
    // The picture goes out before the summary, so a failed write leaves no summary of a map that
    // is not there.
    if (!writeFile(options.Map, host.Pictures->MapPng(run.Map, options.Settings, nullptr)))
      return kExitWriteFailed;
    PrintMapSummary(report, run);
    return kExitDone;
  }
  // The ideal pursuit has to be taken from the field before RunChase moves its pieces; afterwards
  // the field holds the end position.
  TChaseField field = FieldAtStart(options.DogAt);
  const TPursuitStart ideal = IdealStart(field, options.Settings);
  const bool trace = options.Trace;
  const bool keepTrail = options.Svg.Given();
  // Begins with the dog's centre at the start, so a full trail has kSvgMostSteps + 1 points.
  std::vector<TPoint> trail{ShapeCentre(field.Dog)};
  // Follows the rabbit only as long as the trail grows, so that the drawing shows both at the same
  // step even if the chase goes on beyond it.
  TShapeBounds rabbitDrawn = field.Rabbit;
  if (trace) report << kTraceHeader;
  TTraceWriter rows(report);
  // The state a designed step reads, and the distance the end line reports.
  struct TDesignedState {
    TChaseField Field;
    int32_t Distance = 0;
  };
  // Distance is left out: it is a result of a step and not something the next step reads, so two
  // states that differ only there lead to the same future.
  const auto same = [](const TDesignedState& a, const TDesignedState& b) {
    return a.Field.DogCentre == b.Field.DogCentre && a.Field.Dog == b.Field.Dog &&
           a.Field.Rabbit == b.Field.Rabbit;
  };
  // A separate copy of the start, because field is moved by RunChase and the replay below needs to
  // begin again from here.
  TDesignedState begun{field, 0};
  BeginChase(begun.Field);
  TCycleWatch watch(begun, same);
  // 0 means that no repeat has been seen.
  int64_t period = 0;
  // The callback sees every step and steers the run: returning false stops the chase. The row is
  // written before the watch is asked, so the step that reveals a cycle is in the trace too.
  TChaseEnd end = RunChase(field, options.Settings, options.MaxSteps,
                           [&](int64_t step, const TChaseStepResult& r, const TChaseField& f) {
                             // Bounds the memory of the trail, as the chase itself may run to
                             // --max-steps.
                             if (keepTrail && step <= kSvgMostSteps) {
                               trail.push_back(f.DogCentre);
                               rabbitDrawn = f.Rabbit;
                             }
                             if (trace && !rows.Row(step, r, f)) throw TOutputLost{};
                             period = watch.Period({f, r.Distance}, step);
                             return period == 0;  // a lost output has thrown instead
                           });
  // A chase that ends on the very step where a repeat is seen counts as ended, not as a cycle.
  const bool cycle = period != 0 && !end.Outcome;
  if (cycle) {
    // The end line names the cycle step (CycleWatch.h), which the watch may see a little later.
    const auto advance = [&settings = options.Settings](TDesignedState& at) {
      // Keeps the distance with the state, so that after the replay it belongs to the step at
      // which the replay stopped.
      at.Distance = ChaseStep(at.Field, settings.RabbitSpeed, settings.DogSpeed).Distance;
    };
    TDesignedState at;
    // If the states from step 0 run A, B, C, B, C, the period is 2 and the first repeat is step 3.
    // Steps, distance and field are replaced together, so that the end line describes one and the
    // same step.
    end.Steps = ReplayToRepeat(begun, period, advance, same, at).Repeat;
    end.Distance = at.Distance;
    field = at.Field;
  }
  // The rows and the end line share one stream, so rows still held by the writer must go out
  // before anything else is printed.
  if (trace && !rows.Flush()) throw TOutputLost{};
  // Without --svg the && stops before any picture is drawn.
  if (keepTrail &&
      !writeFile(options.Svg, host.Pictures->TrailSvg(trail, end.Steps, rabbitDrawn, ideal))) {
    return kExitWriteFailed;
  }
  // A step limit or a cycle has no outcome and so no message; the end line alone reports it.
  if (end.Outcome) PrintMessage(report, ChaseOutcomeMessage(*end.Outcome));
  if (options.Compare) PrintIdeal(report, ideal, options.Settings);
  PrintChaseEndLine(report, {end.Steps,
                             end.Outcome,
                             cycle,
                             end.Distance,
                             field.DogCentre,
                             {field.Rabbit.Left, field.Rabbit.Top},
                             ""});
  // The step limit and a cycle share one exit code; the end line tells them apart.
  return end.Outcome ? kExitDone : kExitStepLimit;
}

}  // namespace

// Turns every way a run can end into an exit code. Lost output is signalled from deep inside a run
// by throwing TOutputLost, so the code in between need not pass the failure back by hand.
int RunChaseCli(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
                const TRunnerHost& host) {
  const std::optional<TCliOptions> options = ParseArgs(args, err);
  // ParseArgs has already printed its complaint, so nothing is added here.
  if (!options) return kExitBadArgs;
  int code = kExitDone;
  bool lost = false;
  try {
    code = RunOne(*options, out, err, host);
  } catch (const TOutputLost&) {
    // Only noted here, so that this case and a failed final flush share the message at the end.
    lost = true;
  } catch (const TOutOfMemory& e) {
    // This exception says what the memory was wanted for; a plain std::bad_alloc does not, so its
    // message is shorter.
    err << "corvane-chase: not enough memory for " << e.What << "\n";
    return kExitWriteFailed;
  } catch (const std::bad_alloc&) {
    err << "corvane-chase: not enough memory\n";
    return kExitWriteFailed;
  }
  // What is still buffered is written now, so that a full disk or a closed pipe is seen here.
  if (!lost && out.flush()) return code;
  // Reached when output was lost during the run or the last flush failed. It replaces the run's
  // own code, so a chase that hit its step limit also returns kExitWriteFailed if its report was
  // lost.
  err << "corvane-chase: cannot write the output\n";
  return kExitWriteFailed;
}

}  // namespace corvane
