#pragma once

#include <webkit2/webkit2.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "owned_bytes.h"

namespace quillbarn {

// Files in and out of the tools' fields and results, through the system's dialogs.

inline constexpr std::string_view openTextFileCommand = "open_text_file";
inline constexpr std::string_view runOnFileCommand = "run_on_file";
inline constexpr std::string_view openDroppedFileCommand = "open_dropped_file";

// The folder the host keeps its temporary results in; the view whose drops it watches.
void installFileCommands(WebKitWebView* view, std::string scratchFolder);

// `open_text_file` {}: the file chooser, then the file: {name, text} when it fits a field,
// {name, size, file} (the number of the opened file) when it is larger, null when cancelled, or
// the message when its text cannot be read.
void openTextFileFromArgs(JSCContext* jsContext, std::string_view argsJson,
                          WebKitScriptMessageReply* reply);

// `open_dropped_file` {name}: the file of that name (any, when empty) that the last drag over the
// window carried, as open_text_file answers; null when it carried no local file. Only files the
// system handed over in that drag are opened: the web view gives the page no more than a dropped
// file's name, and nothing at all of a file manager's.
void openDroppedFileFromArgs(JSCContext* jsContext, std::string_view argsJson,
                             WebKitScriptMessageReply* reply);

// `run_on_file` {command, args, files}: runs the command in a worker on opened files, `files`
// (JSON text) naming the number of the file that stands for each argument ({"text": 3}), `args`
// (JSON text) giving the others. Replies {reply: the command's own reply} or, for a text
// result, {preview, size, result}: its beginning, its size in bytes, and the number under which
// the whole of it is kept for saving. The page may cancel it as its call `call`.
void runOnFileFromArgs(JSCContext* jsContext, std::string_view argsJson, std::string call,
                       WebKitScriptMessageReply* reply);

// How a save ended: the path written, or the message (empty when the user cancelled).
struct SaveOutcome {
  bool saved;
  std::string pathOrMessage;
};
using SaveDone = std::function<void(SaveOutcome)>;

// The save dialog suggesting `name`, then `bytes` written there in full or not at all; a
// `secret` file is readable by its owner only.
void saveBytes(std::string name, bool secret, OwnedBytes bytes, SaveDone done);

// The same for the whole of the kept result `id`.
void saveKeptResult(std::uint64_t id, std::string name, SaveDone done);

// Runs `work` on a worker thread, then `done` on the main thread.
void runInBackground(std::function<void()> work, std::function<void()> done);

// True while work started by runInBackground has not finished.
bool fileCommandsRunning();

}  // namespace quillbarn
