#pragma once

#include <webkit2/webkit2.h>

#include <string_view>

namespace quillbarn {

inline constexpr std::string_view writeClipboardCommand = "write_clipboard";
inline constexpr std::string_view readClipboardCommand = "read_clipboard";

// `write_clipboard` {text}: puts the text on the system clipboard. The page's own clipboard
// writes turn U+00A0 into a plain space, so the page copies through the host instead.
void writeClipboardFromArgs(JSCContext* jsContext, std::string_view argsJson,
                            WebKitScriptMessageReply* reply);

// `read_clipboard` {}: the text on the system clipboard, "" when it holds none. Only a user's
// action asks for it; the page never reads the clipboard by itself.
void readClipboardFromArgs(JSCContext* jsContext, std::string_view argsJson,
                           WebKitScriptMessageReply* reply);

}  // namespace quillbarn
