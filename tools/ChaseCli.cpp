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

namespace corvane {
namespace {

constexpr std::string_view kUsage =
    "usage: corvane-chase [--rabbit-speed N] [--dog-speed N] [--hungry] [--dog-at LEFT,TOP]\n"
    "                     [--max-steps N] [--trace] [--compare] [--svg FILE]\n"
    "       corvane-chase --map FILE.png [--rabbit-speed N] [--dog-speed N] [--hungry]\n"
    "                     [--step N] [--max-steps N]\n"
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
    "  --map FILE.png     run a chase from every dog start on the field and draw the outcomes\n"
    "  --step N           with --map: every N-th start on each axis (default 1)\n"
    "Speeds and positions take any 32-bit integer. Exit codes: 0 ended, 2 bad arguments, 3 step "
    "limit.\n";

struct TCliOptions {
  TChaseSettings Settings;
  TPoint DogAt{kDesignedDog.Left, kDesignedDog.Top};
  int32_t MaxSteps = 100000;
  bool Trace = false;
  bool Help = false;
  bool Compare = false;
  std::string SvgFile;
  std::string MapFile;
  int32_t Step = 1;
  bool DogAtGiven = false;
  bool StepGiven = false;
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

std::optional<TCliOptions> ParseArgs(std::span<const std::string_view> args, std::ostream& err) {
  TCliOptions o;
  auto fail = [&err](std::string_view arg, std::string_view why) {
    err << "corvane-chase: " << arg << ": " << why << "\n";
    return std::nullopt;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--help") {
      o.Help = true;
      continue;
    }
    if (arg == "--hungry") {
      o.Settings.Hungry = true;
      continue;
    }
    if (arg == "--trace") {
      o.Trace = true;
      continue;
    }
    if (arg == "--compare") {
      o.Compare = true;
      continue;
    }
    const bool takesValue = arg == "--rabbit-speed" || arg == "--dog-speed" || arg == "--dog-at" ||
                            arg == "--max-steps" || arg == "--map" || arg == "--svg" ||
                            arg == "--step";
    if (!takesValue) return fail(arg, "unknown option");
    if (i + 1 == args.size()) return fail(arg, "missing value");
    const std::string_view value = args[++i];
    std::string why;
    if (arg == "--map" || arg == "--svg") {
      if (value.empty()) return fail(arg, "the file name is empty");
      (arg == "--map" ? o.MapFile : o.SvgFile) = std::string(value);
      continue;
    }
    if (arg == "--dog-at") {
      o.DogAtGiven = true;
      const size_t comma = value.find(',');
      if (comma == std::string_view::npos)
        return fail(arg, "'" + std::string(value) + "' is not LEFT,TOP");
      const auto left = ParseInt32(value.substr(0, comma), why);
      if (!left) return fail(arg, why);
      const auto top = ParseInt32(value.substr(comma + 1), why);
      if (!top) return fail(arg, why);
      o.DogAt = {*left, *top};
      continue;
    }
    const auto number = ParseInt32(value, why);
    if (!number) return fail(arg, why);
    if (arg == "--rabbit-speed") {
      o.Settings.RabbitSpeed = *number;
    } else if (arg == "--dog-speed") {
      o.Settings.DogSpeed = *number;
    } else {
      if (*number < 1) return fail(arg, "'" + std::string(value) + "' is below 1");
      (arg == "--step" ? o.Step : o.MaxSteps) = *number;
      o.StepGiven = o.StepGiven || arg == "--step";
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
  return o;
}

void PrintMessage(std::ostream& out, std::string_view message) {
  for (char c : message) out << (c == '\r' ? '\n' : c);
  out << "\n";
}

}  // namespace

int RunChaseCli(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  const std::optional<TCliOptions> options = ParseArgs(args, err);
  if (!options) return kExitBadArgs;
  if (options->Help) {
    out << kUsage;
    return kExitDone;
  }
  if (!options->MapFile.empty()) {
    return RunMap(options->Settings, options->Step, options->MaxSteps, options->MapFile, out, err);
  }
  TChaseField field = DesignedField(options->DogAt);
  const TPursuitStart ideal = IdealStart(field, options->Settings);
  const bool trace = options->Trace;
  const bool keepTrail = !options->SvgFile.empty();
  std::vector<TPoint> trail{ShapeCentre(field.Dog)};
  if (trace) out << "step,rabbit_left,rabbit_top,rabbit_cx,rabbit_cy,dog_cx,dog_cy,distance\n";
  const TChaseEnd end =
      RunChase(field, options->Settings, options->MaxSteps,
               [&](int64_t step, const TChaseStepResult& r, const TChaseField& f) {
                 if (keepTrail) trail.push_back(f.DogCentre);
                 if (!trace) return;
                 out << step << ',' << f.Rabbit.Left << ',' << f.Rabbit.Top << ','
                     << r.RabbitCentre.X << ',' << r.RabbitCentre.Y << ',' << f.DogCentre.X << ','
                     << f.DogCentre.Y << ',' << r.Distance << '\n';
               });
  if (!options->SvgFile.empty()) {
    if (!WritePursuitSvg(options->SvgFile, trail, field.Rabbit, ideal)) {
      err << "corvane-chase: --svg: cannot write '" << options->SvgFile << "'\n";
      return kExitBadArgs;
    }
  }
  if (end.Outcome) PrintMessage(out, ChaseOutcomeMessage(*end.Outcome));
  if (options->Compare) PrintIdeal(out, ideal, options->Settings);
  out << "steps=" << end.Steps
      << " outcome=" << (end.Outcome ? ChaseOutcomeName(*end.Outcome) : "none")
      << " distance=" << end.Distance << " dog_centre=" << field.DogCentre.X << ','
      << field.DogCentre.Y << " rabbit=" << field.Rabbit.Left << ',' << field.Rabbit.Top << '\n';
  return end.Outcome ? kExitDone : kExitStepLimit;
}

}  // namespace corvane
