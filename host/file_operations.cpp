/*
 * Runs one command on files instead of on argument strings. runCommandOnFiles lets runCommand
 * supply the arguments, then picks a route inside its callback: the comparison of two texts, a
 * handler from kFileHandlers, or a text operation. Hashes and MACs pull the file through
 * readInPieces, while the other routes map it with MappedFile and decode it with fileText. A text
 * operation writes through ResultFileSink into a scratch file, which saveFileResult can copy to
 * its final place; the other routes return a reply string.
 */
#include "file_operations.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <variant>
#include <vector>

#include "core/command.h"
#include "core/platform/atomic_file.h"
#include "text_file.h"
#include "tools/crypto/hmac/hmac.h"
#include "tools/crypto/secret_input.h"
#include "tools/generators/hash/hash.h"
#include "tools/text/text_diff/text_diff_command.h"
#include "tools/text/text_stats/text_stats_command.h"
#include "tools/tool_table.h"

namespace quillbarn {

// Closes the descriptor held so far before taking the other's, and leaves -1 behind so that only
// one owner closes it. Without the self check, assigning an object to itself would close its
// descriptor and then lose it.
OwnedDescriptor& OwnedDescriptor::operator=(OwnedDescriptor&& other) noexcept {
  if (this != &other) {
    if (descriptor_ >= 0) close(descriptor_);
    descriptor_ = other.descriptor_;
    other.descriptor_ = -1;
  }
  return *this;
}

OwnedDescriptor::~OwnedDescriptor() {
  if (descriptor_ >= 0) close(descriptor_);
}

namespace {

constexpr std::size_t kPiece = std::size_t{1} << 20;
constexpr std::string_view kCannotRead = "无法读取文件";
constexpr std::string_view kScratchFailed = "无法写入临时文件，请检查磁盘空间";
constexpr std::string_view kNotForFiles = "此操作不能直接处理大文件";

Expected<OwnedDescriptor> openForReading(const std::filesystem::path& path) {
  OwnedDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.get() < 0) return failure(std::string(kCannotRead));
  return file;
}

// Reads the whole file in pieces, handing each to `take`.
template <typename Take>
Expected<> readInPieces(const std::filesystem::path& path, Take&& take) {
  Expected<OwnedDescriptor> file = openForReading(path);
  if (!file) return failure(file.error());
  // Only a hint to the kernel to read ahead; its result is ignored because the loop works the same
  // without it.
  posix_fadvise(file->get(), 0, 0, POSIX_FADV_SEQUENTIAL);
  std::vector<char> piece(kPiece);
  for (;;) {
    const ssize_t got = read(file->get(), piece.data(), piece.size());
    // A signal arrived before any data was read; nothing is lost by asking again.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return failure(std::string(kCannotRead));
    if (got == 0) return {};
    // The view points into `piece`, which the next read overwrites, so `take` must use or copy the
    // bytes before it returns. An empty file never gets here and still counts as success.
    take(std::string_view(piece.data(), static_cast<std::size_t>(got)));
  }
}

Expected<FileResult> replied(CommandResult reply) {
  if (!reply) return failure(reply.error());
  return FileResult{std::move(*reply), {}, 0, {}};
}

Expected<FileResult> hashFile(const CommandArgs& args, const std::filesystem::path& path) {
  const std::string name = args.string("algorithm");
  const std::optional<HashAlgorithm> algorithm = hashAlgorithmNamed(name);
  if (!algorithm) return failure(unknownHashAlgorithmMessage(name));
  Digest digest(*algorithm);
  // `digest` takes in the pieces in file order, so the result does not depend on where the reads
  // happen to split the file.
  if (Expected<> read =
          readInPieces(path, [&digest](std::string_view piece) { digest.update(piece); });
      !read) {
    return failure(read.error());
  }
  Expected<std::string> hex = digest.hex();
  if (!hex) return failure(hex.error());
  return replied(textReply(*hex));
}

// The MAC of the file's text, fed in pieces as the CLI feeds a file's.
Expected<FileResult> hmacFile(const CommandArgs& args, const std::filesystem::path& path) {
  const std::string algorithm = args.string("algorithm");
  if (!isOfferedHmacHash(algorithm)) {
    return failure("命令 hmac 的参数 algorithm 必须是 SHA-256、SHA-384 或 SHA-512");
  }
  const SecretString key = secretArgument(args, "key");
  // The callback that supplies the text returns nothing, so a read error is put aside here and
  // looked at after the computation.
  Expected<> read;
  const TextPieces text = [&](const auto& consume) { read = readInPieces(path, consume); };
  StringSink mac;
  const Expected<> computed = computeHmacOfPieces(algorithm, key.view(), text, mac);
  // Checked before `computed`: after a failed read the MAC may have been finished over only the
  // first part of the file, and it must not be returned.
  if (!read) return failure(read.error());
  if (!computed) return failure(computed.error());
  return replied(textReply(mac.text));
}

// A read-only mapping of a whole file.
class MappedFile {
 public:
  static Expected<MappedFile> open(const std::filesystem::path& path) {
    Expected<OwnedDescriptor> file = openForReading(path);
    if (!file) return failure(file.error());
    struct stat status {};
    if (fstat(file->get(), &status) != 0) return failure(std::string(kCannotRead));
    const auto size = static_cast<std::size_t>(status.st_size);
    // mmap refuses a length of zero, so an empty file becomes a null mapping with an empty view,
    // which the destructor skips.
    if (size == 0) return MappedFile(nullptr, 0);
    void* data = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file->get(), 0);
    if (data == MAP_FAILED) return failure(std::string(kCannotRead));
    madvise(data, size, MADV_SEQUENTIAL);
    // `file` is closed on return; the mapping stays valid without its descriptor.
    return MappedFile(data, size);
  }
  MappedFile(MappedFile&& other) noexcept : data_(other.data_), size_(other.size_) {
    // The source's destructor then finds null and does not unmap memory that now belongs to this
    // object.
    other.data_ = nullptr;
  }
  MappedFile& operator=(MappedFile&&) = delete;
  ~MappedFile() {
    if (data_) munmap(data_, size_);
  }

