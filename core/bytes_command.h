#pragma once

// Commands whose input and result are bytes (pictures, large files): they reach the host over
// its byte channel, not as JSON text, so nothing is copied into Base64 on the way.

#include <string>
#include <string_view>

#include "core/command.h"

namespace quillbarn {

struct BytesReply {
  bool ok;
  std::string text;   // ok: the result's fields as a JSON object; else the user-facing message
  std::string bytes;  // ok: the result's bytes
};

// Reads `input` with `args` and writes the result's bytes to `output`; replies with the
// result's fields (jsonReply) or a failure.
using BytesHandler = CommandResult (*)(const CommandArgs& args, std::string_view input,
                                       std::string& output);

// Runs the bytes command `name`; any other command takes `input` (WTF-8) as its `text`, and its
// result's bytes are the result text of a text command, else the reply's JSON (fields
// {"json":true}). Never throws: an unknown command, bad arguments and every failure come back as
// a message.
BytesReply invokeBytesCommand(std::string_view name, std::string_view argsJson,
                              std::string_view input);

// Parses `argsJson` and runs `handler` as runCommand does.
BytesReply runBytesCommand(std::string_view name, std::string_view argsJson, std::string_view input,
                           BytesHandler handler);

}  // namespace quillbarn
