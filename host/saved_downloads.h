#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string_view>

namespace quillbarn {

// The files this run saved as downloads, so the page can have the folder of one of them opened
// and of nothing else.
class SavedDownloads {
 public:
  void add(const std::filesystem::path& file) { files_.insert(file.lexically_normal()); }

  // The folder holding `file` when it is one of the saved files, written as saved; nullopt for
  // any other path, whatever it names.
  std::optional<std::filesystem::path> folderOf(std::string_view file) const;

 private:
  std::set<std::filesystem::path> files_;
};

}  // namespace quillbarn
