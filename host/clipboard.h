#pragma once

#include <webkit2/webkit2.h>

#include <string_view>

namespace quillbarn {

inline constexpr std::string_view writeClipboardCommand = "write_clipboard";

// `write_clipboard` {text}: puts the text on the system clipboard. The page's own clipboard
// writes turn U+00A0 into a plain space, so the page copies through the host instead.
void writeClipboardFromArgs(JSCContext* jsContext, std::string_view argsJson,
                            WebKitScriptMessageReply* reply);

}  // namespace quillbarn
