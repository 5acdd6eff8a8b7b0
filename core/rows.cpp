/*
 * Turns a list of rows, or the failure that came in its place, into a JSON reply or printed lines.
 */
#include "core/rows.h"

#include <utility>

#include "core/cli/input.h"

namespace quillbarn {

void addRows(json::Builder& builder, const std::vector<Row>& rows) {
  // The caller must have an object open; the two kinds of end() here close each row and the array,
  // and leave that object open.
  builder.key("rows");
  builder.beginArray();
  for (const Row& row : rows) {
    builder.beginObject();
    builder.key("label");
    builder.string(row.label);
    builder.key("value");
    builder.string(row.value);
    builder.end();
  }
  builder.end();
}

CommandResult rowsReply(const Expected<std::vector<Row>>& rows) {
  if (!rows) return failure(rows.error());
  json::Builder builder;
  builder.beginObject();
  addRows(builder, *rows);
  builder.end();
  return jsonReply(std::move(builder).finish());
}

int printRows(CliIo& io, const Expected<std::vector<Row>>& rows) {
  if (!rows) return cliStatus(io, rows);
  for (const Row& row : *rows) {
    // An empty label is left out together with its space, so a result of a single line prints as
    // the bare value.
    if (!row.label.empty()) {
      io.out().write(row.label);
      io.out().write(" ");
    }
    io.out().write(row.value);
    io.out().write("\n");
  }
  return 0;
}

}  // namespace quillbarn