  std::string_view bytes() const { return {static_cast<const char*>(data_), size_}; }

 private:
  MappedFile(void* data, std::size_t size) : data_(data), size_(size) {}
  void* data_;
  std::size_t size_;
};

// The end of the last whole character within the first `limit` bytes of UTF-8 `text`.
std::size_t wholeCharactersWithin(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return text.size();
  // text[end] is the first byte left out; while it is a continuation byte (10xxxxxx) the cut would
  // split a character, so it moves back. With "abcé" (5 bytes, é being C3 A9) and limit 4, text[4]
  // is A9, text[3] is C3, and the result is 3, "abc".
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return end;
}

// Writes a text result to an unnamed temporary file, keeping its beginning for the panel.
class ResultFileSink final : public TextSink {
 public:
  explicit ResultFileSink(OwnedDescriptor file) : file_(std::move(file)) {}

  void write(std::string_view chunk) override {
    size_ += chunk.size();
    // Keeps up to 4 bytes more than the panel gets, so that finish() can tell a longer text from
    // one that fits and can see the byte just after the cut.
    if (preview_.size() < kResultPreviewBytes + 4) {
      preview_.append(chunk.substr(0, kResultPreviewBytes + 4 - preview_.size()));
    }
    buffer_.append(chunk);
    if (buffer_.size() >= kPiece) flush();
  }

  // Call once, after the last write: it flushes what is left in the buffer and moves the file and
  // the preview out of the sink.
  Expected<FileResult> finish() {
    flush();
    if (failed_) return failure(std::string(kScratchFailed));
    const std::size_t shown = wholeCharactersWithin(preview_, kResultPreviewBytes);
    preview_.resize(shown);
    return FileResult{{}, std::move(file_), size_, std::move(preview_)};
  }

 private:
  void flush() {
    std::string_view left = buffer_;
    while (!failed_ && !left.empty()) {
      const ssize_t written = ::write(file_.get(), left.data(), left.size());
      if (written < 0 && errno == EINTR) continue;
      // Zero is treated as a failure too, since retrying without progress could loop forever.
      if (written <= 0) {
        failed_ = true;
        break;
      }
      // write may take only part of the data; the rest goes round again.
      left.remove_prefix(static_cast<std::size_t>(written));
    }
    // Cleared even after a failure, so a long operation on a full disk does not pile its output up
    // in memory.
    buffer_.clear();
  }

  OwnedDescriptor file_;
  std::string buffer_;
  std::string preview_;
  std::uint64_t size_ = 0;
  bool failed_ = false;
};

