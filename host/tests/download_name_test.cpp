/*
 * Checks how a suggested name is cut down to a plain file name and how a path not yet in use is
 * found for it. The test for existing files is passed in as a callback, so taken names come from a
 * set or a fixed list.
 */
#include "download_name.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace quillbarn {
namespace {

TEST(SafeDownloadNameTest, KeepsOnlyAPlainFileName) {
  // Both kinds of slash end a folder part, and leading dots and control characters go. "folder/"
  // has nothing after its slash, so it becomes "download".
  const std::pair<std::string, std::string> cases[] = {
      {"compressed_photo.jpg", "compressed_photo.jpg"},
      {"图片 1.png", "图片 1.png"},
      {"../../.bashrc", "bashrc"},
      {"/etc/passwd", "passwd"},
      {"dir\\file.txt", "file.txt"},
      {"a\nb\tc.txt", "abc.txt"},
      {"...", "download"},
      {"", "download"},
      {"folder/", "download"},
  };
  for (const auto& [suggested, expected] : cases) {
    EXPECT_EQ(safeDownloadName(suggested), expected) << suggested;
  }
}

TEST(UniqueDownloadPathTest, NumbersInsteadOfOverwriting) {
  std::set<std::string> existing;
  const auto exists = [&](const std::filesystem::path& path) {
    return existing.contains(path.filename().string());
  };
  std::vector<std::string> chosen;
  for (int i = 0; i < 3; ++i) {
    const auto path = uniqueDownloadPath("/downloads", "photo.jpg", exists);
    EXPECT_EQ(path.parent_path(), "/downloads");
    chosen.push_back(path.filename().string());
    // Each chosen name counts as taken in the next round, which forces the next number.
    existing.insert(chosen.back());
  }
  EXPECT_EQ(chosen, (std::vector<std::string>{"photo.jpg", "photo (1).jpg", "photo (2).jpg"}));
}

TEST(UniqueDownloadPathTest, NamesWithoutOrWithSeveralDots) {
  const auto taken = [](const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    return name == "README" || name == "archive.tar.gz" || name == ".profile";
  };
  EXPECT_EQ(uniqueDownloadPath("/d", "README", taken).filename(), "README (1)");
  // The number goes before the last dot only.
  EXPECT_EQ(uniqueDownloadPath("/d", "archive.tar.gz", taken).filename(), "archive.tar (1).gz");
  EXPECT_EQ(uniqueDownloadPath("/d", "other.txt", taken).filename(), "other.txt");
}

}  // namespace
}  // namespace quillbarn
