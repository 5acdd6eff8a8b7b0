/*
 * Turns a suggested name into a single path component, then numbers it until the caller's check
 * reports a free path.
 */
#include "download_name.h"

namespace quillbarn {

std::string safeDownloadName(std::string_view suggested) {
  const size_t slash = suggested.find_last_of("/\\");
  std::string_view base = slash == std::string_view::npos ? suggested : suggested.substr(slash + 1);
  while (!base.empty() && (base.front() == '.' || base.front() == ' ')) base.remove_prefix(1);
  std::string name;
  // Bytes are compared unsigned, so those of 0x80 and above, as in UTF-8 names, are kept.
  for (unsigned char c : base) {
    if (c >= 0x20 && c != 0x7f) name += static_cast<char>(c);
  }
  return name.empty() ? "download" : name;
}

std::filesystem::path uniqueDownloadPath(
    const std::filesystem::path& directory, std::string_view fileName,
    const std::function<bool(const std::filesystem::path&)>& exists) {
  const std::string name(fileName);
  const size_t dot = name.find_last_of('.');
  // A dot in first place starts no extension: ".notes" becomes ".notes (1)", while "a.tar.gz"
  // splits at its last dot and becomes "a.tar (1).gz".
  const bool hasExtension = dot != std::string::npos && dot != 0;
  const std::string stem = hasExtension ? name.substr(0, dot) : name;
  const std::string extension = hasExtension ? name.substr(dot) : "";
  std::filesystem::path candidate = directory / name;
  for (int number = 1; exists(candidate); ++number) {
    candidate = directory / (stem + " (" + std::to_string(number) + ")" + extension);
  }
  return candidate;
}

}  // namespace quillbarn
