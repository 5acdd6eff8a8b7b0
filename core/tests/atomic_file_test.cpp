/*
 * Checks atomic writing against real files: contents, permission bits, symbolic links, error
 * messages and the absence of leftovers. The fixture makes a folder before a test and removes it
 * with all its contents afterwards, so the file count starts at zero. The failure tests compare
 * the whole message, path included.
 */
#include "core/platform/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

namespace quillbarn {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs that run at the same time out of each other's folders.
    folder_ = fs::temp_directory_path() / ("atomic_file_test." + std::to_string(getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  static std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Only the files the test made: no temporary file may stay behind.
  std::size_t fileCount() const {
    // The empty braces make a default directory_iterator, which is the end of the range.
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), {}));
  }

  fs::path folder_;
};

TEST_F(AtomicFileTest, WritesNewFileAndReplacesOldOneKeepingItsNarrowerMode) {
  const fs::path target = folder_ / "key.pem";
  ASSERT_TRUE(writeFileAtomically(target, "first", 0600));
  EXPECT_EQ(contents(target), "first");
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);

  // The default mode 0644 is wider than the file's 0600, so the second write must leave 0600 in
  // place.
  ASSERT_TRUE(writeFileAtomically(target, "second"));
  EXPECT_EQ(contents(target), "second");
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fileCount(), 1u);
}

TEST_F(AtomicFileTest, WritesThroughSymbolicLink) {
  const fs::path real = folder_ / "real.txt";
  ASSERT_TRUE(writeFileAtomically(real, "old"));
  fs::create_symlink(real, folder_ / "link.txt");
  ASSERT_TRUE(writeFileAtomically(folder_ / "link.txt", "new"));
  // A rename over the link's own path would have turned it into a plain file and left real.txt
  // with "old".
  EXPECT_TRUE(fs::is_symlink(folder_ / "link.txt"));
  EXPECT_EQ(contents(real), "new");
}

TEST_F(AtomicFileTest, MissingFolderFailsWithItsReason) {
  const Expected<> written = writeFileAtomically(folder_ / "no" / "such.txt", "x");
  ASSERT_FALSE(written);
  EXPECT_EQ(written.error().message,
            "无法写入文件 " + (folder_ / "no" / "such.txt").string() + "：文件夹不存在");
}

TEST_F(AtomicFileTest, FullDiskLeavesOldFileIntactAndNoTemporaryFile) {
  const fs::path target = folder_ / "result.json";
  ASSERT_TRUE(writeFileAtomically(target, "old contents"));

  // A file size limit fails the write the way a full disk does.
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  // Going over the limit raises SIGXFSZ, which ends the process by default; once ignored, the
  // write returns an error instead.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit is lowered, because a process without privileges may raise it again up to
  // the hard limit.
  small.rlim_cur = 4096;
  setrlimit(RLIMIT_FSIZE, &small);
  const Expected<> written = writeFileAtomically(target, std::string(100000, 'x'));
  // The limit and the handler are restored before the assertions, since a failed ASSERT returns at
  // once and would leave both in force for later tests.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  ASSERT_FALSE(written);
  EXPECT_EQ(written.error().message, "无法写入文件 " + target.string() + "：磁盘空间不足");
  EXPECT_EQ(contents(target), "old contents");
  EXPECT_EQ(fileCount(), 1u);
}

TEST_F(AtomicFileTest, UncommittedFileLeavesNothing) {
  {
    // The block ends the object's life without commit(), so its destructor has to remove the
    // temporary file before the count.
    Expected<AtomicFile> file = AtomicFile::create(folder_ / "never.txt");
    ASSERT_TRUE(file);
    ASSERT_TRUE(file->write("abandoned"));
  }
  EXPECT_EQ(fileCount(), 0u);
}

}  // namespace
}  // namespace quillbarn
