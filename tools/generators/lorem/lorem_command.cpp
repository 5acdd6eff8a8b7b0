/*
 * Produces placeholder text for a command with named arguments and for the command line. Both
 * resolve the mode through modeNamed, so an unknown name gets the same message, and both draw from
 * a newly seeded generator.
 */
#include "tools/generators/lorem/lorem_command.h"

#include "tools/generators/cli_options.h"
#include "tools/generators/lorem/lorem.h"

namespace quillbarn {
namespace {

Expected<LoremMode> modeNamed(std::string_view name) {
  const std::optional<LoremMode> mode = loremModeNamed(name);
  if (!mode) return failure("不支持的生成方式: " + std::string(name));
  return *mode;
}

}  // namespace

CommandResult loremGenerateCommand(const CommandArgs& args) {
  const Expected<LoremMode> mode = modeNamed(args.string("mode"));
  if (!mode) return failure(mode.error());
  // The upper limit here is 20, far below the 100,000 of the command line.
  const auto count = static_cast<int>(args.integer("count", 1, 20));
  return textReply(generateLorem(*mode, count, seededUniformDraw()));
}

int loremCli(CliIo& io) {
  constexpr std::int64_t kMaxCount = 100'000;
  LoremMode mode = LoremMode::kParagraphs;
  std::int64_t count = 3;
  // The entries write into `mode` and `count` by reference; an option that is not given leaves the
  // default set above.
  const CliOption known[] = {
      {"-m", true,
       [&mode](std::string_view name) -> Expected<> {
         const Expected<LoremMode> named = modeNamed(name);
         if (!named) return failure(named.error());
         mode = *named;
         return {};
       }},
      numberOption("-n", 1, kMaxCount, count),
  };
  if (const std::optional<int> refused = readCliOptions(io, known)) return *refused;
  io.out().write(generateLorem(mode, static_cast<int>(count), seededUniformDraw()));
  io.out().write("\n");
  return 0;
}

}  // namespace quillbarn
