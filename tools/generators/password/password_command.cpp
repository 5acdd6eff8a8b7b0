#include "tools/generators/password/password_command.h"

#include "core/cli/input.h"
#include "core/cli/options.h"
#include "tools/generators/password/password.h"

namespace quillbarn {

CommandResult passwordGenerateCommand(const CommandArgs& args) {
  PasswordOptions options;
  options.length = static_cast<int>(args.integer("length", kMinPasswordLength, kMaxPasswordLength));
  options.upper = args.boolean("upper");
  options.lower = args.boolean("lower");
  options.digits = args.boolean("digits");
  options.symbols = args.boolean("symbols");
  SecureRandom random;
  std::string password;
  if (Expected<> made = generatePassword(options, random, password); !made) {
    return std::unexpected(made.error());
  }
  return textReply(password);
}

int passwordCli(CliIo& io) {
  constexpr std::int64_t kMaxCount = 1'000'000'000;
  PasswordOptions options;
  std::int64_t count = 1;
  const auto args = io.args();
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view word = args[i];
    if (word == "-l" && i + 1 < args.size()) {
      const std::optional<std::int64_t> length =
          parseOptionNumber(args[++i], kMinPasswordLength, kMaxPasswordLength);
      if (!length) {
        return io.fail(optionRangeMessage(word, kMinPasswordLength, kMaxPasswordLength));
      }
      options.length = static_cast<int>(*length);
    } else if (word == "-n" && i + 1 < args.size()) {
      const std::optional<std::int64_t> number = parseOptionNumber(args[++i], 1, kMaxCount);
      if (!number) return io.fail(optionRangeMessage(word, 1, kMaxCount));
      count = *number;
    } else if (word == "--no-upper") {
      options.upper = false;
    } else if (word == "--no-lower") {
      options.lower = false;
    } else if (word == "--no-digits") {
      options.digits = false;
    } else if (word == "--no-symbols") {
      options.symbols = false;
    } else {
      return io.usage();
    }
  }
  SecureRandom random;
  std::string password;
  std::string batch;
  for (std::int64_t i = 0; i < count; ++i) {
    if (const Expected<> made = generatePassword(options, random, password); !made) {
      return cliStatus(io, made);
    }
    batch += password;
    batch += '\n';
    // Written in batches: one write per password would cost more than drawing it.
    if (batch.size() >= 64 * 1024) {
      io.out().write(batch);
      batch.clear();
    }
  }
  io.out().write(batch);
  return 0;
}

}  // namespace quillbarn
