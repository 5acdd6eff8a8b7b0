/*
 * Turns the counted figures into output, as a JSON array for the command and as plain lines for
 * the CLI. Both walk the same table of labels and member pointers, so labels and order agree
 * between them.
 */
#include "tools/text/text_stats/text_stats_command.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/cli/input.h"
#include "core/json/json.h"
#include "tools/text/text_stats/text_stats.h"

namespace quillbarn {
namespace {

struct Figure {
  std::string_view label;
  std::uint64_t TextStats::*count;
};

// The order here is the output order in both forms; a new figure needs an entry here to be shown.
constexpr std::array kFigures = {
    Figure{"总字符数", &TextStats::characters}, Figure{"不含空格", &TextStats::nonWhitespace},
    Figure{"单词数", &TextStats::words},        Figure{"行数", &TextStats::lines},
    Figure{"中文字数", &TextStats::chinese},    Figure{"数字数", &TextStats::digits},
    Figure{"标点符号", &TextStats::others},
};

}  // namespace

CommandResult textStatsCommand(const CommandArgs& args) {
  return textStatsReply(countTextStats(args.string("text")));
}

CommandResult textStatsReply(const TextStats& stats) {
  json::Builder builder;
  builder.beginArray();
  for (const Figure& figure : kFigures) {
    builder.beginObject();
    builder.key("label");
    builder.string(figure.label);
    builder.key("value");
    // Decimal digits are always a JSON number.
    static_cast<void>(builder.number(std::to_string(stats.*figure.count)));
    builder.end();
  }
  builder.end();
  return jsonReply(std::move(builder).finish());
}

int statsCli(CliIo& io) {
  if (io.args().size() > 1) return io.usage();
  const std::optional<std::string_view> text = readCliInput(io, 0);
  // Only a missing result fails. Empty input still prints every figure, each as 0.
  if (!text) return kCliFailure;
  const TextStats stats = countTextStats(*text);
  std::string lines;
  for (const Figure& figure : kFigures) {
    lines += std::string(figure.label) + ": " + std::to_string(stats.*figure.count) + "\n";
  }
  io.out().write(lines);
  return 0;
}

}  // namespace quillbarn
