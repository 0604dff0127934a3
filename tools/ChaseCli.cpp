// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChaseCli.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include <vector>

#include "ChaseExplore.h"
#include "ChaseImages.h"
#include "HeadlessChase.h"
#include "ProgramFacts.h"
#include "TraceWriter.h"

namespace corvane {
namespace {

// The usage, around the number of steps an SVG draws at most.
constexpr std::string_view kUsageBeforeSvgSteps =
    "usage: corvane-chase [--rabbit-speed N] [--dog-speed N] [--hungry] [--dog-at LEFT,TOP]\n"
    "                     [--max-steps N] [--trace] [--compare] [--svg FILE]\n"
    "       corvane-chase --map FILE.png [--rabbit-speed N] [--dog-speed N] [--hungry]\n"
    "                     [--step N] [--max-steps N] [--threads N]\n"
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
    "  --threads N        with --map: run on N threads (default: one per CPU it may use)\n"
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
  Threads,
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
    {"--threads", TOption::Threads, true},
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
  int32_t Threads = 0;  // 0: one per CPU the process may run on
  bool DogAtGiven = false;
  bool StepGiven = false;
  bool ThreadsGiven = false;
};

// A whole decimal 32-bit integer with an optional sign, nothing else.
std::optional<int32_t> ParseInt32(std::string_view text, std::string& why) {
  std::string_view digits = text;
  if (digits.starts_with('+')) digits.remove_prefix(1);
  int32_t value = 0;
  const char* const last = digits.data() + digits.size();
  const auto [end, ec] = std::from_chars(digits.data(), last, value);
  const bool signTwice = digits.size() < text.size() && digits.starts_with('-');
  if (digits.empty() || signTwice || end != last ||
      (ec != std::errc() && ec != std::errc::result_out_of_range)) {
    why = "'" + std::string(text) + "' is not an integer";
    return std::nullopt;
  }
  if (ec == std::errc::result_out_of_range) {
    why = "'" + std::string(text) + "' is outside the 32-bit range";
    return std::nullopt;
  }
  return value;
}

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
    if (option == nullptr) return fail(arg, "unknown option");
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
    if (option->Option == TOption::RabbitSpeed) {
      o.Settings.RabbitSpeed = *number;
    } else if (option->Option == TOption::DogSpeed) {
      o.Settings.DogSpeed = *number;
    } else {
      if (*number < 1) return fail(name, "'" + std::string(value) + "' is below 1");
      if (option->Option == TOption::Step) {
        o.Step = *number;
        o.StepGiven = true;
      } else if (option->Option == TOption::Threads) {
        o.Threads = *number;
        o.ThreadsGiven = true;
      } else {
        o.MaxSteps = *number;
      }
    }
  }
  if (!o.MapFile.empty()) {
    if (o.Trace) return fail("--map", "cannot be used with --trace");
    if (o.DogAtGiven) return fail("--map", "cannot be used with --dog-at");
    if (o.Compare || !o.SvgFile.empty())
      return fail("--map", "cannot be used with --compare or --svg");
  } else if (o.StepGiven) {
    return fail("--step", "only goes with --map");
  } else if (o.ThreadsGiven) {
    return fail("--threads", "only goes with --map");
  }
  return o;
}

// Thrown from inside a chase once the report can no longer be written: nothing after it could
// be either, so the chase stops there.
struct TOutputLost {};

void PrintMessage(std::ostream& out, std::string_view message) {
  for (char c : message) out << (c == '\r' ? '\n' : c);
  out << "\n";
}

int RunOne(const TCliOptions& options, std::ostream& out, std::ostream& err,
           const TRunnerHost& host) {
  if (options.Help) {
    out << kUsageBeforeSvgSteps << kSvgMostSteps << kUsageAfterSvgSteps;
    return kExitDone;
  }
  if (options.Version) {
    out << "corvane-chase " << kVersion << "\n";
    return kExitDone;
  }
  if (!options.MapFile.empty()) {
    const unsigned threads =
        options.ThreadsGiven ? static_cast<unsigned>(options.Threads) : host.Cpus;
    const TMapJob job{options.Settings, options.Step, options.MaxSteps, threads, options.MapFile};
    switch (RunMap(job, out, host.ErrIsTerminal ? &err : nullptr, err, host.StartPictures)) {
      case TMapResult::Written:
        return kExitDone;
      case TMapResult::FileNotWritten:
        return kExitBadArgs;
    }
    return kExitBadArgs;
  }
  TChaseField field = DesignedField(options.DogAt);
  const TPursuitStart ideal = IdealStart(field, options.Settings);
  const bool trace = options.Trace;
  const bool keepTrail = !options.SvgFile.empty();
  std::vector<TPoint> trail{ShapeCentre(field.Dog)};
  TShapeBounds rabbitDrawn = field.Rabbit;
  if (trace) out << "step,rabbit_left,rabbit_top,rabbit_cx,rabbit_cy,dog_cx,dog_cy,distance\n";
  TTraceWriter rows(out);
  const TChaseEnd end =
      RunChase(field, options.Settings, options.MaxSteps,
               [&](int64_t step, const TChaseStepResult& r, const TChaseField& f) {
                 if (keepTrail && step <= kSvgMostSteps) {
                   trail.push_back(f.DogCentre);
                   rabbitDrawn = f.Rabbit;
                 }
                 if (trace && !rows.Row(step, r, f)) throw TOutputLost{};
                 return true;  // go on; a lost output has thrown instead
               });
  if (trace && !rows.Flush()) throw TOutputLost{};
  if (keepTrail && !WritePursuitSvg(options.SvgFile, trail, end.Steps, rabbitDrawn, ideal)) {
    err << "corvane-chase: --svg: cannot write '" << options.SvgFile << "'\n";
    return kExitBadArgs;
  }
  if (end.Outcome) PrintMessage(out, ChaseOutcomeMessage(*end.Outcome));
  if (options.Compare) PrintIdeal(out, ideal, options.Settings);
  out << "steps=" << end.Steps
      << " outcome=" << (end.Outcome ? ChaseOutcomeName(*end.Outcome) : "none")
      << " distance=" << end.Distance << " dog_centre=" << field.DogCentre.X << ','
      << field.DogCentre.Y << " rabbit=" << field.Rabbit.Left << ',' << field.Rabbit.Top << '\n';
  return end.Outcome ? kExitDone : kExitStepLimit;
}

}  // namespace

int RunChaseCli(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
                const TRunnerHost& host) {
  const std::optional<TCliOptions> options = ParseArgs(args, err);
  if (!options) return kExitBadArgs;
  int code = kExitDone;
  bool lost = false;
  try {
    code = RunOne(*options, out, err, host);
  } catch (const TOutputLost&) {
    lost = true;
  }
  // What is still buffered is written now, so that a full disk or a closed pipe is seen here.
  if (!lost && out.flush()) return code;
  err << "corvane-chase: cannot write the output\n";
  return kExitWriteFailed;
}

}  // namespace corvane
