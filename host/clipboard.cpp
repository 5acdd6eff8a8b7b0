#include "clipboard.h"

#include <string>

#include "core/command.h"
#include "core/text/utf8.h"

namespace quillbarn {

void writeClipboardFromArgs(JSCContext* jsContext, std::string_view argsJson,
                            WebKitScriptMessageReply* reply) {
  std::string text;
  const CommandReply checked =
      runCommand(writeClipboardCommand, argsJson, [&text](const CommandArgs& args) {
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

}  // namespace quillbarn
