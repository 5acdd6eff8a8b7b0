#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace quillbarn {

// A plain file name from the name a page suggests: no directories, no leading dots, no
// control characters; "download" when nothing usable is left.
std::string safeDownloadName(std::string_view suggested);

// The first of "name.ext", "name (1).ext", "name (2).ext", ... in `directory` for which `exists`
// is false, so a download never overwrites a file.
std::filesystem::path uniqueDownloadPath(
    const std::filesystem::path& directory, std::string_view fileName,
    const std::function<bool(const std::filesystem::path&)>& exists);

}  // namespace quillbarn
