// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any argument line for the runner, one argument per line of the input: the parser and the
// checks of what goes with what answer every line with a run or with one complaint and exit
// code 2, and (under the sanitizers) stay free of undefined behaviour. The first byte chooses how
// far it goes: odd inputs are only read (after -h, which still checks the rest), even ones are
// also run, with a short step limit, unless they would write a file or draw a map. The runner is
// handed the host the real program hands it (corvane_chase_pictures_main.cpp), so that whatever a
// line runs finds what it would find there: a fault is the runner's, never the harness's. What
// follows a NUL byte is a set-up file's text, written to a file of the harness's own whose path
// stands for every word "@SETUP" (as in "--setup=@SETUP"), so that --setup's reader is fuzzed
// through the runner too.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "ChaseCli.h"
#include "QtChasePictures.h"

namespace {

// Names the broken rule, so that a crash report says what failed.
#define CHECK(holds)                                \
  do {                                              \
    if (!(holds)) {                                 \
      std::fprintf(stderr, "broken: %s\n", #holds); \
      std::abort();                                 \
    }                                               \
  } while (false)

// Whether running the line could write a file, draw a map, solve a game or run long: such a line
// is only read.
// A map runs hundreds of thousands of chases and draws a picture wherever it goes, standard
// output ("--map=-") included; an SVG or a CSV is heavy only as a file.
bool Heavy(const std::vector<std::string>& words) {
  for (const std::string& w : words) {
    // A game solves up to 2^26 positions whatever the step limit, and its table's CSV has a row
    // for each.
    if (w.starts_with("--map") || w.starts_with("--game")) return true;
    for (const std::string_view option : {"--svg", "--csv"}) {
      if (w.starts_with(option) && w != std::string(option) + "=-") return true;
    }
  }
  return false;
}

// The pictures as the real program draws them: its application object is made offscreen, once, on
// the first picture, and lives to the end of the process, as the program's does.
corvane::TChasePictures* Pictures() {
  static auto* const pictures = new corvane::TQtChasePictures("corvane-chase");
  return pictures;
}

// The harness's set-up file, in a folder of its own made on the first call (removed by the
// system's cleaning of the temporary folder: a fuzzing run never ends on its own).
const std::string& SetupPath() {
  static const std::string path = [] {
    const char* tmp = std::getenv("TMPDIR");
    std::string folder =
        std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/corvane-fuzz.XXXXXX";
    CHECK(::mkdtemp(folder.data()) != nullptr);
    return folder + "/setup.corvane";
  }();
  return path;
}

void WriteSetup(const uint8_t* data, size_t size) {
  std::FILE* f = std::fopen(SetupPath().c_str(), "wb");
  CHECK(f != nullptr);
  CHECK(std::fwrite(data, 1, size, f) == size);
  CHECK(std::fclose(f) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool run = (data[0] & 1) == 0;
  size_t end = 1;
  while (end < size && data[end] != 0) ++end;
  if (end < size) WriteSetup(data + end + 1, size - end - 1);
  std::vector<std::string> words;
  std::string word;
  for (size_t i = 1; i < end; ++i) {
    if (data[i] == '\n') {
      words.push_back(word);
      word.clear();
    } else {
      word += static_cast<char>(data[i]);
    }
  }
  words.push_back(word);
  if (words.size() > 64) return 0;
  for (std::string& w : words) {
    for (size_t at = w.find("@SETUP"); at != std::string::npos; at = w.find("@SETUP", at)) {
      w.replace(at, 6, SetupPath());
      at += SetupPath().size();
    }
  }
  const bool heavy = Heavy(words);
  std::vector<std::string_view> args;
  if (!run || heavy) args.push_back("-h");
  for (const std::string& w : words) args.push_back(w);
  if (run && !heavy) {
    // The last of a repeated option counts: no chase runs past 50 steps.
    args.push_back("--max-steps=50");
  }
  std::ostringstream out;
  std::ostringstream err;
  const corvane::TRunnerHost host{1, false, Pictures()};
  const int code = corvane::RunChaseCli(args, out, err, host);
  CHECK(code == corvane::kExitDone || code == corvane::kExitBadArgs ||
        code == corvane::kExitStepLimit || code == corvane::kExitWriteFailed);
  if (code == corvane::kExitBadArgs) {
    // One complaint, and the pointer to the usage; nothing else is written.
    const std::string complaint = err.str();
    CHECK(complaint.starts_with("corvane-chase: "));
    CHECK(complaint.ends_with("\nTry 'corvane-chase --help'.\n"));
    CHECK(complaint.find('\n') + 1 == complaint.size() - 28);
    CHECK(out.str().empty());
  }
  return 0;
}
