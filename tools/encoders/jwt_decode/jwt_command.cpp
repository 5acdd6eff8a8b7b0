/*
 * Puts decodeJwt behind two front ends, a command that replies with JSON and a command line that
 * prints text. Both branch on the variant it returns: a string is the error message and ends the
 * call, otherwise the DecodedJwt is taken out by reference.
 */
#include "tools/encoders/jwt_decode/jwt_command.h"

#include <variant>

#include "core/json/json.h"
#include "tools/encoders/jwt_decode/jwt_decode.h"

namespace quillbarn {

CommandResult jwtDecodeCommand(const CommandArgs& args) {
  const std::variant<DecodedJwt, std::string> result = decodeJwt(args.string("text"));
  if (const auto* message = std::get_if<std::string>(&result)) return failure(*message);
  const DecodedJwt& token = std::get<DecodedJwt>(result);
  json::Builder reply;
  reply.beginObject();
  reply.key("header");
  reply.string(token.header);
  reply.key("payload");
  reply.string(token.payload);
  reply.end();
  return jsonReply(std::move(reply).finish());
}

int jwtCli(CliIo& io) {
  const std::span<const std::string_view> args = io.args();
  // The empty check comes first, since args[0] may be read only when there is an argument.
  if (args.empty() || args.size() > 2 || args[0] != "decode") return io.usage();
  // Without a second argument, "-" stands in for the file name.
  const std::optional<std::string_view> input = io.readInput(args.size() == 2 ? args[1] : "-");
  if (!input) return 1;
  const std::variant<DecodedJwt, std::string> result = decodeJwt(*input);
  if (const auto* message = std::get_if<std::string>(&result)) return io.fail(*message);
  const DecodedJwt& token = std::get<DecodedJwt>(result);
  for (const std::string* part : {&token.header, &token.payload}) {
    io.out().write(*part);
    io.out().write("\n");
  }
  return 0;
}

}  // namespace quillbarn
