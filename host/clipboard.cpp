/*
 * Writes text to the desktop clipboard and reads it back for the page. Both entry points first
 * pass their arguments through runCommand, and a failed check becomes an error reply before the
 * clipboard is touched. A write replies at once with the JSON text null, while a read replies
 * later from a GTK callback.
 */
#include "clipboard.h"

#include <memory>
#include <string>

#include "core/command.h"
#include "core/json/json.h"
#include "core/text/utf8.h"

namespace quillbarn {

void writeClipboardFromArgs(JSCContext* jsContext, std::string_view argsJson,
                            WebKitScriptMessageReply* reply) {
  std::string text;
  const CommandReply checked =
      runCommand(writeClipboardCommand, argsJson, [&text](const CommandArgs& args) {
        // Only fills the captured local, so the clipboard changes after the check has succeeded.
        text = toUtf8(args.string("text"));
        return CommandResult("null");
      });
  if (!checked.ok) {
    webkit_script_message_reply_return_error_message(reply, checked.text.c_str());
    return;
  }
  gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), text.data(),
                         static_cast<gint>(text.size()));
  g_autoptr(JSCValue) nothing = jsc_value_new_string(jsContext, checked.text.c_str());
  webkit_script_message_reply_return_value(reply, nothing);
}

namespace {

// Carries one reference to each member across the wait; deleting the struct doesn't drop them, so
// answerWithText must.
struct ClipboardRead {
  WebKitScriptMessageReply* reply;
  JSCContext* jsContext;
};

void answerWithText(GtkClipboard*, const gchar* text, gpointer data) {
  const std::unique_ptr<ClipboardRead> read(static_cast<ClipboardRead*>(data));
  // GTK passes null when it got no text, which the page receives as a quoted empty string, not as
  // an error.
  const std::string quoted = json::quote(text == nullptr ? "" : text);
  g_autoptr(JSCValue) value = jsc_value_new_string(read->jsContext, quoted.c_str());
  webkit_script_message_reply_return_value(read->reply, value);
  webkit_script_message_reply_unref(read->reply);
  g_object_unref(read->jsContext);
}

}  // namespace

void readClipboardFromArgs(JSCContext* jsContext, std::string_view argsJson,
                           WebKitScriptMessageReply* reply) {
  // The handler's result is discarded; only a failure is used.
  const CommandReply checked = runCommand(readClipboardCommand, argsJson,
                                          [](const CommandArgs&) { return CommandResult("null"); });
  if (!checked.ok) {
    webkit_script_message_reply_return_error_message(reply, checked.text.c_str());
    return;
  }
  // The owner of the clipboard may be another program: its answer comes later, on the main loop.
  gtk_clipboard_request_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), answerWithText,
                             new ClipboardRead{webkit_script_message_reply_ref(reply),
                                               JSC_CONTEXT(g_object_ref(jsContext))});
}

}  // namespace quillbarn
