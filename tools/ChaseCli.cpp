#include "ChaseCli.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "HeadlessChase.h"

namespace corvane {
namespace {

constexpr std::string_view kUsage =
    "usage: corvane-chase [--rabbit-speed N] [--dog-speed N] [--hungry] [--dog-at LEFT,TOP]\n"
    "                     [--max-steps N] [--trace]\n"
    "Runs one chase on the field as designed, with no window and no pause, and prints its end:\n"
    "the outcome's message, then steps=... outcome=... distance=... dog_centre=X,Y rabbit=L,T.\n"
    "  --rabbit-speed N   pixels per step (default 2)\n"
    "  --dog-speed N      pixels per step (default 5)\n"
    "  --hungry           the dog must reach the rabbit, not just tag it\n"
    "  --dog-at LEFT,TOP  the dog's starting top-left corner (default 64,488)\n"
    "  --max-steps N      give up after N steps, with outcome=none and exit code 3 (default "
    "100000)\n"
    "  --trace            print a CSV row per step before the end\n"
    "Speeds and positions take any 32-bit integer. Exit codes: 0 ended, 2 bad arguments, 3 step "
    "limit.\n";

struct TCliOptions {
  TChaseSettings Settings;
  TPoint DogAt{kDesignedDog.Left, kDesignedDog.Top};
  int32_t MaxSteps = 100000;
  bool Trace = false;
  bool Help = false;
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
    const bool takesValue = arg == "--rabbit-speed" || arg == "--dog-speed" || arg == "--dog-at" ||
                            arg == "--max-steps";
    if (!takesValue) return fail(arg, "unknown option");
    if (i + 1 == args.size()) return fail(arg, "missing value");
    const std::string_view value = args[++i];
    std::string why;
    if (arg == "--dog-at") {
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
      o.MaxSteps = *number;
    }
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
  TChaseField field = DesignedField(options->DogAt);
  const bool trace = options->Trace;
  if (trace) out << "step,rabbit_left,rabbit_top,rabbit_cx,rabbit_cy,dog_cx,dog_cy,distance\n";
  const TChaseEnd end =
      RunChase(field, options->Settings, options->MaxSteps,
               [&out, trace](int64_t step, const TChaseStepResult& r, const TChaseField& f) {
                 if (!trace) return;
                 out << step << ',' << f.Rabbit.Left << ',' << f.Rabbit.Top << ','
                     << r.RabbitCentre.X << ',' << r.RabbitCentre.Y << ',' << f.DogCentre.X << ','
                     << f.DogCentre.Y << ',' << r.Distance << '\n';
               });
  if (end.Outcome) PrintMessage(out, ChaseOutcomeMessage(*end.Outcome));
  out << "steps=" << end.Steps
      << " outcome=" << (end.Outcome ? ChaseOutcomeName(*end.Outcome) : "none")
      << " distance=" << end.Distance << " dog_centre=" << field.DogCentre.X << ','
      << field.DogCentre.Y << " rabbit=" << field.Rabbit.Left << ',' << field.Rabbit.Top << '\n';
  return end.Outcome ? kExitDone : kExitStepLimit;
}

}  // namespace corvane
