#pragma once

// What a quillbarn-cli subcommand sees: its arguments, its input and its output. quillbarn-cli
// implements it, so every subcommand reads and writes through the same checks.

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "core/text/text_sink.h"

namespace quillbarn {

// Exit statuses: a failure whose reason has been printed, and a usage error.
inline constexpr int kCliFailure = 1;
inline constexpr int kCliUsageError = 2;

class CliIo {
 public:
  virtual ~CliIo() = default;
  // The words after the subcommand's name.
  virtual std::span<const std::string_view> args() const = 0;
  // The whole content of the file at `path`, or of standard input for "-"; valid until the
  // subcommand returns. nullopt once the reason has been printed.
  virtual std::optional<std::string_view> readInput(std::string_view path) = 0;
  // Hands the content of the same source to `consume` in chunks as it is read, for subcommands
  // that need not hold it whole (a digest of a file of any size). false once the reason has been
  // printed.
  virtual bool readInChunks(std::string_view path,
                            const std::function<void(std::string_view)>& consume) = 0;
  // Standard output. Text is written as UTF-8 (a lone surrogate becomes U+FFFD).
  virtual TextSink& out() = 0;
  // Writes `bytes` to standard output exactly as they are, for binary output.
  virtual void writeBytes(std::string_view bytes) = 0;
  // Writes `bytes` to the file at `path`; false once the reason has been printed.
  virtual bool writeFile(std::string_view path, std::string_view bytes) = 0;
  // Prints `message` on standard error; returns kCliFailure.
  virtual int fail(std::string_view message) = 0;
  // Prints the usage lines; returns kCliUsageError.
  virtual int usage() = 0;
};

// A subcommand that is not one text in, one text out: `quillbarn-cli NAME ARGS...`.
struct CliCommand {
  std::string_view name;
  std::string_view synopsis;  // what follows the name in the usage line
  int (*run)(CliIo& io);      // returns the exit status
};

}  // namespace quillbarn
