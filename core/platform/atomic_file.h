#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string_view>

#include "core/failure.h"

namespace quillbarn {

// A file written so that readers see the old contents or the new, never a part of them: the
// bytes go to a temporary file in the same folder, are flushed to the disk, and only then is
// the temporary file renamed over the target. When anything fails (a full disk, a refused
// folder), the target is left as it was and the temporary file is removed.
class AtomicFile {
 public:
  // Starts writing `target`. A new file gets `mode` (less the umask); a file written over keeps
  // its own mode, never widened beyond `mode`.
  static Expected<AtomicFile> create(const std::filesystem::path& target, mode_t mode = 0644);

  AtomicFile(AtomicFile&& other) noexcept;
  AtomicFile& operator=(AtomicFile&&) = delete;
  ~AtomicFile();

  Expected<> write(std::string_view bytes);
  // Puts the written bytes in place of the target; after this the object holds nothing.
  Expected<> commit();

 private:
  AtomicFile(std::filesystem::path target, std::filesystem::path temporary, int descriptor);
  Unexpected failed(int error);
  void discard();

  std::filesystem::path target_;
  std::filesystem::path temporary_;
  int descriptor_;
};

// Writes `bytes` as the whole of `target`, by way of an AtomicFile.
Expected<> writeFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                               mode_t mode = 0644);

}  // namespace quillbarn
