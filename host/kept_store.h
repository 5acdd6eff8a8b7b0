#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/failure.h"

namespace quillbarn {

// What the page keeps between runs (its settings, each tool's fields and last result): one file
// per name in a folder of the user's data, each written whole by way of an AtomicFile, so a crash
// at any moment leaves the old contents or the new. Names are the page's own and plain: ASCII
// letters, digits, '%', '.', '_' and '-', not starting with '.', so that none can leave the folder
// or stand for one of the hidden temporary files a write makes.
class KeptStore {
 public:
  explicit KeptStore(std::filesystem::path folder);

  static bool isValidName(std::string_view name);

  // The contents kept under `name`, or nothing when none are.
  Expected<std::optional<std::string>> read(std::string_view name) const;
  Expected<> write(std::string_view name, std::string_view bytes) const;
  // Writes the parts one after another as the contents.
  Expected<> write(std::string_view name, std::span<const std::string_view> parts) const;
  Expected<> remove(std::string_view name) const;
  // Removes every name that starts with `prefix`, and what an interrupted write of one left.
  Expected<> removeAll(std::string_view prefix) const;
  // Removes what writes interrupted by the end of the process left; only while none is under way.
  Expected<> removeInterruptedWrites() const;

 private:
  Expected<> removeFiles(const std::function<bool(std::string_view)>& chosen) const;

  std::filesystem::path folder_;
};

}  // namespace quillbarn
