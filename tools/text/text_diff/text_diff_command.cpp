/*
 * Presents a line comparison in two forms: a JSON reply for the command and plain text for the
 * CLI. Both run diffLines, share the summary line and take each row's notation from one table. The
 * rows are views into the compared texts, which therefore have to stay alive until the output is
 * built.
 */
#include "tools/text/text_diff/text_diff_command.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/json/json.h"
#include "tools/text/text_diff/text_diff.h"

namespace quillbarn {
namespace {

// How a row is written: its kind's name in the reply, its mark before the line in the CLI.
struct RowNotation {
  std::string_view name;
  std::string_view prefix;
};

// The kind's value is the index, so kRemoved, which is 1, gives "removed" and "- ". A new kind
// needs an entry at its own position.
const RowNotation& notationOf(RowKind kind) {
  // In RowKind's order.
  static constexpr std::array<RowNotation, 3> kNotations = {{
      {"same", "  "},
      {"removed", "- "},
      {"added", "+ "},
  }};
  return kNotations[static_cast<std::size_t>(kind)];
}

void addCount(json::Builder& builder, std::string_view key, std::size_t count) {
  builder.key(key);
  // Decimal digits are always a JSON number.
  static_cast<void>(builder.number(std::to_string(count)));
}

// The line above the rows.
std::string summary(const LineDiff& diff) {
  // No added and no removed row means that the texts match to the last byte, since even a final
  // line feed shows up as a row.
  if (diff.added == 0 && diff.removed == 0) return "两段文本相同";
  return "新增 " + std::to_string(diff.added) + " 行，删除 " + std::to_string(diff.removed) + " 行";
}

}  // namespace

CommandResult textDiffCommand(const CommandArgs& args) {
  return textDiffReply(args.string("a"), args.string("b"));
}

CommandResult textDiffReply(std::string_view a, std::string_view b) {
  const LineDiff diff = diffLines(a, b);
  json::Builder builder;
  builder.reserve(a.size() + b.size() + diff.rows.size() * 16, diff.rows.size() * 6 + 16);
  builder.beginObject();
  builder.key("summary");
  builder.string(summary(diff));
  addCount(builder, "added", diff.added);
  addCount(builder, "removed", diff.removed);
  builder.key("rows");
  builder.beginArray();
  for (const DiffRow& row : diff.rows) {
    builder.beginArray();
    builder.string(notationOf(row.kind).name);
    builder.string(row.line);
    builder.end();
  }
  builder.end();
  builder.end();
  return jsonReply(std::move(builder).finish());
}

int diffCli(CliIo& io) {
  if (io.args().size() != 2) return io.usage();
  // The second input is read only once the first has succeeded.
  const std::optional<std::string_view> a = io.readInput(io.args()[0]);
  if (!a) return kCliFailure;
  const std::optional<std::string_view> b = io.readInput(io.args()[1]);
  if (!b) return kCliFailure;
  const LineDiff diff = diffLines(*a, *b);
  std::string chunk = summary(diff) + "\n";
  constexpr std::size_t kChunkSize = 1 << 16;
  for (const DiffRow& row : diff.rows) {
    chunk += notationOf(row.kind).prefix;
    chunk += row.line;
    chunk += '\n';
    // Rows are gathered and written once they reach 65536 bytes, so a chunk exceeds that by less
    // than one row; the write after the loop sends the rest.
    if (chunk.size() >= kChunkSize) {
      io.out().write(chunk);
      chunk.clear();
    }
  }
  io.out().write(chunk);
  return 0;
}

}  // namespace quillbarn
