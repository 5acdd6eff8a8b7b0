/*
 * Opens the chosen files in the calling process and passes their descriptors, not their paths, to
 * a worker. runCommandOnFiles sends the inputs together with a scratch file, then turns the
 * worker's answer into either a reply or a text held in that scratch file, which saveFileResult
 * can later copy to a target. readTextFileInWorker takes the same route with one file and no
 * scratch file.
 */
#include "file_handover.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/platform/atomic_file.h"
#include "worker/file_operations.h"

namespace quillbarn {

namespace {

constexpr std::size_t kPiece = std::size_t{1} << 20;

OwnedDescriptor openForReading(const std::filesystem::path& path) {
  return OwnedDescriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC));
}

// An unnamed file for a text result; none when the folder takes no file, which the worker
// reports if the command needed it.
OwnedDescriptor scratchFile(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  OwnedDescriptor file(open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
  if (file.get() >= 0) return file;
  // A file system without unnamed files: a named one, unlinked at once.
  std::string name = (folder / "result-XXXXXX").string();
  file = OwnedDescriptor(mkostemp(name.data(), O_CLOEXEC));
  // mkostemp has filled in the X's in `name` itself, so this removes the file just made; its
  // contents last while a descriptor is open.
  if (file.get() >= 0) unlink(name.c_str());
  return file;
}

}  // namespace

Expected<FileResult> runCommandOnFiles(std::string_view name, std::string_view argsJson,
                                       const FileArguments& files,
                                       const std::filesystem::path& scratch,
                                       std::string_view call) {
  // Two texts to compare, and the file for the result.
  if (files.size() + 1 > kMaxHandedFiles) return failure(std::string(kNotForFiles));
  // Owns the descriptors whose plain numbers `handed` borrows, so it must outlive the runInWorker
  // call.
  std::vector<OwnedDescriptor> opened;
  std::vector<int> handed;
  std::string names;
  for (const auto& [argument, path] : files) {
    opened.push_back(openForReading(path));
    if (opened.back().get() < 0) return failure(std::string(kCannotRead));
    handed.push_back(opened.back().get());
    // Names and descriptors match by position: files for "a" and "b" give "a\nb" and two
    // descriptors in that order.
    names += (names.empty() ? "" : "\n") + argument;
  }
  OwnedDescriptor text = scratchFile(scratch);
  // Goes last, so the inputs keep their positions: two files make two names but three descriptors.
  if (text.get() >= 0) handed.push_back(text.get());
  const std::string_view input[] = {names};
  const WorkerReply reply = runInWorker({kFileRequest, name, argsJson, input, call, handed});
  if (!reply.ok) return failure(std::string(reply.text()));
  // A non-empty text is the whole result. An empty one means the output is in the scratch file; if
  // none could be made, fstat fails on -1 and that is reported.
  if (!reply.text().empty()) return FileResult{std::string(reply.text()), {}, 0, {}};
  struct stat status {};
  if (fstat(text.get(), &status) != 0) return failure(std::string(kScratchFailed));
  return FileResult{
      {}, std::move(text), static_cast<std::uint64_t>(status.st_size), std::string(reply.bytes())};
}

WorkerReply readTextFileInWorker(const std::filesystem::path& path) {
  const OwnedDescriptor file = openForReading(path);
  if (file.get() < 0) return failedWorkerReply(kCannotRead);
  const int handed[] = {file.get()};
  return runInWorker({kTextFileRequest, {}, {}, {}, {}, handed});
}

Expected<> saveFileResult(const OwnedDescriptor& text, const std::filesystem::path& target,
                          mode_t mode) {
  Expected<AtomicFile> file = AtomicFile::create(target, mode);
  if (!file) return failure(file.error());
  std::vector<char> piece(kPiece);
  for (off_t offset = 0;;) {
    // Reads at an explicit offset, so wherever earlier writes left the file position does not
    // matter and the result can be saved again.
    const ssize_t got = pread(text.get(), piece.data(), piece.size(), offset);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return failure(std::string(kScratchFailed));
    if (got == 0) break;
    if (Expected<> written = file->write({piece.data(), static_cast<std::size_t>(got)}); !written) {
      return written;
    }
    offset += got;
  }
  return file->commit();
}

}  // namespace quillbarn
