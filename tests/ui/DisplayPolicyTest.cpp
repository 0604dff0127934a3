// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QByteArray>
#include <optional>

#include "DisplayPolicy.h"
#include "NamedCase.h"

namespace corvane {
namespace {

// The program's display settings fill in only what the environment leaves unset.
struct TPolicyCase : testing::TNamedCase {
  const char* Variable;
  std::optional<QByteArray> Inherited;
  QByteArray Result;
};

class DisplayPolicyTest : public ::testing::TestWithParam<TPolicyCase> {
 protected:
  // A variable that was unset is unset again, not left set to an empty value.
  void SetUp() override {
    if (qEnvironmentVariableIsSet(GetParam().Variable)) saved_ = qgetenv(GetParam().Variable);
  }
  void TearDown() override {
    if (saved_) {
      qputenv(GetParam().Variable, *saved_);
    } else {
      qunsetenv(GetParam().Variable);
    }
  }

 private:
  std::optional<QByteArray> saved_;
};

TEST_P(DisplayPolicyTest, LeavesWhatTheEnvironmentSets) {
  const TPolicyCase& c = GetParam();
  if (c.Inherited) {
    qputenv(c.Variable, *c.Inherited);
  } else {
    qunsetenv(c.Variable);
  }
  SetDisplayPolicy();
  EXPECT_EQ(qgetenv(c.Variable), c.Result);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, DisplayPolicyTest,
    ::testing::Values(
        TPolicyCase{{"no scaling of Qt's own by default"}, "QT_ENABLE_HIGHDPI_SCALING", {}, "0"},
        TPolicyCase{{"inherited scaling kept"}, "QT_ENABLE_HIGHDPI_SCALING", "1", "1"},
        TPolicyCase{{"no shared memory by default"}, "QT_XCB_NO_MITSHM", {}, "1"},
        TPolicyCase{{"inherited shared memory choice kept"}, "QT_XCB_NO_MITSHM", "0", "0"}),
    testing::ByName());

}  // namespace
}  // namespace corvane
