#include "offline_filter.h"

#include <string_view>

namespace quillbarn {

namespace {

// WebKit's rule language has no alternation: one rule per scheme pair. Documents and pop-ups
// are left to the navigation policy, which hands what the user asked for to the system's
// handler and cancels the rest; every other kind of load is blocked here.
constexpr std::string_view kRules = R"([
  {"trigger": {"url-filter": "^https?:", "resource-type": ["image", "style-sheet", "script",
     "font", "raw", "svg-document", "media", "ping", "fetch", "websocket", "other"]},
   "action": {"type": "block"}},
  {"trigger": {"url-filter": "^wss?:"}, "action": {"type": "block"}}
])";

struct Installation {
  WebKitUserContentManager* manager;
  WebKitUserContentFilterStore* store;
  std::string identifier;
  std::function<void(const char*)> ready;
};

// Compiled rules are kept under a name that changes with the rules, so that new rules are
// never served from an old compilation.
std::string filterIdentifier() {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (const char c : kRules) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return "offline-" + std::to_string(hash);
}

void finish(Installation* installation, WebKitUserContentFilter* filter, const GError* error) {
  if (filter) webkit_user_content_manager_add_filter(installation->manager, filter);
  installation->ready(filter ? nullptr : error ? error->message : "unknown error");
  g_object_unref(installation->store);
  g_object_unref(installation->manager);
  delete installation;
}

void onSaved(GObject* store, GAsyncResult* result, gpointer data) {
  g_autoptr(GError) error = nullptr;
  g_autoptr(WebKitUserContentFilter) filter = webkit_user_content_filter_store_save_finish(
      WEBKIT_USER_CONTENT_FILTER_STORE(store), result, &error);
  finish(static_cast<Installation*>(data), filter, error);
}

void onLoaded(GObject* store, GAsyncResult* result, gpointer data) {
  auto* installation = static_cast<Installation*>(data);
  g_autoptr(WebKitUserContentFilter) filter = webkit_user_content_filter_store_load_finish(
      WEBKIT_USER_CONTENT_FILTER_STORE(store), result, nullptr);
  if (filter) {
    finish(installation, filter, nullptr);
    return;
  }
  g_autoptr(GBytes) rules = g_bytes_new_static(kRules.data(), kRules.size());
  webkit_user_content_filter_store_save(installation->store, installation->identifier.c_str(),
                                        rules, nullptr, onSaved, installation);
}

}  // namespace

void installOfflineFilter(WebKitUserContentManager* manager, const std::string& storeDirectory,
                          std::function<void(const char* error)> ready) {
  auto* installation =
      new Installation{WEBKIT_USER_CONTENT_MANAGER(g_object_ref(manager)),
                       webkit_user_content_filter_store_new(storeDirectory.c_str()),
                       filterIdentifier(), std::move(ready)};
  webkit_user_content_filter_store_load(installation->store, installation->identifier.c_str(),
                                        nullptr, onLoaded, installation);
}

}  // namespace quillbarn
