/*
 * Answers a status code lookup in two forms: a JSON object for the command, and four lines of
 * plain text for the command line. Both hand the text they receive straight to lookUpHttpStatus,
 * so they accept the same input.
 */
#include "tools/testers/http_status/http_status_command.h"

#include <string>

#include "core/cli/input.h"
#include "core/json/json.h"
#include "tools/testers/http_status/http_status.h"

namespace quillbarn {
namespace {

// A registered code gives its reference alone; an unofficial one gets the label in front, since
// the plain text has no separate field for the flag.
std::string referenceLine(const HttpStatus& status) {
  return (status.unofficial ? "非官方 · " : "") + std::string(status.reference);
}

}  // namespace

CommandResult httpStatusCommand(const CommandArgs& args) {
  const Expected<HttpStatus> status = lookUpHttpStatus(args.string("code"));
  if (!status) return failure(status.error());
  json::Builder builder;
  builder.beginObject();
  builder.key("code");
  static_cast<void>(builder.number(std::to_string(status->code)));  // always a JSON number
  builder.key("phrase");
  builder.string(status->phrase);
  builder.key("name");
  builder.string(status->name);
  builder.key("description");
  builder.string(status->description);
  builder.key("reference");
  builder.string(status->reference);
  builder.key("unofficial");
  builder.boolean(status->unofficial);
  builder.end();
  return jsonReply(std::move(builder).finish());
}

int httpStatusCli(CliIo& io) {
  if (io.args().size() != 1) return io.usage();
  const Expected<HttpStatus> status = lookUpHttpStatus(io.args()[0]);
  if (status) {
    io.out().write(std::to_string(status->code) + " " + std::string(status->phrase) + "\n" +
                   std::string(status->name) + "\n" + std::string(status->description) + "\n" +
                   referenceLine(*status) + "\n");
  }
  // Reached with or without an entry, so the same result that chose the output also decides the
  // returned status.
  return cliStatus(io, status);
}

}  // namespace quillbarn
