#include "bridge.h"

#include <memory>
#include <new>
#include <optional>
#include <string>
#include <utility>

#include "bridge_relay_script.h"
#include "clipboard.h"
#include "core/command.h"
#include "downloads.h"
#include "file_commands.h"
#include "link_click_script.h"
#include "opener.h"
#include "worker/memory_return.h"
#include "worker/worker_pool.h"

namespace quillbarn {

namespace {

// Small calls, a view's everyday requests, have workers of their own, so they never wait behind
// large ones. How many calls may be in flight at all is bounded before they are posted, by the
// relay script.
constexpr const char* kBridgeWorld = "quillbarn-bridge";

// Inclusive bound, in bytes: 65536 bytes of arguments still count as small, 65537 as large.
constexpr std::size_t kSmallCallBytes = std::size_t{64} << 10;
constexpr guint kWorkersPerLane = 2;

// Of a call of the page's that is still running, {call: the call's number}: ends it, or tells
// how far it has got.
constexpr std::string_view kCancelCommand = "cancel_command";
constexpr std::string_view kProgressCommand = "command_progress";

struct PendingCommand {
  std::string name;
  std::string argsJson;
  std::string call;
  WorkerReply result;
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

void sendReply(WebKitScriptMessageReply* reply, JSCContext* jsContext, bool ok, const char* text) {
  if (ok) {
    g_autoptr(JSCValue) value = jsc_value_new_string(jsContext, text);
    webkit_script_message_reply_return_value(reply, value);
  } else {
    webkit_script_message_reply_return_error_message(reply, text);
  }
}

gboolean finishOnMainThread(gpointer data) {
  std::unique_ptr<PendingCommand> pending(static_cast<PendingCommand*>(data));
  const std::size_t size = pending->argsJson.size() + pending->result.text().size();
  Lane& lane = laneFor(pending->argsJson.size());
  --lane.calls;
  // A text reply is followed by a NUL byte where it is held.
  sendReply(pending->reply, pending->jsContext, pending->result.ok, pending->result.text().data());
  webkit_script_message_reply_unref(pending->reply);
  g_object_unref(pending->jsContext);
  pending.reset();
  returnMemoryAfterLargeWork(size);
  return G_SOURCE_REMOVE;
}

void runOnWorker(gpointer data, gpointer) {
  auto* pending = static_cast<PendingCommand*>(data);
  pending->result =
      runInWorker({kJsonRequest, pending->name, pending->argsJson, {}, pending->call});
  g_idle_add(finishOnMainThread, pending);
}

void runCommandInLane(std::string name, std::string argsJson, std::string call,
                      WebKitScriptMessageReply* reply, JSCContext* jsContext) {
  Lane& lane = laneFor(argsJson.size());
  if (!lane.workers) {
    lane.workers = g_thread_pool_new(runOnWorker, nullptr, kWorkersPerLane, FALSE, nullptr);
  }
  auto* pending = new PendingCommand{std::move(name),
                                     std::move(argsJson),
                                     std::move(call),
                                     {},
                                     webkit_script_message_reply_ref(reply),
                                     JSC_CONTEXT(g_object_ref(jsContext))};
  ++lane.calls;
  g_thread_pool_push(lane.workers, pending, nullptr);
}

// `present` tells a missing or non-string property from an empty string, which is accepted.
std::string stringProperty(JSCValue* object, const char* name, bool& present) {
  g_autoptr(JSCValue) value = jsc_value_object_get_property(object, name);
  present = value && jsc_value_is_string(value);
  if (!present) return {};
  g_autofree char* text = jsc_value_to_string(value);
  return text;
}

// The call named by a call command's arguments {call}, or the message why there is none.
Expected<std::string> callFromArgs(JSCContext* jsContext, std::string_view command,
                                   const std::string& argsJson) {
  g_autoptr(JSCValue) args = jsc_value_new_from_json(jsContext, argsJson.c_str());
  bool hasCall = false;
  std::string call = args && jsc_value_is_object(args) ? stringProperty(args, "call", hasCall) : "";
  if (!hasCall) return failure("命令 " + std::string(command) + " 需要字符串参数 call");
  return call;
}

// Answers the page's questions about its own calls: cancel_command ends one, command_progress
// tells how far one has got (in thousandths, or null).
void answerCallCommand(JSCContext* jsContext, std::string_view command, const std::string& argsJson,
                       WebKitScriptMessageReply* reply) {
  const Expected<std::string> call = callFromArgs(jsContext, command, argsJson);
  if (!call) {
    sendReply(reply, jsContext, false, call.error().message.c_str());
    return;
  }
  if (command == kCancelCommand) {
    cancelWorkerCall(*call);
    sendReply(reply, jsContext, true, "null");
    return;
  }
  const std::optional<std::uint32_t> progress = workerCallProgress(*call);
  sendReply(reply, jsContext, true, progress ? std::to_string(*progress).c_str() : "null");
}

// Commands the host answers itself, on the main thread: they reach the system or the window.
using HostCommand = void (*)(JSCContext* jsContext, std::string_view argsJson,
                             WebKitScriptMessageReply* reply);
constexpr std::pair<std::string_view, HostCommand> kHostCommands[] = {
    {openUrlCommand, openUrlFromArgs},
    {openDownloadFolderCommand, openDownloadFolderFromArgs},
    {openTextFileCommand, openTextFileFromArgs},
    {openDroppedFileCommand, openDroppedFileFromArgs},
    {writeClipboardCommand, writeClipboardFromArgs},
    {readClipboardCommand, readClipboardFromArgs},
};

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
    sendReply(reply, jsContext, false,
              "桥接消息应为 {command: 命令名, args: 参数对象的 JSON 文本}");
    return;
  }
  if (name == kCancelCommand || name == kProgressCommand) {
    answerCallCommand(jsContext, name, argsJson, reply);
    return;
  }
  for (const auto& [command, run] : kHostCommands) {
    if (name == command) {
      run(jsContext, argsJson, reply);
      return;
    }
  }
  // The page's number for the call, by which it may cancel it; none from an older page.
  bool hasCall = false;
  std::string call = stringProperty(message, "call", hasCall);
  if (name == runOnFileCommand) {
    runOnFileFromArgs(jsContext, argsJson, std::move(call), reply);
    return;
  }
  runCommandInLane(std::move(name), std::move(argsJson), std::move(call), reply, jsContext);
}

// Takes one call off the page. Its arguments are copied here, on the main thread: a text too large
// to copy gets the message every command gives when memory runs out, never the end of the window.
gboolean onMessage(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                   gpointer) {
  JSCContext* jsContext = jsc_value_get_context(message);
  try {
    takeMessage(jsContext, message, reply);
  } catch (const std::bad_alloc&) {
    sendReply(reply, jsContext, false, std::string(kOutOfMemory).c_str());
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
  // Connected before the handler name is registered, so no message can arrive without a listener.
  // The signal's detail must equal the registered name.
  g_signal_connect(manager, "script-message-with-reply-received::quillbarn", G_CALLBACK(onMessage),
                   nullptr);
  webkit_user_content_manager_register_script_message_handler_with_reply(manager, "quillbarn",
                                                                         kBridgeWorld);
  addBridgeWorldScript(manager, bridgeRelayScript);
  addBridgeWorldScript(manager, linkClickScript);
}

bool bridgeCommandsRunning() { return smallCalls.calls + largeCalls.calls > 0; }

}  // namespace quillbarn
