#pragma once

#include <webkit2/webkit2.h>

#include <string_view>

namespace quillbarn {

// The byte channel: the page POSTs a command's input bytes to /bytes/COMMAND?args=JSON on the
// app's origin and gets the result's bytes back, with the result's fields as percent-encoded
// JSON in the X-Quillbarn-Result header; a failure answers 422 with the message as the body.
// Nothing is copied into Base64 or JSON on the way, and commands run in a worker process; a
// command request with &call=N can be cancelled as the bridge's call N.
//
// Very large inputs and results travel in parts, so that no one request holds the page's thread
// for long:
//  - POST /bytes/:upload holds its body for a command to come and answers its number in the
//    X-Quillbarn-Held header; POST /bytes/:upload?to=N adds its body to upload N. A command
//    request with &upload=N takes upload N, then its own body, as its input.
//  - A command request with &parts=1 gets at most 8 MiB of the result; when more is left, the
//    X-Quillbarn-Held header names it, and POST /bytes/:rest?of=N answers the next part.
// Only the newest few transfers are held; a request for one that is gone answers 410.
// Names that start with keptChannelPrefix reach what the page keeps (host/kept_channel.h).
//
// Files: POST /bytes/:text-file answers the text (UTF-8) of the file whose bytes are its body, or
// 422 with the message why it is not text. POST /bytes/:save?name=NAME[&secret=1] opens the save
// dialog suggesting NAME and writes the body there (owner-only when secret); with &result=N it
// writes the whole of the kept result N of a command run on a file instead. It answers the path
// written, nothing when the user cancelled, or 422 with the message why the file was not written.
inline constexpr std::string_view byteChannelPrefix = "/bytes/";

// Answers a request of the app's scheme whose path starts with byteChannelPrefix. Only the app's
// own documents may use the channel: a request from any other document (a sandboxed or data:
// frame) is refused before anything runs.
void answerByteChannelRequest(WebKitURISchemeRequest* request, std::string_view appOrigin);

// True while a command started over the byte channel has not finished.
bool byteChannelCommandsRunning();

}  // namespace quillbarn
