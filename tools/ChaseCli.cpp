// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChaseCli.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include <vector>

#include "ArgumentValues.h"
#include "ChaseExplore.h"
#include "ChaseImages.h"
#include "ChaseReport.h"
#include "CycleWatch.h"
#include "HeadlessChase.h"
#include "LabOptions.h"
#include "LabRun.h"

namespace corvane {
namespace {

// The usage, around the number of steps an SVG draws at most.
constexpr std::string_view kUsageBeforeSvgSteps =
    "usage: corvane-chase [--rabbit-speed N] [--dog-speed N] [--hungry] [--dog-at LEFT,TOP]\n"
    "                     [--max-steps N] [--trace] [--compare] [--svg FILE]\n"
    "       corvane-chase --map FILE.png [--rabbit-speed N] [--dog-speed N] [--hungry]\n"
    "                     [--step N] [--max-steps N]\n"
    "       corvane-chase -h | --help | --version\n"
    "Runs one chase on the field as designed, with no window and no pause, and prints its end:\n"
    "the outcome's message, then steps=... outcome=... distance=... dog_centre=X,Y rabbit=L,T.\n"
    "  --rabbit-speed N   pixels per step (default 2)\n"
    "  --dog-speed N      pixels per step (default 5)\n"
    "  --hungry           the dog must reach the rabbit, not just tag it\n"
    "  --dog-at LEFT,TOP  the dog's starting top-left corner (default 64,488)\n"
    "  --max-steps N      give up after N steps, with outcome=none and exit code 3 (default "
    "100000)\n"
    "  --trace            print a CSV row per step before the end\n"
    "  --compare          also print what the ideal pursuer of the same speeds would do\n"
    "  --svg FILE         draw the field with the dog's trail and the ideal pursuit curve\n"
    "                     (at most the first ";
constexpr std::string_view kUsageAfterSvgSteps =
    " steps)\n"
    "  --map FILE.png     run a chase from every dog start on the field and draw the outcomes\n"
    "  --step N           with --map: every N-th start on each axis (default 1)\n"
    "  -h, --help         print this and exit\n"
    "  --version          print the version and exit\n"
    "A value follows its option as the next argument or after '=' (--dog-at=-40,12), and may\n"
    "start with '-'. Speeds and positions take any 32-bit integer.\n"
    "Exit codes: 0 ended, 2 bad arguments, 3 step limit, 4 the output could not be written.\n";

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
  Help,
  Version
};

struct TKnownOption {
  std::string_view Name;
  TOption Option;
  bool TakesValue;
};

constexpr TKnownOption kOptions[] = {
    {"--rabbit-speed", TOption::RabbitSpeed, true},
    {"--dog-speed", TOption::DogSpeed, true},
    {"--hungry", TOption::Hungry, false},
    {"--dog-at", TOption::DogAt, true},
    {"--max-steps", TOption::MaxSteps, true},
    {"--trace", TOption::Trace, false},
    {"--compare", TOption::Compare, false},
    {"--svg", TOption::Svg, true},
    {"--map", TOption::Map, true},
    {"--step", TOption::Step, true},
    {"-h", TOption::Help, false},
    {"--help", TOption::Help, false},
    {"--version", TOption::Version, false},
};

const TKnownOption* FindOption(std::string_view name) {
  for (const TKnownOption& known : kOptions) {
    if (known.Name == name) return &known;
  }
  return nullptr;
}

struct TCliOptions {
  TChaseSettings Settings;
  TPoint DogAt{kDesignedDog.Left, kDesignedDog.Top};
  int32_t MaxSteps = 100000;
  bool Trace = false;
  bool Help = false;
  bool Version = false;
  bool Compare = false;
  std::string SvgFile;
  std::string MapFile;
  int32_t Step = 1;
  bool DogAtGiven = false;
  bool StepGiven = false;
  bool SpeedsGiven = false;
  TLabOptions Lab;
};

// The arguments are read in order by hand, not with QCommandLineParser: the runner names the
// first bad argument in its own one line, and takes "--" and stray words for unknown options.
// That parser checks the whole line before any value, so it names a later unknown option before
// an earlier bad value, keeps only its last complaint, in its own words, and ends the options at
// "--".
std::optional<TCliOptions> ParseArgs(std::span<const std::string_view> args, std::ostream& err) {
  TCliOptions o;
  auto fail = [&err](std::string_view arg, std::string_view why) {
    err << "corvane-chase: " << arg << ": " << why << "\n";
    return std::nullopt;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    std::string_view name = arg;
    std::optional<std::string_view> attached;  // the value of --name=value
    const size_t equals = arg.find('=');
    if (arg.starts_with("--") && equals != std::string_view::npos) {
      const TKnownOption* withValue = FindOption(arg.substr(0, equals));
      if (withValue != nullptr && withValue->TakesValue) {
        name = withValue->Name;
        attached = arg.substr(equals + 1);
      }
    }
    const TKnownOption* option = FindOption(name);
    if (option == nullptr) {
      TOptionComplaint complaint;
      const TLabArgument lab = TakeLabOption(args, i, o.Lab, complaint);
      if (lab == TLabArgument::Bad) return fail(complaint.Name, complaint.Why);
      if (lab == TLabArgument::Taken) continue;
      return fail(arg, "unknown option");
    }
    switch (option->Option) {
      case TOption::Help:
        o.Help = true;
        continue;
      case TOption::Version:
        o.Version = true;
        continue;
      case TOption::Hungry:
        o.Settings.Hungry = true;
        continue;
      case TOption::Trace:
        o.Trace = true;
        continue;
      case TOption::Compare:
        o.Compare = true;
        continue;
      default:
        break;
    }
    if (!attached && i + 1 == args.size()) return fail(name, "missing value");
    const std::string_view value = attached ? *attached : args[++i];
    std::string why;
    if (option->Option == TOption::Map || option->Option == TOption::Svg) {
      if (value.empty()) return fail(name, "the file name is empty");
      (option->Option == TOption::Map ? o.MapFile : o.SvgFile) = std::string(value);
      continue;
    }
    if (option->Option == TOption::DogAt) {
      o.DogAtGiven = true;
      const size_t comma = value.find(',');
      if (comma == std::string_view::npos)
        return fail(name, "'" + std::string(value) + "' is not LEFT,TOP");
      const auto left = ParseInt32(value.substr(0, comma), why);
      if (!left) return fail(name, why);
      const auto top = ParseInt32(value.substr(comma + 1), why);
      if (!top) return fail(name, why);
      o.DogAt = {*left, *top};
      continue;
    }
    const auto number = ParseInt32(value, why);
    if (!number) return fail(name, why);
    o.SpeedsGiven = o.SpeedsGiven || option->Option == TOption::RabbitSpeed ||
                    option->Option == TOption::DogSpeed;
    if (option->Option == TOption::RabbitSpeed) {
      o.Settings.RabbitSpeed = *number;
    } else if (option->Option == TOption::DogSpeed) {
      o.Settings.DogSpeed = *number;
    } else {
      if (*number < 1) return fail(name, "'" + std::string(value) + "' is below 1");
      (option->Option == TOption::Step ? o.Step : o.MaxSteps) = *number;
      o.StepGiven = o.StepGiven || option->Option == TOption::Step;
    }
  }
  if (!o.MapFile.empty()) {
    if (o.Trace) return fail("--map", "cannot be used with --trace");
    if (o.DogAtGiven) return fail("--map", "cannot be used with --dog-at");
    if (o.Compare || !o.SvgFile.empty())
      return fail("--map", "cannot be used with --compare or --svg");
  } else if (o.StepGiven) {
    return fail("--step", "only goes with --map");
  }
  const TRunnerRequest request{!o.MapFile.empty(), o.Trace,      o.Compare,
                               !o.SvgFile.empty(), o.DogAtGiven, o.Settings.Hungry,
                               o.SpeedsGiven};
  if (const auto complaint = CheckLabOptions(o.Lab, request)) {
    return fail(complaint->Name, complaint->Why);
  }
  return o;
}

int RunOne(const TCliOptions& options, std::ostream& out, std::ostream& err) {
  if (options.Help) {
    out << kUsageBeforeSvgSteps << kSvgMostSteps << kUsageAfterSvgSteps;
    return kExitDone;
  }
  if (options.Version) {
    out << "corvane-chase " CORVANE_VERSION "\n";
    return kExitDone;
  }
  if (NeedsLab(options.Lab)) {
    return RunLab({options.Lab, options.Settings, options.DogAt, options.MaxSteps, options.Trace,
                   options.Compare, options.MapFile, options.Step},
                  out, err);
  }
  if (!options.MapFile.empty()) {
    return RunMap(options.Settings, options.Step, options.MaxSteps, options.MapFile, out, err);
  }
  TChaseField field = DesignedField(options.DogAt);
  const TPursuitStart ideal = IdealStart(field, options.Settings);
  const bool trace = options.Trace;
  const bool keepTrail = !options.SvgFile.empty();
  std::vector<TPoint> trail{ShapeCentre(field.Dog)};
  TShapeBounds rabbitDrawn = field.Rabbit;
  if (trace) out << kTraceHeader;
  const auto same = [](const TChaseField& a, const TChaseField& b) {
    return a.DogCentre == b.DogCentre && a.Dog == b.Dog && a.Rabbit == b.Rabbit;
  };
  TChaseField start = field;
  BeginChase(start);
  TCycleWatch watch(start, same);
  bool cycle = false;
  const TChaseEnd end =
      RunChase(field, options.Settings, options.MaxSteps,
               [&](int64_t step, const TChaseStepResult& r, const TChaseField& f) {
                 if (keepTrail && step <= kSvgMostSteps) {
                   trail.push_back(f.DogCentre);
                   rabbitDrawn = f.Rabbit;
                 }
                 if (trace) {
                   out << step << ',' << f.Rabbit.Left << ',' << f.Rabbit.Top << ','
                       << r.RabbitCentre.X << ',' << r.RabbitCentre.Y << ',' << f.DogCentre.X << ','
                       << f.DogCentre.Y << ',' << r.Distance << '\n';
                   if (!out) throw TOutputLost{};
                 }
                 cycle = watch.Repeats(f, step);
                 return !cycle;  // a lost output has thrown instead
               });
  if (keepTrail && !WritePursuitSvg(options.SvgFile, trail, end.Steps, rabbitDrawn, ideal)) {
    err << "corvane-chase: --svg: cannot write '" << options.SvgFile << "'\n";
    return kExitBadArgs;
  }
  if (end.Outcome) PrintMessage(out, ChaseOutcomeMessage(*end.Outcome));
  if (options.Compare) PrintIdeal(out, ideal, options.Settings);
  PrintChaseEndLine(out, {end.Steps,
                          end.Outcome,
                          cycle,
                          end.Distance,
                          field.DogCentre,
                          {field.Rabbit.Left, field.Rabbit.Top},
                          ""});
  return end.Outcome ? kExitDone : kExitStepLimit;
}

}  // namespace

int RunChaseCli(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  const std::optional<TCliOptions> options = ParseArgs(args, err);
  if (!options) return kExitBadArgs;
  int code = kExitDone;
  bool lost = false;
  try {
    code = RunOne(*options, out, err);
  } catch (const TOutputLost&) {
    lost = true;
  }
  // What is still buffered is written now, so that a full disk or a closed pipe is seen here.
  if (!lost && out.flush()) return code;
  err << "corvane-chase: cannot write the output\n";
  return kExitWriteFailed;
}

}  // namespace corvane