Expected<OwnedDescriptor> scratchFile(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  OwnedDescriptor file(open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
  if (file.get() >= 0) return file;
  // A file system without unnamed files: a named one, unlinked at once.
  std::string name = (folder / "result-XXXXXX").string();
  // Assigning over the failed -1 closes nothing. mkostemp also fills in the real name, which
  // unlink needs.
  file = OwnedDescriptor(mkostemp(name.data(), O_CLOEXEC));
  if (file.get() < 0) return failure(std::string(kScratchFailed));
  unlink(name.c_str());
  return file;
}

Expected<FileResult> runTextOperationOnFile(TextOperation operation,
                                            const std::filesystem::path& path,
                                            const std::filesystem::path& scratch) {
  Expected<MappedFile> mapped = MappedFile::open(path);
  if (!mapped) return failure(mapped.error());
  // `text` may point into the mapping or into `decoded`, so both are declared ahead of it and live
  // until the operation has finished.
  std::string decoded;
  const Expected<std::string_view> text = fileText(mapped->bytes(), decoded);
  if (!text) return failure(text.error());
  // Made only after the input has been decoded, so an unreadable file leaves no scratch file
  // behind.
  Expected<OwnedDescriptor> file = scratchFile(scratch);
  if (!file) return failure(file.error());
  ResultFileSink sink(std::move(*file));
  if (Expected<> done = applyTextOperation(operation, *text, sink); !done) {
    return failure(done.error());
  }
  // Write errors held back by the sink come out here, even when the operation itself reported
  // success.
  return sink.finish();
}

Expected<FileResult> countFileStats(const CommandArgs&, const std::filesystem::path& path) {
  Expected<MappedFile> mapped = MappedFile::open(path);
  if (!mapped) return failure(mapped.error());
  std::string decoded;
  const Expected<std::string_view> text = fileText(mapped->bytes(), decoded);
  if (!text) return failure(text.error());
  return replied(textStatsReply(countTextStats(*text)));
}

// A handler of a command that takes one file, as its text.
using FileHandler = Expected<FileResult> (*)(const CommandArgs& args,
                                             const std::filesystem::path& path);

// Commands that are not text operations but can read a file for themselves.
constexpr std::pair<std::string_view, FileHandler> kFileHandlers[] = {
    {"hash_text", hashFile},
    {"hmac", hmacFile},
    {"text_stats", countFileStats},
};

// Null means the command has no handler here; the caller then tries it as a text operation.
FileHandler fileHandlerOf(std::string_view name) {
  for (const auto& [command, handler] : kFileHandlers) {
    if (command == name) return handler;
  }
  return nullptr;
}

// The texts of "a" and "b", each from its file or its argument, compared.
Expected<FileResult> compareTexts(const CommandArgs& args, const FileArguments& files) {
  // These arrays sit outside the loop because `texts` only holds views into them, and both sides
  // must still be alive when the comparison runs.
  std::optional<MappedFile> mapped[2];
  std::string decoded[2];
  std::string typed[2];
  std::string_view texts[2];
  for (int side = 0; side < 2; ++side) {
    const std::string name = side == 0 ? "a" : "b";
    const auto file = std::find_if(files.begin(), files.end(),
                                   [&name](const auto& entry) { return entry.first == name; });
    // A side without a file comes from the arguments: with a file only for "b", side 0 uses the
    // argument "a" and side 1 is mapped.
    if (file == files.end()) {
      typed[side] = args.string(name);
      texts[side] = typed[side];
      continue;
    }
    Expected<MappedFile> opened = MappedFile::open(file->second);
    if (!opened) return failure(opened.error());
    mapped[side].emplace(std::move(*opened));
    const Expected<std::string_view> text = fileText(mapped[side]->bytes(), decoded[side]);
    if (!text) return failure(text.error());
    texts[side] = *text;
  }
  return replied(textDiffReply(texts[0], texts[1]));
}

const ToolCommand* findCommand(std::string_view name) {
  const auto commands = toolCommands();
  const auto found =
      std::find_if(commands.begin(), commands.end(),
                   [name](const ToolCommand& command) { return command.name == name; });
  return found == commands.end() ? nullptr : &*found;
}

}  // namespace

Expected<FileResult> runCommandOnFiles(std::string_view name, std::string_view argsJson,
                                       const FileArguments& files,
                                       const std::filesystem::path& scratch) {
  // Carries the file result out of the callback, which can itself return only a CommandResult. It
  // is filled on each path that reaches the "null" below.
  std::optional<Expected<FileResult>> result;
  const bool onlyText = files.size() == 1 && files.front().first == "text";
  const CommandReply checked =
      runCommand(name, argsJson, [&](const CommandArgs& args) -> CommandResult {
        const ToolCommand* command = findCommand(name);
        // Comes before the `onlyText` test, which would refuse files named "a" and "b".
        if (name == "text_diff") {
          result = compareTexts(args, files);
        } else if (!onlyText) {
          return failure(std::string(kNotForFiles));
        } else if (const FileHandler handler = fileHandlerOf(name)) {
          result = handler(args, files.front().second);
        } else if (command && std::holds_alternative<TextOperation>(command->run)) {
          result = runTextOperationOnFile(std::get<TextOperation>(command->run),
                                          files.front().second, scratch);
        } else {
          return failure(std::string(kNotForFiles));
        }
        // Passing the error on makes runCommand's reply fail as well, so `checked` covers failures
        // both before and inside the callback.
        if (!*result) return failure(result->error());
        // A placeholder that marks success; on success the reply's text is not used.
        return "null";
      });
  if (!checked.ok) return failure(checked.text);
  // The first star opens the optional, the second the Expected; both hold a value once `checked`
  // is ok.
  return std::move(**result);
}

Expected<> saveFileResult(const OwnedDescriptor& text, const std::filesystem::path& target,
                          mode_t mode) {
  Expected<AtomicFile> file = AtomicFile::create(target, mode);
  if (!file) return failure(file.error());
  std::vector<char> piece(kPiece);
  for (off_t offset = 0;;) {
    // Writing the result left the file position at its end, where a plain read would find nothing.
    // With explicit offsets and full reads, a 2.5 MiB result is read at 0, 1 MiB and 2 MiB, and
    // the next call returns 0 and ends the loop.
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
