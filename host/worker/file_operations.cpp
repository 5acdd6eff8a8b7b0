/*
 * Runs one command on files that are already open and turns its outcome into a JSON reply or a
 * text result with a preview. runCommandOnOpenFiles lets runCommand deal with the arguments, then
 * picks a route by name: the comparison, a handler from the small table, or a text operation.
 * Digests and MACs pull the file through readInPieces, while the other routes map it and get their
 * text from fileText. Descriptors are borrowed throughout: nothing here closes them.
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
#include "core/progress.h"
#include "text_file.h"
#include "tools/crypto/hmac/hmac.h"
#include "tools/crypto/secret_input.h"
#include "tools/generators/hash/hash.h"
#include "tools/text/text_diff/text_diff_command.h"
#include "tools/text/text_stats/text_stats_command.h"
#include "tools/tool_table.h"

namespace quillbarn {

namespace {

// Both the size of one read and the amount of output gathered before a write: 1 MiB.
constexpr std::size_t kPiece = std::size_t{1} << 20;

// Reads the whole file in pieces, handing each to `take`, and tells how far it has got.
template <typename Take>
Expected<> readInPieces(int file, Take&& take) {
  // The size serves the progress report alone. If it cannot be had it is 0, and reading still goes
  // on to the end, which an empty read marks.
  struct stat status {};
  const std::uint64_t size =
      fstat(file, &status) == 0 ? static_cast<std::uint64_t>(status.st_size) : 0;
  posix_fadvise(file, 0, 0, POSIX_FADV_SEQUENTIAL);
  std::vector<char> piece(kPiece);
  for (std::uint64_t done = 0;;) {
    // Reading at an explicit offset starts at the file's beginning wherever the descriptor's own
    // position stands, and leaves that position alone.
    const ssize_t got = pread(file, piece.data(), piece.size(), static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return failure(std::string(kCannotRead));
    if (got == 0) return {};
    // The view holds only during this call, as the next read overwrites the same buffer.
    take(std::string_view(piece.data(), static_cast<std::size_t>(got)));
    done += static_cast<std::uint64_t>(got);
    reportProgress(done, size);
  }
}

Expected<FileOperationResult> replied(CommandResult reply) {
  if (!reply) return failure(reply.error());
  return FileOperationResult{std::move(*reply), {}};
}

Expected<FileOperationResult> hashFile(const CommandArgs& args, int file) {
  const std::string name = args.string("algorithm");
  const std::optional<HashAlgorithm> algorithm = hashAlgorithmNamed(name);
  if (!algorithm) return failure(unknownHashAlgorithmMessage(name));
  Digest digest(*algorithm);
  if (Expected<> read =
          readInPieces(file, [&digest](std::string_view piece) { digest.update(piece); });
      !read) {
    return failure(read.error());
  }
  Expected<std::string> hex = digest.hex();
  if (!hex) return failure(hex.error());
  return replied(textReply(*hex));
}

// The MAC of the file's text, fed in pieces as the CLI feeds a file's.
Expected<FileOperationResult> hmacFile(const CommandArgs& args, int file) {
  const std::string algorithm = args.string("algorithm");
  if (!isOfferedHmacHash(algorithm)) {
    return failure("命令 hmac 的参数 algorithm 必须是 SHA-256、SHA-384 或 SHA-512");
  }
  const SecretString key = secretArgument(args, "key");
  Expected<> read;
  // The callback returns nothing to computeHmacOfPieces, so the outcome of reading is carried out
  // through `read`.
  const TextPieces text = [&](const auto& consume) { read = readInPieces(file, consume); };
  StringSink mac;
  const Expected<> computed = computeHmacOfPieces(algorithm, key.view(), text, mac);
  // Looked at before the MAC: after a failed read the MAC would cover only the part of the file
  // that was read.
  if (!read) return failure(read.error());
  if (!computed) return failure(computed.error());
  return replied(textReply(mac.text));
}

// A read-only mapping of a whole file.
class MappedFile {
 public:
  static Expected<MappedFile> of(int file) {
    struct stat status {};
    if (fstat(file, &status) != 0) return failure(std::string(kCannotRead));
    const auto size = static_cast<std::size_t>(status.st_size);
    // mmap refuses a length of zero, so an empty file becomes a null mapping whose bytes() is an
    // empty view.
    if (size == 0) return MappedFile(nullptr, 0);
    void* data = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
    if (data == MAP_FAILED) return failure(std::string(kCannotRead));
    madvise(data, size, MADV_SEQUENTIAL);
    return MappedFile(data, size);
  }
  // The source is left with null, so its destructor skips munmap and the pages are unmapped once,
  // by the new owner.
  MappedFile(MappedFile&& other) noexcept : data_(other.data_), size_(other.size_) {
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
  // text[end] is the first byte left out. While it is a continuation byte the cut would split a
  // character, so the end moves back to that character's first byte. With "abc€" and a limit of 4,
  // text[4] is 0x82, the second byte of "€", so the result is 3 and "abc" remains.
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return end;
}

// Writes a text result to an unnamed temporary file, keeping its beginning for the panel.
class ResultFileSink final : public TextSink {
 public:
  explicit ResultFileSink(int file) : file_(file) {}

  void write(std::string_view chunk) override {
    // Keeps up to four bytes more than are shown, so that finish() can see the byte after the
    // limit and tell whether the cut falls inside a character.
    if (preview_.size() < kResultPreviewBytes + 4) {
      preview_.append(chunk.substr(0, kResultPreviewBytes + 4 - preview_.size()));
    }
    buffer_.append(chunk);
    // Small chunks are gathered to save system calls; what stays below the threshold waits for
    // finish().
    if (buffer_.size() >= kPiece) flush();
  }

  // Must be called once after the last write: the destructor does not flush, and a failed write is
  // reported only here.
  Expected<FileOperationResult> finish() {
    flush();
    if (failed_) return failure(std::string(kScratchFailed));
    const std::size_t shown = wholeCharactersWithin(preview_, kResultPreviewBytes);
    preview_.resize(shown);
    return FileOperationResult{{}, std::move(preview_)};
  }

 private:
  // Writes until the buffer is used up, since one call may take only part of it. After a failure
  // the buffer is still emptied, so later chunks are dropped and do not pile up in memory.
  void flush() {
    std::string_view left = buffer_;
    while (!failed_ && !left.empty()) {
      const ssize_t written = ::write(file_, left.data(), left.size());
      if (written < 0 && errno == EINTR) continue;
      // Zero bytes written counts as failure too, or the loop could go round forever.
      if (written <= 0) {
        failed_ = true;
        break;
      }
      left.remove_prefix(static_cast<std::size_t>(written));
    }
    buffer_.clear();
  }

  int file_;
  std::string buffer_;
  std::string preview_;
  bool failed_ = false;
};

Expected<FileOperationResult> runTextOperationOnFile(TextOperation operation, int file,
                                                     int resultFile) {
  Expected<MappedFile> mapped = MappedFile::of(file);
  if (!mapped) return failure(mapped.error());
  // Declared outside the call, like the mapping, because the text is a view that must stay valid
  // until the operation has run.
  std::string decoded;
  const Expected<std::string_view> text = fileText(mapped->bytes(), decoded);
  if (!text) return failure(text.error());
  // The host could not make the file for the result.
  if (resultFile < 0) return failure(std::string(kScratchFailed));
  ResultFileSink sink(resultFile);
  if (Expected<> done = applyTextOperation(operation, *text, sink); !done) {
    return failure(done.error());
  }
  return sink.finish();
}

Expected<FileOperationResult> countFileStats(const CommandArgs&, int file) {
  Expected<MappedFile> mapped = MappedFile::of(file);
  if (!mapped) return failure(mapped.error());
  std::string decoded;
  const Expected<std::string_view> text = fileText(mapped->bytes(), decoded);
  if (!text) return failure(text.error());
  return replied(textStatsReply(countTextStats(*text)));
}

// A handler of a command that takes one file, as its text.
using FileHandler = Expected<FileOperationResult> (*)(const CommandArgs& args, int file);

// Commands that are not text operations but can read a file for themselves.
constexpr std::pair<std::string_view, FileHandler> kFileHandlers[] = {
    {"hash_text", hashFile},
    {"hmac", hmacFile},
    {"text_stats", countFileStats},
};

// Null for a name not in the table, which sends the caller on to the text operations.
FileHandler fileHandlerOf(std::string_view name) {
  for (const auto& [command, handler] : kFileHandlers) {
    if (command == name) return handler;
  }
  return nullptr;
}

// The texts of "a" and "b", each from its file or its argument, compared.
Expected<FileOperationResult> compareTexts(const CommandArgs& args,
                                           const OpenFileArguments& files) {
  // These outlive the loop because `texts` holds views into them, which are read only once both
  // sides are ready.
  std::optional<MappedFile> mapped[2];
  std::string decoded[2];
  std::string typed[2];
  std::string_view texts[2];
  for (int side = 0; side < 2; ++side) {
    const std::string name = side == 0 ? "a" : "b";
    const auto file = std::find_if(files.begin(), files.end(),
                                   [&name](const auto& entry) { return entry.first == name; });
    // Each side is settled by itself, so a file can be compared with typed text.
    if (file == files.end()) {
      typed[side] = args.string(name);
      texts[side] = typed[side];
      continue;
    }
    Expected<MappedFile> opened = MappedFile::of(file->second);
    if (!opened) return failure(opened.error());
    // Built in place, as a MappedFile can be moved into a new object but not assigned.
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

Expected<FileOperationResult> runCommandOnOpenFiles(std::string_view name,
                                                    std::string_view argsJson,
                                                    const OpenFileArguments& files,
                                                    int resultFile) {
  // The lambda can hand runCommand only a CommandResult, so the real result leaves through this
  // variable. It stays empty when the lambda refuses the files or is not run.
  std::optional<Expected<FileOperationResult>> result;
  const bool onlyText = files.size() == 1 && files.front().first == "text";
  const CommandReply checked =
      runCommand(name, argsJson, [&](const CommandArgs& args) -> CommandResult {
        const ToolCommand* command = findCommand(name);
        // Comes before the `onlyText` check because its files stand for "a" and "b", not "text".
        if (name == "text_diff") {
          result = compareTexts(args, files);
        } else if (!onlyText) {
          return failure(std::string(kNotForFiles));
        } else if (const FileHandler handler = fileHandlerOf(name)) {
          result = handler(args, files.front().second);
        } else if (command && std::holds_alternative<TextOperation>(command->run)) {
          result = runTextOperationOnFile(std::get<TextOperation>(command->run),
                                          files.front().second, resultFile);
        } else {
          return failure(std::string(kNotForFiles));
        }
        // Errors go back through runCommand, so that they come out as `checked.text` just as its
        // own refusals do. On success "null" is a mere placeholder that nobody reads.
        if (!*result) return failure(result->error());
        return "null";
      });
  if (!checked.ok) return failure(checked.text);
  // Both dereferences rest on the lambda having run: it returns "null" only after setting a
  // successful `result`.
  return std::move(**result);
}

// Returns a string of its own, since the mapping ends with this call.
Expected<std::string> readTextFile(int fd) {
  Expected<MappedFile> mapped = MappedFile::of(fd);
  if (!mapped) return failure(mapped.error());
  return decodeTextFile(mapped->bytes());
}

}  // namespace quillbarn
