#include "tools/generators/uuid/uuid_command.h"

#include "core/cli/input.h"
#include "tools/generators/cli_options.h"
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
    if (Expected<> filled = random.fill(bytes); !filled) return failure(filled.error());
    list.string(formatUuid(bytes, format));
  }
  list.end();
  return jsonReply(std::move(list).finish());
}

int uuidCli(CliIo& io) {
  constexpr std::int64_t kMaxCount = 1'000'000'000;
  std::int64_t count = 1;
  UuidFormat format;
  const CliOption known[] = {
      numberOption("-n", 1, kMaxCount, count),
      switchOption("--upper", format.uppercase, true),
      switchOption("--no-hyphens", format.hyphens, false),
  };
  if (const std::optional<int> refused = readCliOptions(io, known)) return *refused;
  SecureRandom random;
  return cliStatus(io, writeUuids(static_cast<std::uint64_t>(count), format, random, io.out()));
}

}  // namespace quillbarn
