#include "bridge.h"

#include <atomic>
#include <string>

#include "clipboard.h"
#include "core/command.h"
#include "opener.h"

namespace quillbarn {

namespace {

std::atomic<int> runningCommands{0};

struct PendingCommand {
  std::string name;
  std::string argsJson;
  CommandReply result;
  WebKitScriptMessageReply* reply;
  JSCContext* jsContext;
};

void freePendingCommand(gpointer data) {
  auto* pending = static_cast<PendingCommand*>(data);
  webkit_script_message_reply_unref(pending->reply);
  g_object_unref(pending->jsContext);
  delete pending;
}

void sendReply(WebKitScriptMessageReply* reply, JSCContext* jsContext, const CommandReply& result) {
  if (result.ok) {
    g_autoptr(JSCValue) value = jsc_value_new_string(jsContext, result.text.c_str());
    webkit_script_message_reply_return_value(reply, value);
  } else {
    webkit_script_message_reply_return_error_message(reply, result.text.c_str());
  }
}

void runCommandOnWorker(GTask* task, gpointer, gpointer data, GCancellable*) {
  auto* pending = static_cast<PendingCommand*>(data);
  pending->result = invokeCommand(pending->name, pending->argsJson);
  g_task_return_boolean(task, TRUE);
}

void commandFinished(GObject*, GAsyncResult* result, gpointer) {
  auto* pending = static_cast<PendingCommand*>(g_task_get_task_data(G_TASK(result)));
  sendReply(pending->reply, pending->jsContext, pending->result);
  --runningCommands;
}

std::string stringProperty(JSCValue* object, const char* name, bool& present) {
  g_autoptr(JSCValue) value = jsc_value_object_get_property(object, name);
  present = value && jsc_value_is_string(value);
  if (!present) return {};
  g_autofree char* text = jsc_value_to_string(value);
  return text;
}

gboolean onMessage(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                   gpointer) {
  JSCContext* jsContext = jsc_value_get_context(message);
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
    return TRUE;
  }
  if (name == openUrlCommand) {
    openUrlFromArgs(jsContext, argsJson, reply);
    return TRUE;
  }
  if (name == writeClipboardCommand) {
    writeClipboardFromArgs(jsContext, argsJson, reply);
    return TRUE;
  }
  auto* pending = new PendingCommand{std::move(name),
                                     std::move(argsJson),
                                     {},
                                     webkit_script_message_reply_ref(reply),
                                     JSC_CONTEXT(g_object_ref(jsContext))};
  ++runningCommands;
  g_autoptr(GTask) task = g_task_new(nullptr, nullptr, commandFinished, nullptr);
  g_task_set_task_data(task, pending, freePendingCommand);
  g_task_run_in_thread(task, runCommandOnWorker);
  return TRUE;
}

}  // namespace

void installBridge(WebKitUserContentManager* manager) {
  g_signal_connect(manager, "script-message-with-reply-received::quillbarn", G_CALLBACK(onMessage),
                   nullptr);
  webkit_user_content_manager_register_script_message_handler_with_reply(manager, "quillbarn",
                                                                         nullptr);
}

bool bridgeCommandsRunning() { return runningCommands > 0; }

}  // namespace quillbarn
