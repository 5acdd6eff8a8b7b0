/*
 * Makes passwords for a command with named arguments and for the command line. Both fill a
 * PasswordOptions and let generatePassword draw from a SecureRandom. The command reads every class
 * from its arguments, while the command line starts with all of them on and its switches turn them
 * off.
 */
#include "tools/generators/password/password_command.h"

#include "core/cli/input.h"
#include "tools/generators/cli_options.h"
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
    return failure(made.error());
  }
  return textReply(password);
}

int passwordCli(CliIo& io) {
  constexpr std::int64_t kMaxCount = 1'000'000'000;
  PasswordOptions options;
  std::int64_t count = 1;
  // numberOption stores a 64-bit number, so the length is read into this copy and goes back into
  // `options` once its range, 4 to 64, has been checked.
  std::int64_t length = options.length;
  const CliOption known[] = {
      numberOption("-l", kMinPasswordLength, kMaxPasswordLength, length),
      numberOption("-n", 1, kMaxCount, count),
      switchOption("--no-upper", options.upper, false),
      switchOption("--no-lower", options.lower, false),
      switchOption("--no-digits", options.digits, false),
      switchOption("--no-symbols", options.symbols, false),
  };
  if (const std::optional<int> refused = readCliOptions(io, known)) return *refused;
  options.length = static_cast<int>(length);
  SecureRandom random;
  std::string password;
  std::string batch;
  for (std::int64_t i = 0; i < count; ++i) {
    // With every class switched off this fails in the first round, before any output. `password`
    // can be reused, as generatePassword clears it.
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
  // Writes what the last full batch left over. At 16 characters and a line feed, 17 bytes each, a
  // batch goes out after 3,856 passwords.
  io.out().write(batch);
  return 0;
}

}  // namespace quillbarn
