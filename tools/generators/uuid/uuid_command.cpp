#include "tools/generators/uuid/uuid_command.h"

#include "core/cli/input.h"
#include "core/cli/options.h"
#include "tools/generators/uuid/uuid.h"

namespace quillbarn {

CommandResult uuidGenerateCommand(const CommandArgs& args) {
  const std::int64_t count = args.integer("count", 1, 20);
  const UuidFormat format{args.boolean("uppercase"), args.boolean("hyphens")};
  SecureRandom random;
  json::Builder list;
  list.beginArray();
  for (std::int64_t i = 0; i < count; ++i) {
    std::array<unsigned char, 16> bytes;
    if (Expected<> filled = random.fill(bytes); !filled) return std::unexpected(filled.error());
    list.string(formatUuid(bytes, format));
  }
  list.end();
  return jsonReply(std::move(list).finish());
}

int uuidCli(CliIo& io) {
  constexpr std::int64_t kMaxCount = 1'000'000'000;
  std::int64_t count = 1;
  UuidFormat format;
  const auto args = io.args();
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view word = args[i];
    if (word == "-n" && i + 1 < args.size()) {
      const std::optional<std::int64_t> number = parseOptionNumber(args[++i], 1, kMaxCount);
      if (!number) return io.fail(optionRangeMessage(word, 1, kMaxCount));
      count = *number;
    } else if (word == "--upper") {
      format.uppercase = true;
    } else if (word == "--no-hyphens") {
      format.hyphens = false;
    } else {
      return io.usage();
    }
  }
  SecureRandom random;
  return cliStatus(io, writeUuids(static_cast<std::uint64_t>(count), format, random, io.out()));
}

}  // namespace quillbarn
