#include "tools/generators/lorem/lorem_command.h"

#include "core/cli/options.h"
#include "tools/generators/lorem/lorem.h"

namespace quillbarn {
namespace {

std::string unknownModeMessage(std::string_view name) {
  return "不支持的生成方式: " + std::string(name);
}

}  // namespace

CommandResult loremGenerateCommand(const CommandArgs& args) {
  const std::string name = args.string("mode");
  const std::optional<LoremMode> mode = loremModeNamed(name);
  if (!mode) return failure(unknownModeMessage(name));
  const auto count = static_cast<int>(args.integer("count", 1, 20));
  return textReply(generateLorem(*mode, count, seededUniformDraw()));
}

int loremCli(CliIo& io) {
  constexpr std::int64_t kMaxCount = 100'000;
  LoremMode mode = LoremMode::kParagraphs;
  std::int64_t count = 3;
  const auto args = io.args();
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view word = args[i];
    if (word == "-m" && i + 1 < args.size()) {
      const std::optional<LoremMode> named = loremModeNamed(args[++i]);
      if (!named) return io.fail(unknownModeMessage(args[i]));
      mode = *named;
    } else if (word == "-n" && i + 1 < args.size()) {
      const std::optional<std::int64_t> number = parseOptionNumber(args[++i], 1, kMaxCount);
      if (!number) return io.fail(optionRangeMessage(word, 1, kMaxCount));
      count = *number;
    } else {
      return io.usage();
    }
  }
  io.out().write(generateLorem(mode, static_cast<int>(count), seededUniformDraw()));
  io.out().write("\n");
  return 0;
}

}  // namespace quillbarn
