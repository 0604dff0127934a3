// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RuntimeDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QStandardPaths>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <functional>

#include "NamedCase.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// Checks that the program gets a private runtime folder whatever already stands at the usual path,
// and that Qt accepts it. The table-driven test plants something at that path, calls
// PrivateRuntimeDir and inspects the folder returned, using calls that do not follow links. The Qt
// tests instead go through the process environment and a message handler, both of which are
// global, so their fixture saves them before each test and puts them back after.
mode_t ModeOf(const fs::path& path) {
  struct stat status {};
  EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
  return status.st_mode;
}

// What stands at TEMP/runtime-USER before the program looks, and whether the program may take it.
struct TRuntimeRow : testing::TNamedCase {
  std::function<void(const fs::path& usual)> Before;
  // When false, another folder must be returned and the thing at the usual path must keep its
  // type.
  bool TakesUsual;
};

class RuntimeDirTest : public ::testing::TestWithParam<TRuntimeRow> {};

TEST_P(RuntimeDirTest, GivesAPrivateFolderOfOursLeavingAnyOtherThingAlone) {
  const TRuntimeRow& row = GetParam();
  const QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  const fs::path base = temp.path().toStdString();
  const fs::path usual = base / "runtime-someone";
  row.Before(usual);
  // Taken after Before has run and without following links, so a planted link counts as a link and
  // not as the folder it leads to.
  const fs::file_type before = fs::symlink_status(usual).type();

  const auto folder = PrivateRuntimeDir(base, "someone");
  ASSERT_TRUE(folder.has_value());
  EXPECT_EQ(*folder == usual, row.TakesUsual) << *folder;
  EXPECT_EQ(folder->parent_path(), base) << "made beside the usual one";
  const mode_t mode = ModeOf(*folder);
  EXPECT_TRUE(S_ISDIR(mode)) << *folder;
  // ALLPERMS covers the set-id and sticky bits besides the nine permission bits, so the mode must
  // be exactly 0700.
  EXPECT_EQ(mode & ALLPERMS, S_IRWXU) << "open to others: " << std::oct << (mode & ALLPERMS);
  struct stat status {};
  ASSERT_EQ(lstat(folder->c_str(), &status), 0);
  EXPECT_EQ(status.st_uid, geteuid());
  if (!row.TakesUsual) {
    EXPECT_EQ(fs::symlink_status(usual).type(), before) << "what stood there was changed";
  }
}

const TRuntimeRow kRows[] = {
    {{"absent_folder_is_made_private"}, [](const fs::path&) {}, true},
    {{"own_private_folder_is_taken"},
     [](const fs::path& usual) { mkdir(usual.c_str(), 0700); },
     true},
    {{"own_open_folder_is_closed_to_others"},
     [](const fs::path& usual) {
       mkdir(usual.c_str(), 0700);
       // The umask can take bits away from mkdir's mode but does not affect chmod, so this gives
       // exactly 0755 on every machine.
       chmod(usual.c_str(), 0755);
     },
     true},
    {{"file_of_that_name_is_left"},
     [](const fs::path& usual) { std::ofstream(usual) << "x"; },
     false},
    // Someone may have planted a link to a folder they can read.
    {{"link_of_that_name_is_left"},
     [](const fs::path& usual) {
       const fs::path elsewhere = usual.parent_path() / "elsewhere";
       // The target is itself a private folder of the same user, so a check that followed the link
       // would find nothing to object to; only looking at the link itself tells this case apart.
       mkdir(elsewhere.c_str(), 0700);
       fs::create_directory_symlink(elsewhere, usual);
     },
     false},
};

INSTANTIATE_TEST_SUITE_P(WhatStandsThere, RuntimeDirTest, ::testing::ValuesIn(kRows),
                         testing::ByName{});

// Qt's own view: with the folder named before it looks, Qt takes it and says nothing; without,
// Qt warns (which shows that this test would see the warning).
class RuntimeDirQtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_.isValid());
    // qgetenv gives a null array for an unset variable and an empty, non-null one for a variable
    // set to nothing; Restore relies on that difference.
    savedRuntime_ = qgetenv("XDG_RUNTIME_DIR");
    savedTemp_ = qgetenv("TMPDIR");
    qputenv("TMPDIR", temp_.path().toLocal8Bit());
    qunsetenv("XDG_RUNTIME_DIR");
    // The list is static and outlives each test's fixture, so warnings of an earlier test must be
    // dropped.
    warnings_.clear();
    // Qt takes a plain function pointer, so the lambda cannot capture anything; that is why
    // warnings_ is static.
    previous_ = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext&, const QString& message) {
          if (type == QtWarningMsg) warnings_.append(message);
        });
  }
  void TearDown() override {
    qInstallMessageHandler(previous_);
    Restore("XDG_RUNTIME_DIR", savedRuntime_);
    Restore("TMPDIR", savedTemp_);
  }
  static void Restore(const char* name, const QByteArray& value) {
    if (value.isNull()) {
      qunsetenv(name);
    } else {
      qputenv(name, value);
    }
  }

  QTemporaryDir temp_;
  QByteArray savedRuntime_, savedTemp_;
  QtMessageHandler previous_ = nullptr;
  static inline QStringList warnings_;
};

TEST_F(RuntimeDirQtTest, QtTakesTheFolderWithoutAWarning) {
  // Must come before the call to writableLocation, which reads the variable and would warn if it
  // were still unset.
  ProvideRuntimeDir();
  const QString named = qEnvironmentVariable("XDG_RUNTIME_DIR");
  ASSERT_FALSE(named.isEmpty()) << "XDG_RUNTIME_DIR was not set";
  EXPECT_TRUE(named.startsWith(temp_.path() + "/runtime-")) << named.toStdString();
  EXPECT_EQ(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation), named);
  EXPECT_TRUE(warnings_.isEmpty()) << warnings_.join('\n').toStdString();
}

TEST_F(RuntimeDirQtTest, WithoutItQtWarns) {
  // Called only for the warning it causes; the path is of no interest.
  QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  EXPECT_FALSE(warnings_.filter("XDG_RUNTIME_DIR").isEmpty())
      << "Qt said nothing, so the test above could not see a warning";
}

TEST_F(RuntimeDirQtTest, FolderTheUserNamesIsKept) {
  // The folder is never created: the test asks only that the variable's value stays as the user
  // set it.
  const QString mine = temp_.path() + "/mine";
  qputenv("XDG_RUNTIME_DIR", mine.toLocal8Bit());
  ProvideRuntimeDir();
  EXPECT_EQ(qEnvironmentVariable("XDG_RUNTIME_DIR"), mine);
}

}  // namespace
}  // namespace corvane
