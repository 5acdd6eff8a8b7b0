#pragma once

#include <webkit2/webkit2.h>

#include <string_view>

#include "app_context.h"

namespace quillbarn {

inline constexpr std::string_view openUrlCommand = "open_url";

// `open_url` {url}: hands an http, https, mailto or tel URL to the system's default handler,
// whatever the page sent. The reply comes once the handler was started or failed to start.
void openUrlFromArgs(JSCContext* jsContext, std::string_view argsJson,
                     WebKitScriptMessageReply* reply);

// Hands `uri` to the system's default handler and replies to the page once it was started
// (null) or failed to start (`failureMessage`).
void launchReplying(const char* uri, JSCContext* jsContext, WebKitScriptMessageReply* reply,
                    std::string_view failureMessage);

// Keeps the window on the app's origin: top-level navigations elsewhere are cancelled, and web,
// mail and telephone links the user followed go to the system's handler instead.
void installNavigationPolicy(WebKitWebView* view, const AppContext& context);

}  // namespace quillbarn
