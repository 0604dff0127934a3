// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ScratchFolder.h"
#include "WholeFile.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test, gone after it.
class WholeFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Folder = testing::ScratchFolder() /
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(Folder);
    fs::create_directories(Folder);
  }
  void TearDown() override { fs::remove_all(Folder); }

  static std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void Write(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
  }
  static mode_t Mode(const fs::path& file) {
    struct stat st {};
    EXPECT_EQ(::stat(file.c_str(), &st), 0) << file;
    return st.st_mode & 07777;
  }
  // What the folder holds besides `file`.
  std::vector<std::string> Others(const fs::path& file) const {
    std::vector<std::string> others;
    for (const fs::directory_entry& e : fs::directory_iterator(Folder)) {
      if (e.path() != file) others.push_back(e.path().filename().string());
    }
    return others;
  }

  fs::path Folder;
};

TEST_F(WholeFileTest, ReplacesAFileKeepingItsMode) {
  const fs::path file = Folder / "map.png";
  Write(file, "an older and longer picture");
  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
  EXPECT_EQ(WriteWholeFile(file.string(), "new"), std::nullopt);
  EXPECT_EQ(Read(file), "new");
  EXPECT_EQ(Mode(file), 0640u);
  EXPECT_TRUE(Others(file).empty());
}

TEST_F(WholeFileTest, NewFileTakesWhatTheUmaskLeaves) {
  const fs::path file = Folder / "new.svg";
  const mode_t before = ::umask(027);
  const std::optional<std::string> failure = WriteWholeFile(file.string(), "<svg/>");
  ::umask(before);
  EXPECT_EQ(failure, std::nullopt);
  EXPECT_EQ(Read(file), "<svg/>");
  EXPECT_EQ(Mode(file), 0640u) << "a part file's private mode was kept";
}

TEST_F(WholeFileTest, WritesThroughASymbolicLink) {
  const fs::path target = Folder / "target.svg";
  const fs::path link = Folder / "link.svg";
  Write(target, "old");
  fs::create_symlink(target, link);
  EXPECT_EQ(WriteWholeFile(link.string(), "new"), std::nullopt);
  EXPECT_TRUE(fs::is_symlink(link)) << "the link was replaced by a file";
  EXPECT_EQ(Read(target), "new");
}

// A link to a device, as /dev/stdout is to the process's own output, is written through: no file
// takes its place or appears beside it.
TEST_F(WholeFileTest, WritesADeviceThroughALinkInPlace) {
  const fs::path link = Folder / "output";
  fs::create_symlink("/dev/null", link);
  EXPECT_EQ(WriteWholeFile(link.string(), "into the device"), std::nullopt);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fs::read_symlink(link), "/dev/null");
  EXPECT_TRUE(Others(link).empty()) << Others(link).front();
}

TEST_F(WholeFileTest, CreatesTheFileADanglingLinkNames) {
  const fs::path target = Folder / "new.svg";
  const fs::path link = Folder / "link.svg";
  fs::create_symlink(target, link);
  EXPECT_EQ(WriteWholeFile(link.string(), "new"), std::nullopt);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Read(target), "new");
}

// Past the file size limit the write fails part-way: the old file stays as it was, no part file is
// left beside it, and the reason is the system's.
TEST_F(WholeFileTest, FailedWriteLeavesTheOldFileAndNoPartFile) {
  const fs::path file = Folder / "map.png";
  Write(file, "before");
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit small = old;
  small.rlim_cur = 1024;
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::optional<std::string> failure = WriteWholeFile(file.string(), std::string(4096, 'x'));
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(failure, "File too large");
  EXPECT_EQ(Read(file), "before");
  EXPECT_TRUE(Others(file).empty()) << Others(file).front();
}

// Written row by row, more than the writer holds at once: the old file stands until the commit,
// and then holds every row in order.
TEST_F(WholeFileTest, PiecesReplaceTheFileOnlyAtTheCommit) {
  const fs::path file = Folder / "steps.csv";
  Write(file, "before");
  std::string expected;
  TWholeFileWriter writer(file.string());
  for (int row = 0; row < 50000; ++row) {
    const std::string line = std::to_string(row) + ",552,488\n";
    writer.Write(line);
    expected += line;
  }
  EXPECT_EQ(Read(file), "before") << "rows went into the file before the commit";
  EXPECT_EQ(writer.Commit(), std::nullopt);
  EXPECT_EQ(Read(file), expected);
  EXPECT_TRUE(Others(file).empty()) << Others(file).front();
}

// A writer dropped before its commit (a run that stops part-way) leaves the old file as it was
// and takes its part file with it.
TEST_F(WholeFileTest, DroppedWriterLeavesTheOldFileAndNoPartFile) {
  const fs::path file = Folder / "steps.csv";
  Write(file, "before");
  {
    TWholeFileWriter writer(file.string());
    writer.Write(std::string(200000, 'x'));
  }
  EXPECT_EQ(Read(file), "before");
  EXPECT_TRUE(Others(file).empty()) << Others(file).front();
}

TEST_F(WholeFileTest, MissingFolderIsTheReason) {
  EXPECT_EQ(WriteWholeFile((Folder / "no" / "x.svg").string(), "x"), "No such file or directory");
  EXPECT_TRUE(Others({}).empty());
}

}  // namespace
}  // namespace corvane
