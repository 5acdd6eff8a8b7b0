/*
 * Checks that a folder is given back for a path spelled exactly as it was added, and refused for
 * any other spelling or place. Each row of the table becomes a test of its own, which fills a
 * fresh SavedDownloads with two files, asks for the row's path and compares the answer with the
 * row's folder.
 */
#include "saved_downloads.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace quillbarn {
namespace {

struct Case {
  std::string asked;
  std::string folder;  // empty when refused
};

// GoogleTest finds this through the namespace of Case and names a failing row by its path; without
// it the struct would be shown as raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << '"' << c.asked << '"'; }

class SavedDownloadsFolder : public testing::TestWithParam<Case> {};

TEST_P(SavedDownloadsFolder, OpensOnlyTheFolderOfASavedFile) {
  SavedDownloads saved;
  saved.add("/home/u/Downloads/compressed_a.png");
  saved.add("/home/u/Downloads/compressed_a (1).png");
  const std::optional<std::filesystem::path> folder = saved.folderOf(GetParam().asked);
  // A refusal is turned into "", so that both outcomes compare as plain strings.
  EXPECT_EQ(folder ? folder->string() : "", GetParam().folder);
}

INSTANTIATE_TEST_SUITE_P(Paths, SavedDownloadsFolder,
                         testing::ValuesIn(std::vector<Case>{
                             {"/home/u/Downloads/compressed_a.png", "/home/u/Downloads"},
                             {"/home/u/Downloads/compressed_a (1).png", "/home/u/Downloads"},
                             // Never saved, only its folder, or bent by "." and "..".
                             {"/home/u/Downloads/other.png", ""},
                             {"/home/u/Downloads", ""},
                             {"/home/u/Downloads/", ""},
                             {"/home/u/Downloads/./compressed_a.png", ""},
                             {"/home/u/x/../Downloads/compressed_a.png", ""},
                             {"/home/u//Downloads/compressed_a.png", ""},
                             {"Downloads/compressed_a.png", ""},
                             {"/etc", ""},
                             {"", ""},
                         }));

}  // namespace
}  // namespace quillbarn
