#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// The opened files a command runs on, each by the argument it stands for ("text", "a", ...).
using FileArguments = std::vector<std::pair<std::string, std::filesystem::path>>;

// Runs the command `name` from the command table with `files` standing for their arguments and
// the others from `argsJson`. Digests and MACs read their file in pieces, in constant memory;
// text operations, the text's figures and the comparison of two texts read them whole, mapped,
// and a text operation's result goes to a temporary file in `scratch`. Any other command, or
// a file standing for an argument the command cannot take as one, is refused with a message.
Expected<FileResult> runCommandOnFiles(std::string_view name, std::string_view argsJson,
                                       const FileArguments& files,
                                       const std::filesystem::path& scratch);

// Writes the whole text result held in `text` to `target`, as writeFileAtomically does.
Expected<> saveFileResult(const OwnedDescriptor& text, const std::filesystem::path& target,
                          mode_t mode);

}  // namespace quillbarn
