/*
 * Finds the program's folder by reading the /proc/self/exe link and cutting the path at its last
 * slash.
 */
#include "core/platform/program_folder.h"

#include <unistd.h>

#include <climits>
#include <string_view>

namespace quillbarn {

std::string programFolder() {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
  // readlink cuts a long path without an error, so a full buffer may hold only part of it and
  // counts as a failure.
  if (length <= 0 || static_cast<std::size_t>(length) == sizeof path) return ".";
  const std::string_view self(path, static_cast<std::size_t>(length));
  return std::string(self.substr(0, self.rfind('/')));
}

}  // namespace quillbarn
