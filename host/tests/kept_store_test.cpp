/*
 * Runs KeptStore against real files in a temporary folder of each test's own. A store holds
 * nothing but its folder's path, so the tests make new ones freely, and reading through another
 * store shows that the contents came from disk. Some tests look past the store at the folder
 * itself, to check permissions, leftovers and names that must not appear.
 */
#include "kept_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/file_size_limit.h"

namespace quillbarn {
namespace {

namespace fs = std::filesystem;

class KeptStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests that run at the same time apart.
    root_ =
        fs::temp_directory_path() / ("kept-store-" + std::to_string(getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override {
    // Removing entries needs write permission on the folder, so it is restored first in case a
    // test took it away.
    fs::permissions(root_, fs::perms::owner_all);
    fs::remove_all(root_);
  }

  // SetUp does not create this folder, so the first write has to. Lying one level below root_, it
  // also lets a test see a name that escaped upwards.
  fs::path folder() const { return root_ / "kept"; }

  // Hidden files are listed too, so temporaries show up. Sorting is needed because directory order
  // is unspecified.
  std::vector<std::string> files() const {
    std::vector<std::string> names;
    if (!fs::exists(folder())) return names;
    for (const auto& entry : fs::directory_iterator(folder())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string readBack(std::string_view name) const {
    const auto read = KeptStore(folder()).read(name);
    EXPECT_TRUE(read) << read.error().message;
    return read && *read ? **read : "<none>";
  }

  fs::path root_;
};

TEST_F(KeptStoreTest, KeepsBytesAsTheyWereAndTheLatestWriteWins) {
  const KeptStore store(folder());
  EXPECT_EQ(readBack("settings"), "<none>");
  // The explicit length carries the string past its NUL byte, and 0xFF is never valid UTF-8, so
  // neither may be altered.
  const std::string bytes("{\"a\":\"\xE5\x8C\xA0\"}\0\xFF tail", 16);
  ASSERT_TRUE(store.write("settings", bytes));
  EXPECT_EQ(readBack("settings"), bytes);
  ASSERT_TRUE(store.write("settings", "{}"));
  EXPECT_EQ(readBack("settings"), "{}");
  ASSERT_TRUE(store.write("settings", ""));
  EXPECT_EQ(readBack("settings"), "");
}

TEST_F(KeptStoreTest, KeepsALargeText) {
  std::string large(12 << 20, 'x');
  // 4099 shares no factor with 4096, so the changed bytes fall at shifting offsets within
  // 4096-byte blocks.
  for (std::size_t i = 0; i < large.size(); i += 4099) large[i] = static_cast<char>('a' + i % 26);
  ASSERT_TRUE(KeptStore(folder()).write("tool.%E6%A0%BC.fields", large));
  EXPECT_EQ(readBack("tool.%E6%A0%BC.fields"), large);
}

TEST_F(KeptStoreTest, OnlyTheUserMayReadWhatIsKept) {
  ASSERT_TRUE(KeptStore(folder()).write("settings", "{}"));
  // The mask leaves just the access bits, 0700 here and 0600 for the file, since a folder may
  // inherit a set-group-ID bit from its parent.
  EXPECT_EQ(fs::status(folder()).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(fs::status(folder() / "settings").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(KeptStoreTest, RefusesNamesThatCouldLeaveTheFolderOrHitATemporary) {
  const KeptStore store(folder());
  // The last name is one character over the limit, as 200 are accepted below.
  for (const std::string& name : std::vector<std::string>{
           "", ".", "..", "../settings", "a/b", "/etc/passwd", ".settings.AbC123", "a b", "名",
           "a\\b", std::string("a\0b", 3), std::string(201, 'a')}) {
    EXPECT_FALSE(KeptStore::isValidName(name)) << name;
    EXPECT_FALSE(store.write(name, "x")) << name;
    EXPECT_FALSE(store.read(name)) << name;
    EXPECT_FALSE(store.remove(name)) << name;
  }
  EXPECT_TRUE(files().empty());
  for (const std::string& name : std::vector<std::string>{"settings", "tool.%E6%97%B6.result",
                                                          "a-b_c.9", std::string(200, 'a')}) {
    EXPECT_TRUE(KeptStore::isValidName(name)) << name;
  }
  // This is where "../settings" would have landed.
  EXPECT_FALSE(fs::exists(root_ / "settings"));
}

TEST_F(KeptStoreTest, RemovesOneNameOrEveryNameWithAPrefixAndWhatInterruptedWritesLeft) {
  const KeptStore store(folder());
  for (const char* name : {"settings", "tool.a.fields", "tool.a.result", "tool.b.fields"}) {
    ASSERT_TRUE(store.write(name, name));
  }
  std::ofstream(folder() / ".tool.b.fields.Qw3rTy") << "half";
  std::ofstream(folder() / ".settings.Qw3rTy") << "half";
  ASSERT_TRUE(store.remove("tool.a.result"));
  ASSERT_TRUE(store.remove("never.kept"));
  EXPECT_EQ(files(), (std::vector<std::string>{".settings.Qw3rTy", ".tool.b.fields.Qw3rTy",
                                               "settings", "tool.a.fields", "tool.b.fields"}));
  ASSERT_TRUE(store.removeAll("tool."));
  EXPECT_EQ(files(), (std::vector<std::string>{".settings.Qw3rTy", "settings"}));
  // A folder that does not exist counts as having nothing to remove.
  EXPECT_TRUE(KeptStore(root_ / "never-made").removeAll("tool."));
  ASSERT_TRUE(store.removeInterruptedWrites());
  EXPECT_EQ(files(), std::vector<std::string>{"settings"});
}

TEST_F(KeptStoreTest, AFullDiskLeavesTheOldContentsAndSaysWhy) {
  const KeptStore store(folder());
  ASSERT_TRUE(store.write("tool.a.text.x", "old"));
  const std::string part(3000, 'x');
  const std::vector<std::string_view> parts{part, part, part};
  // The lambda confines the limit to the write, so the checks below run without it. Three parts of
  // 3000 bytes make 9000, well over 4096.
  const Expected<> written = [&] {
    const FileSizeLimit full(4096);
    return store.write("tool.a.text.x", parts);
  }();

  ASSERT_FALSE(written);
  EXPECT_EQ(written.error().message,
            "无法写入文件 " + (folder() / "tool.a.text.x").string() + "：磁盘空间不足");
  EXPECT_EQ(readBack("tool.a.text.x"), "old");
  // The failed write must also clear away its own temporary file.
  EXPECT_EQ(files(), std::vector<std::string>{"tool.a.text.x"});
}

TEST_F(KeptStoreTest, AFolderThatCannotBeMadeSaysWhere) {
  // A regular file in the folder's place makes creation fail even for root, whom permission bits
  // would not stop.
  std::ofstream(root_ / "kept") << "a file where the folder would be";
  const Expected<> written = KeptStore(folder()).write("settings", "{}");
  ASSERT_FALSE(written);
  EXPECT_EQ(written.error().message, "无法创建文件夹 " + folder().string());
}

}  // namespace
}  // namespace quillbarn
