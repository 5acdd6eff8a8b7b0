#include "page_memory.h"

#include <unistd.h>

#include <climits>
#include <string>
#include <string_view>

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
  if (--collections.due > 0) return G_SOURCE_CONTINUE;
  g_clear_object(&collections.context);
  return G_SOURCE_REMOVE;
}

// The folder of the running program, beside which the extension lies (../lib/…).
std::string programFolder() {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
  if (length <= 0 || static_cast<std::size_t>(length) == sizeof path) return ".";
  const std::string_view self(path, static_cast<std::size_t>(length));
  return std::string(self.substr(0, self.rfind('/')));
}

}  // namespace

void usePageMemoryExtension(WebKitWebContext* context) {
  const std::string folder = programFolder() + "/" QUILLBARN_WEB_EXTENSIONS;
  webkit_web_context_set_web_extensions_directory(context, folder.c_str());
}

void collectPageMemoryAfterLargeWork(WebKitWebView* view) {
  const bool running = collections.due > 0;
  collections.due = kCollections;
  if (running || view == nullptr) return;
  collections.context = WEBKIT_WEB_CONTEXT(g_object_ref(webkit_web_view_get_context(view)));
  g_timeout_add_seconds(kEverySeconds, collect, nullptr);
}

}  // namespace quillbarn
