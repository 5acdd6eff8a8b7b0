/*
 * Keeps each value as one file named after it in a single folder. Names pass isValidName before
 * they become part of a path, and writes go through AtomicFile, so the named file is replaced only
 * by commit(). The bulk removals share removeFiles, which walks the folder with a test on file
 * names. No method takes a lock, so the caller has to keep writes and removals in order.
 */
#include "kept_store.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <system_error>
#include <utility>

#include "core/platform/atomic_file.h"

namespace quillbarn {

namespace {

// Leaves room for the temporary name: 200 characters plus the dot in front and ".XXXXXX" make 208,
// under the usual limit of 255.
constexpr std::size_t kLongestName = 200;
// Only the user may read what is kept: the fields of every tool are in it.
constexpr auto kFolderPermissions = std::filesystem::perms::owner_all;
constexpr mode_t kFileMode = 0600;

bool isNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '%' ||
         c == '.' || c == '_' || c == '-';
}

// The system's own words for the error are English; the path says where.
Unexpected storeFailure(const std::string& what, const std::filesystem::path& where) {
  return failure("无法" + what + " " + where.string());
}

}  // namespace

KeptStore::KeptStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

// With no slash allowed and no dot in front, a name cannot point outside the folder or be mistaken
// for an interrupted write.
bool KeptStore::isValidName(std::string_view name) {
  return !name.empty() && name.size() <= kLongestName && name.front() != '.' &&
         std::ranges::all_of(name, isNameCharacter);
}

Expected<std::optional<std::string>> KeptStore::read(std::string_view name) const {
  if (!isValidName(name)) return failure("保存内容的名称无效");
  std::ifstream file(folder_ / name, std::ios::binary);
  // A file that cannot be opened counts as nothing kept: success without a value.
  if (!file) return std::optional<std::string>{};
  std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (file.bad()) return failure("无法读取保存的内容");
  return std::optional<std::string>{std::move(bytes)};
}

Expected<> KeptStore::write(std::string_view name, std::string_view bytes) const {
  return write(name, std::span<const std::string_view>(&bytes, 1));
}

Expected<> KeptStore::write(std::string_view name, std::span<const std::string_view> parts) const {
  if (!isValidName(name)) return failure("保存内容的名称无效");
  std::error_code error;
  // True only when the folder was newly made, so the permissions of an existing one are left
  // alone. A failure of either call ends up in `error`.
  if (std::filesystem::create_directories(folder_, error)) {
    std::filesystem::permissions(folder_, kFolderPermissions, error);
  }
  if (error) return storeFailure("创建文件夹", folder_);
  Expected<AtomicFile> file = AtomicFile::create(folder_ / name, kFileMode);
  if (!file) return failure(file.error());
  for (const std::string_view part : parts) {
    // Returning early skips commit(), so a partly written value does not take the name.
    if (Expected<> written = file->write(part); !written) return written;
  }
  return file->commit();
}

Expected<> KeptStore::remove(std::string_view name) const {
  if (!isValidName(name)) return failure("保存内容的名称无效");
  std::error_code error;
  // Removing a name that is not there sets no error, so it succeeds.
  std::filesystem::remove(folder_ / name, error);
  if (error) return storeFailure("删除文件", folder_ / name);
  return {};
}

Expected<> KeptStore::removeFiles(const std::function<bool(std::string_view)>& chosen) const {
  std::error_code error;
  std::filesystem::directory_iterator entries(folder_, error);
  if (error) {
    // No folder means nothing was ever kept, so there is nothing to remove.
    if (error == std::errc::no_such_file_or_directory) return {};
    return storeFailure("读取文件夹", folder_);
  }
  for (const auto& entry : entries) {
    if (!chosen(entry.path().filename().native())) continue;
    std::filesystem::remove(entry.path(), error);
    // Stops at the first file that cannot be removed; those already removed stay gone.
    if (error) return storeFailure("删除文件", entry.path());
  }
  return {};
}

Expected<> KeptStore::removeAll(std::string_view prefix) const {
  return removeFiles([prefix](std::string_view name) {
    // An interrupted write leaves ".NAME.XXXXXX" beside NAME.
    if (name.starts_with('.')) name.remove_prefix(1);
    // For the prefix "ab" this matches "ab", "abc" and the leftover ".abc.XXXXXX"; an empty prefix
    // matches every file.
    return name.starts_with(prefix);
  });
}

Expected<> KeptStore::removeInterruptedWrites() const {
  // Valid names never start with a dot, so kept values are spared. A write still in progress would
  // match, so none may be running.
  return removeFiles([](std::string_view name) { return name.starts_with('.'); });
}

}  // namespace quillbarn
