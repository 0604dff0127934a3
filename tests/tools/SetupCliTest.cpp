// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The runner's --setup: a set-up file runs the chase the runner's own options would ask for, and
// a file it cannot use is one complaint naming the file and the line, with exit code 2.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "CliRun.h"
#include "ScratchFolder.h"
#include "SetupFile.h"

namespace corvane {
namespace {

using testing::ChaseCliBadArgsTest;
using testing::ChaseCliFormsTest;
using testing::TBadArgsCase;
using testing::TFormsCase;

// A set-up file of the given text in the scratch folder; its path.
std::string SetupFile(const std::string& name, const std::string& text) {
  // The path is worked out at run time, so the tables below build both their arguments and the
  // complaints they expect from the returned string, and never spell out the folder.
  std::string path = testing::ScratchFile(name);
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file, so the text can be read as soon as the path is returned. Binary mode keeps each newline
  // as the single byte given.
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// Only the path is made here and nothing is written to it, so opening it fails with the system's
// own reason, which the expected complaint quotes. The constants from here on are built from top
// to bottom before main runs, so a file exists before a test hands it to the runner, and a
// constant that uses another must stand below it.
const std::string kMissing = testing::ScratchFile("missing.corvane");
const std::string kDamaged =
    SetupFile("damaged.corvane", "corvane-setup 1\nlaw = pure\nwind = 3\ndog-speed = 4\n");
const std::string kNewer = SetupFile("newer.corvane", "corvane-setup 7\nlaw = pure\n");
// The attached spelling of the option. Its complaint still starts with "--setup: " and the bare
// path, as it does for the two-argument spelling.
const std::string kNewerAttached = "--setup=" + kNewer;
// The steps a set-up follows unless told otherwise, as the runner's own option says it.
const std::string kSetupSteps = std::to_string(lab::kSetupStepLimit);
const std::string kBadValue =
    SetupFile("bad-value.corvane", "corvane-setup 1\n\ndog-speed = 5.5\n");
// Serves both tables: refused beside --law or --trace, and run with --csv. The file's fog-heading
// answers to the runner's --heading, so a value changed here must change in the options of the
// matching case too.
const std::string kFog =
    SetupFile("fog.corvane", "corvane-setup 1\nscenario = fog\nfog-heading = 45\nratio = 2\n");
// Each setting has its counterpart in the options of the moved dog's case; "hungry = yes" stands
// for the bare --hungry, which takes no value.
const std::string kMovedPieces =
    SetupFile("moved.corvane",
              "corvane-setup 1\ndog-at = 10,20\nrabbit-at = 552,488\nlaw = lead\n"
              "lead-angle = 12.5\nhungry = yes\nrabbit-speed = 3\ndog-speed = 7\n");
// Its case gives --max-steps 300 beside --setup, so that option, unlike a law or a speed, may go
// with a file, and both sides of the comparison then use 300 and not kSetupSteps.
const std::string kMice = SetupFile(
    "mice.corvane", "corvane-setup 1\nscenario = mice\nmice = 6\nside = 80.5\nrounding = round\n");

// A fleeing rabbit: the runner's --strategy from the designed field, the dog moved.
const std::string kFlee =
    SetupFile("flee.corvane",
              "corvane-setup 1\nstrategy = swerve\nswerve-distance = 80\nlaw = intercept\n"
              "dog-at = 100,300\n");
// A semicolon parts one animal from the next. The first dog and the first rabbit give only a
// place, while the second ones add words of their own after it; the same two lists are passed
// unchanged to --dogs and --rabbits in the matching case.
const std::string kPack =
    SetupFile("pack.corvane",
              "corvane-setup 1\ndogs = 64,488; 500,100 speed 4 target 2\n"
              "rabbits = 552,488; 300,300 path line heading 270\ndog-speed = 6\n"
              "rounding = round\nhungry = yes\n");

// Each row holds a name, the runner's arguments and the complaint expected. The speeds row puts
// --dog-speed before --setup, so the clash must be found in either order, and its message names
// both speed options though one is given. The last three rows use files that the next table runs
// without trouble, so what is refused is the pairing with --trace or --compare, not the file. The
// --side rows need no file: they check the option's own range and that it is tied to the mice,
// also when no scenario is named.
INSTANTIATE_TEST_SUITE_P(
    Setup, ChaseCliBadArgsTest,
    ::testing::Values(
        TBadArgsCase{{"set-up file missing"},
                     {"--setup", kMissing},
                     "--setup: " + kMissing + ": cannot read: No such file or directory"},
        TBadArgsCase{{"set-up file with an unknown setting"},
                     {"--setup", kDamaged},
                     "--setup: " + kDamaged + ": line 3: unknown setting 'wind'"},
        TBadArgsCase{{"set-up file of a newer version"},
                     {kNewerAttached},
                     "--setup: " + kNewer +
                         ": line 1: written by a newer Corvane (set-up version 7; this one reads "
                         "version 1 and older)"},
        TBadArgsCase{{"set-up value refused"},
                     {"--setup", kBadValue},
                     "--setup: " + kBadValue + ": line 3: dog-speed: '5.5' is not a whole number"},
        TBadArgsCase{{"set-up from standard input"},
                     {"--setup", "-"},
                     "--setup: reads a file, not standard input"},
        TBadArgsCase{{"set-up without its file"}, {"--setup"}, "--setup: missing value"},
        TBadArgsCase{{"set-up beside a law"},
                     {"--setup", kFog, "--law", "lead"},
                     "--setup: cannot be used with --law"},
        TBadArgsCase{{"set-up beside the runner's speeds"},
                     {"--dog-speed", "3", "--setup", kMovedPieces},
                     "--setup: cannot be used with --rabbit-speed or --dog-speed"},
        TBadArgsCase{{"set-up beside a map"},
                     {"--setup", kMovedPieces, "--map", "x.png"},
                     "--setup: cannot be used with --map"},
        TBadArgsCase{{"mice side of zero"},
                     {"--scenario", "mice", "--side", "0"},
                     "--side: '0' is not above 0"},
        TBadArgsCase{{"mice side without the mice"},
                     {"--scenario", "fog", "--side", "50"},
                     "--side: only goes with --scenario mice"},
        TBadArgsCase{{"mice side without a scenario"},
                     {"--side", "50"},
                     "--side: only goes with --scenario mice"},
        TBadArgsCase{{"fleeing rabbit's set-up traced"},
                     {"--setup", kFlee, "--trace"},
                     "--trace: does not go with a set-up whose rabbit flees: use --csv"},
        TBadArgsCase{{"fleeing rabbit's set-up compared"},
                     {"--setup", kFlee, "--compare"},
                     "--compare: does not go with a set-up whose rabbit flees: use --csv"},
        TBadArgsCase{{"fog set-up traced"},
                     {"--setup", kFog, "--trace"},
                     "--trace: does not go with a set-up of the fog or the mice: use --csv"}),
    testing::ByName());

// The file's chase is the one the options say: for the designed rabbit and hole, the runner's
// own options reach every setting the file holds.
INSTANTIATE_TEST_SUITE_P(
    Setup, ChaseCliFormsTest,
    ::testing::Values(
        TFormsCase{{"set-up of a moved dog under another law"},
                   {"--setup", kMovedPieces, "--trace", "--compare"},
                   {"--dog-at", "10,20", "--law", "lead", "--lead-angle", "12.5", "--hungry",
                    "--rabbit-speed", "3", "--dog-speed", "7", "--max-steps", kSetupSteps,
                    "--trace", "--compare"}},
        TFormsCase{{"set-up of the fog with its course"},
                   {"--setup", kFog, "--csv", "-"},
                   {"--scenario", "fog", "--heading", "45", "--ratio", "2", "--max-steps",
                    kSetupSteps, "--csv", "-"}},
        TFormsCase{{"set-up of the mice with a rounding"},
                   {"--setup", kMice, "--max-steps", "300"},
                   {"--scenario", "mice", "--mice", "6", "--side", "80.5", "--rounding", "round",
                    "--max-steps", "300"}},
        TFormsCase{{"set-up of a rabbit that swerves"},
                   {"--setup", kFlee},
                   {"--strategy", "swerve", "--swerve-distance", "80", "--law", "intercept",
                    "--dog-at", "100,300", "--max-steps", kSetupSteps}},
        TFormsCase{{"set-up of a rabbit that swerves written as a table"},
                   {"--setup", kFlee, "--csv", "-"},
                   {"--strategy", "swerve", "--swerve-distance", "80", "--law", "intercept",
                    "--dog-at", "100,300", "--max-steps", kSetupSteps, "--csv", "-"}},
        TFormsCase{{"set-up of two dogs and two rabbits"},
                   {"--setup", kPack, "--trace"},
                   {"--dogs", "64,488; 500,100 speed 4 target 2", "--rabbits",
                    "552,488; 300,300 path line heading 270", "--dog-speed", "6", "--rounding",
                    "round", "--hungry", "--max-steps", kSetupSteps, "--trace"}}),
    testing::ByName());

}  // namespace
}  // namespace corvane
