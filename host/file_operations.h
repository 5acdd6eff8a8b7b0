#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/failure.h"

namespace quillbarn {

// An open file descriptor, closed with its owner.
class OwnedDescriptor {
 public:
  OwnedDescriptor() = default;
  explicit OwnedDescriptor(int descriptor) : descriptor_(descriptor) {}
  OwnedDescriptor(OwnedDescriptor&& other) noexcept : descriptor_(other.descriptor_) {
    other.descriptor_ = -1;
  }
  OwnedDescriptor& operator=(OwnedDescriptor&& other) noexcept;
  ~OwnedDescriptor();

  int get() const { return descriptor_; }

 private:
  int descriptor_ = -1;
};

// What a command made of a file. A text result is kept whole in an unnamed temporary file, with
// its beginning in memory for the panel; any other result is the command's JSON reply.
struct FileResult {
  std::string reply;
  OwnedDescriptor text;
  std::uint64_t size = 0;
  std::string preview;  // UTF-8, cut at the end of a character
};

// How much of a text result the panel is given.
inline constexpr std::size_t kResultPreviewBytes = std::size_t{1} << 20;

// Runs the command `name` from the command table with the file at `path` as its `text` and the
// other arguments from `argsJson`. Digests and MACs read the file in pieces, in constant memory;
// text operations and the text's figures read it whole, mapped, and a text result goes to a
// temporary file in `scratch`.
// Any other command is refused with a message.
Expected<FileResult> runCommandOnFile(std::string_view name, std::string_view argsJson,
                                      const std::filesystem::path& path,
                                      const std::filesystem::path& scratch);

// Writes the whole text result held in `text` to `target`, as writeFileAtomically does.
Expected<> saveFileResult(const OwnedDescriptor& text, const std::filesystem::path& target,
                          mode_t mode);

}  // namespace quillbarn
