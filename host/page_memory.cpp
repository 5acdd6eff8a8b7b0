/*
 * Broadcasts a message to the web process extensions from a repeating GLib timer. One shared
 * countdown sets how many messages are still due, and new work refills it.
 */
#include "page_memory.h"

#include <string>

#include "core/platform/program_folder.h"
#include "page_memory_message.h"

namespace quillbarn {
namespace {

constexpr guint kEverySeconds = 10;
constexpr int kCollections = 6;

struct Collections {
  WebKitWebContext* context = nullptr;  // held while collections are due
  int due = 0;
};

Collections collections;

gboolean collect(gpointer) {
  webkit_web_context_send_message_to_all_extensions(
      collections.context, webkit_user_message_new(kCollectPageMemory, nullptr));
  // The sixth message brings the count to 0, so the timer gives back its context reference and
  // ends.
  if (--collections.due > 0) return G_SOURCE_CONTINUE;
  g_clear_object(&collections.context);
  return G_SOURCE_REMOVE;
}

}  // namespace

void usePageMemoryExtension(WebKitWebContext* context) {
  const std::string folder = programFolder() + "/" QUILLBARN_WEB_EXTENSIONS;
  webkit_web_context_set_web_extensions_directory(context, folder.c_str());
}

void collectPageMemoryAfterLargeWork(WebKitWebView* view) {
  // Read before the refill: a running timer just gets six more rounds, as a second one would drain
  // the same count twice as fast.
  const bool running = collections.due > 0;
  collections.due = kCollections;
  if (running || view == nullptr) return;
  collections.context = WEBKIT_WEB_CONTEXT(g_object_ref(webkit_web_view_get_context(view)));
  g_timeout_add_seconds(kEverySeconds, collect, nullptr);
}

}  // namespace quillbarn
