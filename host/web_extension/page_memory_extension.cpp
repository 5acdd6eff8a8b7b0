// Runs in the web process: collects the page's JavaScript garbage when the host asks (after large
// work), which WebKitGTK no longer offers the host to do itself. An idle page otherwise keeps the
// memory of texts it has let go of, as nothing in it allocates enough to start the collector.
#include <JavaScriptCore/JavaScript.h>
#include <webkit2/webkit-web-extension.h>

#include "host/page_memory_message.h"

// JavaScriptCore's full collection, exported though its header (JSContextRefPrivate.h) is not
// installed: what the host's collection call did before WebKitGTK dropped it. JSGarbageCollect
// only hints that objects were let go of, which an idle page does not act on.
extern "C" JS_EXPORT void JSSynchronousGarbageCollectForDebugging(JSContextRef context);

namespace {

WebKitWebPage* shownPage = nullptr;  // the window's one page

void onPageCreated(WebKitWebExtension*, WebKitWebPage* page, gpointer) { shownPage = page; }

gboolean onMessage(WebKitWebExtension*, WebKitUserMessage* message, gpointer) {
  if (g_strcmp0(webkit_user_message_get_name(message), quillbarn::kCollectPageMemory) != 0) {
    return FALSE;
  }
  if (shownPage != nullptr) {
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    JSGlobalContextRef context =
        webkit_frame_get_javascript_global_context(webkit_web_page_get_main_frame(shownPage));
    G_GNUC_END_IGNORE_DEPRECATIONS
    JSSynchronousGarbageCollectForDebugging(context);
  }
  return TRUE;
}

}  // namespace

extern "C" G_MODULE_EXPORT void webkit_web_extension_initialize(WebKitWebExtension* extension) {
  g_signal_connect(extension, "page-created", G_CALLBACK(onPageCreated), nullptr);
  g_signal_connect(extension, "user-message-received", G_CALLBACK(onMessage), nullptr);
}
