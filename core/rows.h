#pragma once

// A result of labelled lines, as the figure tools give it: a command replies with
// {"rows": [{"label", "value"}, …]}, a subcommand prints a row a line.

#include <string>
#include <vector>

#include "core/cli/cli_io.h"
#include "core/command.h"
#include "core/json/json.h"

namespace quillbarn {

// One line of a result: a label such as "HEX:" and its value. A result of a single line has an
// empty label.
struct Row {
  std::string label;
  std::string value;
};

// Adds the key "rows" with `rows` to the object being built.
void addRows(json::Builder& builder, const std::vector<Row>& rows);

// {"rows": […]}, or the message.
CommandResult rowsReply(const Expected<std::vector<Row>>& rows);

// Prints the rows, a label and its value a line, or the message. Returns the exit status.
int printRows(CliIo& io, const Expected<std::vector<Row>>& rows);

}  // namespace quillbarn
