#include "bridge.h"

#include <memory>
#include <new>
#include <string>

#include "bridge_relay_script.h"
#include "clipboard.h"
#include "core/command.h"
#include "downloads.h"
#include "link_click_script.h"
#include "opener.h"

namespace quillbarn {

namespace {

// Small calls, a view's everyday requests, have workers of their own, so they never wait behind
// large ones. How many calls may be in flight at all is bounded before they are posted, by the
// relay script.
constexpr const char* kBridgeWorld = "quillbarn-bridge";

constexpr std::size_t kSmallCallBytes = std::size_t{64} << 10;
constexpr guint kWorkersPerLane = 2;

struct PendingCommand {
  std::string name;
  std::string argsJson;
  CommandReply result;
  WebKitScriptMessageReply* reply;
  JSCContext* jsContext;
};

// Calls of one lane, queued or running. Counted on the main thread only.
struct Lane {
  GThreadPool* workers = nullptr;
  guint calls = 0;
};

Lane smallCalls;
Lane largeCalls;

Lane& laneFor(std::size_t argsBytes) {
  return argsBytes <= kSmallCallBytes ? smallCalls : largeCalls;
}

void sendReply(WebKitScriptMessageReply* reply, JSCContext* jsContext, const CommandReply& result) {
  if (result.ok) {
    g_autoptr(JSCValue) value = jsc_value_new_string(jsContext, result.text.c_str());
    webkit_script_message_reply_return_value(reply, value);
  } else {
    webkit_script_message_reply_return_error_message(reply, result.text.c_str());
  }
}

gboolean finishOnMainThread(gpointer data) {
  std::unique_ptr<PendingCommand> pending(static_cast<PendingCommand*>(data));
  Lane& lane = laneFor(pending->argsJson.size());
  --lane.calls;
  sendReply(pending->reply, pending->jsContext, pending->result);
  webkit_script_message_reply_unref(pending->reply);
  g_object_unref(pending->jsContext);
  return G_SOURCE_REMOVE;
}

void runOnWorker(gpointer data, gpointer) {
  auto* pending = static_cast<PendingCommand*>(data);
  pending->result = invokeCommand(pending->name, pending->argsJson);
  g_idle_add(finishOnMainThread, pending);
}

void runCommandInLane(std::string name, std::string argsJson, WebKitScriptMessageReply* reply,
                      JSCContext* jsContext) {
  Lane& lane = laneFor(argsJson.size());
  if (!lane.workers) {
    lane.workers = g_thread_pool_new(runOnWorker, nullptr, kWorkersPerLane, FALSE, nullptr);
  }
  auto* pending = new PendingCommand{std::move(name),
                                     std::move(argsJson),
                                     {},
                                     webkit_script_message_reply_ref(reply),
                                     JSC_CONTEXT(g_object_ref(jsContext))};
  ++lane.calls;
  g_thread_pool_push(lane.workers, pending, nullptr);
}

std::string stringProperty(JSCValue* object, const char* name, bool& present) {
  g_autoptr(JSCValue) value = jsc_value_object_get_property(object, name);
  present = value && jsc_value_is_string(value);
  if (!present) return {};
  g_autofree char* text = jsc_value_to_string(value);
  return text;
}

void takeMessage(JSCContext* jsContext, JSCValue* message, WebKitScriptMessageReply* reply) {
  bool hasCommand = false;
  bool hasArgs = false;
  std::string name;
  std::string argsJson;
  if (jsc_value_is_object(message)) {
    name = stringProperty(message, "command", hasCommand);
    argsJson = stringProperty(message, "args", hasArgs);
  }
  if (!hasCommand || !hasArgs) {
    sendReply(reply, jsContext,
              {false, "桥接消息应为 {command: 命令名, args: 参数对象的 JSON 文本}"});
    return;
  }
  if (name == openUrlCommand) {
    openUrlFromArgs(jsContext, argsJson, reply);
    return;
  }
  if (name == openDownloadFolderCommand) {
    openDownloadFolderFromArgs(jsContext, argsJson, reply);
    return;
  }
  if (name == writeClipboardCommand) {
    writeClipboardFromArgs(jsContext, argsJson, reply);
    return;
  }
  if (name == readClipboardCommand) {
    readClipboardFromArgs(jsContext, argsJson, reply);
    return;
  }
  runCommandInLane(std::move(name), std::move(argsJson), reply, jsContext);
}

// Takes one call off the page. Its arguments are copied here, on the main thread: a text too large
// to copy gets the message every command gives when memory runs out, never the end of the window.
gboolean onMessage(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                   gpointer) {
  JSCContext* jsContext = jsc_value_get_context(message);
  try {
    takeMessage(jsContext, message, reply);
  } catch (const std::bad_alloc&) {
    sendReply(reply, jsContext, {false, std::string(kOutOfMemory)});
  }
  return TRUE;
}

void addBridgeWorldScript(WebKitUserContentManager* manager, const char* source) {
  g_autoptr(WebKitUserScript) script = webkit_user_script_new_for_world(
      source, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME, WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START,
      kBridgeWorld, nullptr, nullptr);
  webkit_user_content_manager_add_script(manager, script);
}

}  // namespace

void installBridge(WebKitUserContentManager* manager) {
  g_signal_connect(manager, "script-message-with-reply-received::quillbarn", G_CALLBACK(onMessage),
                   nullptr);
  webkit_user_content_manager_register_script_message_handler_with_reply(manager, "quillbarn",
                                                                         kBridgeWorld);
  addBridgeWorldScript(manager, bridgeRelayScript);
  addBridgeWorldScript(manager, linkClickScript);
}

bool bridgeCommandsRunning() { return smallCalls.calls + largeCalls.calls > 0; }

}  // namespace quillbarn
