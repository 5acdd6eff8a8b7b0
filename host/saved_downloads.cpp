#include "saved_downloads.h"

namespace quillbarn {

std::optional<std::filesystem::path> SavedDownloads::folderOf(std::string_view file) const {
  const std::filesystem::path asked(file);
  // Only the path as it was saved: no relative path, and nothing that ".." or "." could bend
  // into another.
  if (!asked.is_absolute() || asked.lexically_normal().native() != asked.native()) {
    return std::nullopt;
  }
  if (!files_.contains(asked)) return std::nullopt;
  return asked.parent_path();
}

}  // namespace quillbarn
