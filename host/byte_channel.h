#pragma once

#include <webkit2/webkit2.h>

#include <string_view>

namespace quillbarn {

// The byte channel: the page POSTs a command's input bytes to /bytes/COMMAND?args=JSON on the
// app's origin and gets the result's bytes back, with the result's fields as percent-encoded
// JSON in the X-Quillbarn-Result header; a failure answers 422 with the message as the body.
// Nothing is copied into Base64 or JSON on the way, and commands run on a worker thread.
inline constexpr std::string_view byteChannelPrefix = "/bytes/";

// Answers a request of the app's scheme whose path starts with byteChannelPrefix. Only the app's
// own documents may use the channel: a request from any other document (a sandboxed or data:
// frame) is refused before anything runs.
void answerByteChannelRequest(WebKitURISchemeRequest* request, std::string_view appOrigin);

// True while a command started over the byte channel has not finished.
bool byteChannelCommandsRunning();

}  // namespace quillbarn
