#pragma once

// Files the user chose, opened here and handed to a worker process, which reads them but cannot
// open any: the window never parses what they hold.

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/failure.h"
#include "worker/owned_descriptor.h"
#include "worker/worker_pool.h"

namespace quillbarn {

// Files above this many bytes are not put into a field: the tool runs on the file in a worker.
inline constexpr std::size_t kLargeFileBytes = std::size_t{16} << 20;

// What a command made of files. A text result is kept whole in an unnamed temporary file, with
// its beginning for the panel; any other result is the command's JSON reply.
struct FileResult {
  std::string reply;
  OwnedDescriptor text;
  std::uint64_t size = 0;
  std::string preview;  // UTF-8, cut at the end of a character
};

// The chosen files a command runs on, each by the argument it stands for ("text", "a", ...).
using FileArguments = std::vector<std::pair<std::string, std::filesystem::path>>;

// Runs the command `name` in a worker on `files`, opened here for reading, standing for their
// arguments and the others from `argsJson`; a text result goes to a temporary file in `scratch`.
// The page may cancel it as its call `call`. Never on the main thread.
Expected<FileResult> runCommandOnFiles(std::string_view name, std::string_view argsJson,
                                       const FileArguments& files,
                                       const std::filesystem::path& scratch,
                                       std::string_view call = {});

// The text of the file at `path`, decoded in a worker: in the reply's bytes, or its message.
// Never on the main thread.
WorkerReply readTextFileInWorker(const std::filesystem::path& path);

// Writes the whole text result held in `text` to `target`, as writeFileAtomically does.
Expected<> saveFileResult(const OwnedDescriptor& text, const std::filesystem::path& target,
                          mode_t mode);

}  // namespace quillbarn
