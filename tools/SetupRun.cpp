// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SetupRun.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <ostream>

#include "ChaseReport.h"
#include "EvasionRun.h"
#include "ExitCodes.h"
#include "LabRun.h"
#include "PackRun.h"

namespace corvane {

std::optional<lab::TSetup> ReadSetupFile(const std::string& file, std::string& why) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    why = "cannot read: " + std::string(std::strerror(errno));
    return std::nullopt;
  }
  // One byte past the most a set-up holds is enough to refuse a larger file.
  std::string text(static_cast<size_t>(lab::kMostSetupBytes) + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.bad()) {
    why = "cannot read: " + std::string(std::strerror(errno));
    return std::nullopt;
  }
  text.resize(static_cast<size_t>(in.gcount()));
  const lab::TSetupRead read = lab::ReadSetup(text);
  if (!read.Setup) why = read.Error.Message();
  return read.Setup;
}

int RunSetup(const TSetupRunRequest& r, std::ostream& out, std::ostream& err) {
  const lab::TSetup& setup = r.Setup;
  if (lab::RunsAsPack(setup)) {
    return RunPack({lab::SetupPack(setup), r.MaxSteps, r.Trace, r.CsvFile}, out, err);
  }
  lab::TScenarioOptions options = lab::SetupOptions(setup);
  options.MaxSteps = r.MaxSteps;
  TLabOptions labOptions;
  labOptions.Settings = setup.Settings;
  labOptions.ScenarioOptions = options;
  labOptions.CsvFile = r.CsvFile;
  if (lab::RunsAsScenario(setup)) labOptions.Scenario = setup.Scenario;
  // A rabbit that reacts runs as --strategy does, on the file's field.
  if (setup.Strategy != lab::TRabbitStrategy::Path) {
    labOptions.Strategy = setup.Strategy;
    labOptions.SwerveDistance = setup.SwerveDistance;
    return RunStrategy(labOptions, setup.Settings, lab::SetupField(setup), r.MaxSteps, out, err);
  }
  const TChaseSettings speeds{setup.Settings.RabbitSpeed, setup.Settings.DogSpeed,
                              setup.Settings.Hungry};
  TLabRunRequest request{
      labOptions, speeds, setup.DogAt,           r.MaxSteps, r.Trace, r.Compare, {}, 1, 1, nullptr,
      {},         {},     lab::SetupField(setup)};
  // A pond that follows its own set-up writes the pond's table, as the Lab's CSV of it is.
  if (lab::FollowsPond(setup)) request.CsvAs = lab::TScenario::Pond;
  const int code = RunLab(request, out, err);
  if (code == kExitWriteFailed || !lab::FollowsPond(setup)) return code;
  std::ostream& report = r.CsvFile == "-" ? err : out;
  report << lab::RunScenario(lab::TScenario::Pond, options).Line << '\n';
  if (!report) throw TOutputLost{};
  return code;
}

}  // namespace corvane
