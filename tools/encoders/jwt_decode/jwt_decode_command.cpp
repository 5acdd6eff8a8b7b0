/*
 * Turns the result of decodeJwt into a JSON reply for the command and into printed text for the
 * command line. On an error the command returns at once, while the command line passes the whole
 * result to cliStatus. Only the command reports the time claims.
 */
#include "tools/encoders/jwt_decode/jwt_decode_command.h"

#include "core/cli/input.h"
#include "core/json/json.h"
#include "tools/encoders/jwt_decode/jwt_decode.h"

namespace quillbarn {

CommandResult jwtDecodeCommand(const CommandArgs& args) {
  const Expected<DecodedJwt> token = decodeJwt(args.string("text"));
  if (!token) return failure(token.error());
  json::Builder reply;
  reply.beginObject();
  reply.key("header");
  reply.string(token->header);
  reply.key("payload");
  reply.string(token->payload);
  reply.key("times");
  reply.beginArray();
  // A payload without numeric time claims leaves the array empty, so a successful reply still has
  // the key "times".
  for (const TimeClaim& claim : token->times) {
    reply.beginObject();
    reply.key("name");
    reply.string(claim.name);
    reply.key("seconds");
    static_cast<void>(reply.number(claim.seconds));  // a number as the payload wrote it
    reply.end();
  }
  reply.end();
  reply.end();
  return jsonReply(std::move(reply).finish());
}

int jwtCli(CliIo& io) {
  const std::span<const std::string_view> args = io.args();
  if (args.empty() || args.size() > 2 || args[0] != "decode") return io.usage();
  const std::optional<std::string_view> input = readCliInput(io, 1);
  if (!input) return kCliFailure;
  const Expected<DecodedJwt> token = decodeJwt(*input);
  // A failed token prints nothing here; both outcomes take their exit status from cliStatus.
  if (token) {
    for (const std::string* part : {&token->header, &token->payload}) {
      io.out().write(*part);
      io.out().write("\n");
    }
  }
  return cliStatus(io, token);
}

}  // namespace quillbarn
