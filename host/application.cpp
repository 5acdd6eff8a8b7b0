#include "application.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdlib>
#include <filesystem>

#include "asset_scheme.h"
#include "bridge.h"
#include "byte_channel.h"
#include "desktop_theme.h"
#include "downloads.h"
#include "file_commands.h"
#include "file_dialogs.h"
#include "kept_channel.h"
#include "notifications.h"
#include "offline_filter.h"
#include "opener.h"
#include "owned_bytes.h"
#include "page_memory.h"
#include "painting.h"
#include "refusing_proxy.h"
#include "worker/worker_pool.h"

namespace quillbarn {

namespace {

std::string userFolder(const char* base) {
  g_autofree char* folder = g_build_filename(base, "quillbarn", nullptr);
  return folder;
}

void addUserScript(WebKitUserContentManager* manager, const char* source,
                   WebKitUserContentInjectedFrames frames) {
  g_autoptr(WebKitUserScript) script = webkit_user_script_new(
      source, frames, WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(manager, script);
}

WebKitWebView* answerAutomation(WebKitAutomationSession*, gpointer view) {
  return WEBKIT_WEB_VIEW(view);
}

// WebDriver drives the one view there is; it never gets a second window.
void onAutomationStarted(WebKitWebContext*, WebKitAutomationSession* session, gpointer view) {
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, "quillbarn");
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  g_signal_connect(session, "create-web-view", G_CALLBACK(answerAutomation), view);
}

void setWindowIcon(GtkWindow* window, const AppContext& context) {
  gtk_window_set_default_icon_name(std::string(context.identifier).c_str());
  const auto logo = serveAsset(context.assets, "/assets/logo.png");
  if (!logo || logo->contentType != "image/png") return;
  g_autoptr(GdkPixbufLoader) loader = gdk_pixbuf_loader_new_with_type("png", nullptr);
  if (!loader) return;
  const bool loaded =
      gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(logo->body.data()),
                              logo->body.size(), nullptr) &&
      gdk_pixbuf_loader_close(loader, nullptr);
  if (loaded) gtk_window_set_icon(window, gdk_pixbuf_loader_get_pixbuf(loader));
}

GtkWindow* createMainWindow(const WindowDefinition& definition) {
  auto* window = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
  const std::string label(definition.label);
  gtk_widget_set_name(GTK_WIDGET(window), label.c_str());
  gtk_window_set_role(window, label.c_str());
  gtk_window_set_title(window, std::string(definition.title).c_str());
  gtk_window_set_default_size(window, definition.width, definition.height);
  GdkGeometry limits{};
  limits.min_width = definition.minWidth;
  limits.min_height = definition.minHeight;
  gtk_window_set_geometry_hints(window, nullptr, &limits, GDK_HINT_MIN_SIZE);
  return window;
}

WebKitSettings* createSettings() {
  // The page never reads the clipboard by script: copying goes through the host, and the user's
  // own paste works without it. Names of links are never looked up ahead: nothing goes online.
  return webkit_settings_new_with_settings(
      "javascript-can-access-clipboard", FALSE, "enable-write-console-messages-to-stdout", FALSE,
      "enable-developer-extras", FALSE, "enable-dns-prefetching", FALSE, nullptr);
}

// The page's document goes to the view with the load itself, at its own address, instead of being
// asked for over the scheme. Its round trip came before anything else the page does, and in about
// one start of three a document that arrived in pieces held the first frame back by some 140 ms,
// with both processes idle.
void loadPage(WebKitWebView* view, const AppContext& context) {
  const std::string pageUrl = context.pageUrl();
  auto page = serveAsset(context.assets, "/index.html");
  if (!page) {
    webkit_web_view_load_uri(view, pageUrl.c_str());
    return;
  }
  g_autoptr(GBytes) bytes = bytesTakenFrom(std::move(page->body));
  webkit_web_view_load_bytes(view, bytes, "text/html", "UTF-8", pageUrl.c_str());
}

// What the one window of the primary instance is built from, and how its run ended.
struct Run {
  const AppContext& context;
  const HostOptions& options;
  const char* injectedSource;
  GtkApplication* application;
  GtkWindow* window = nullptr;
  std::string error;
};

void failRun(Run& run, std::string error) {
  run.error = std::move(error);
  g_application_quit(G_APPLICATION(run.application));
}

void openMainWindow(Run& run) {
  const AppContext& context = run.context;
  const std::string dataDirectory = userFolder(g_get_user_data_dir());
  const std::string cacheDirectory = userFolder(g_get_user_cache_dir());
  g_autoptr(WebKitWebsiteDataManager) dataManager =
      webkit_website_data_manager_new("base-data-directory", dataDirectory.c_str(),
                                      "base-cache-directory", cacheDirectory.c_str(), nullptr);
  std::string proxyError;
  if (!refuseAllConnections(dataManager, proxyError)) {
    failRun(run, "cannot block network connections: " + proxyError);
    return;
  }
  g_autoptr(WebKitWebContext) webContext =
      webkit_web_context_new_with_website_data_manager(dataManager);
  installKeptStore(std::filesystem::path(dataDirectory) / "kept");
  registerAssetScheme(webContext, context);
  usePageMemoryExtension(webContext);
  installDownloadHandling(webContext);

  g_autoptr(WebKitUserContentManager) contentManager = webkit_user_content_manager_new();
  if (run.injectedSource)
    addUserScript(contentManager, run.injectedSource, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME);
  installBridge(contentManager);

  g_autoptr(WebKitSettings) settings = createSettings();
  auto* view = WEBKIT_WEB_VIEW(g_object_new(
      WEBKIT_TYPE_WEB_VIEW, "web-context", webContext, "user-content-manager", contentManager,
      "settings", settings, "is-controlled-by-automation", run.options.automation, nullptr));
  installNavigationPolicy(view, context);
  tellPageDesktopTheme(view, contentManager);
  if (run.options.automation) {
    webkit_web_context_set_automation_allowed(webContext, TRUE);
    g_signal_connect(webContext, "automation-started", G_CALLBACK(onAutomationStarted), view);
  }

  GtkWindow* window = createMainWindow(context.window);
  run.window = window;
  gtk_application_add_window(run.application, window);
  setWindowIcon(window, context);
  installFileDialogs(window, run.options.automation);
  installFileCommands(view, cacheDirectory + "/results");
  installNotificationPermission(webContext, view, window, context, dataDirectory);
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
  // WebDriver ends its session by closing the view; closing the window ends the process cleanly.
  g_signal_connect_swapped(view, "close", G_CALLBACK(gtk_widget_destroy), window);
  // The page is loaded only once nothing it does can reach the network.
  installOfflineFilter(contentManager, cacheDirectory + "/content-filters",
                       [view, &run](const char* failure) {
                         if (failure) {
                           failRun(run, std::string("cannot block network loads: ") + failure);
                           return;
                         }
                         loadPage(view, run.context);
                       });
  gtk_widget_show_all(GTK_WIDGET(window));
  prepareWorkers();
}

// A later launch of the app activates this one again: its window comes to the front as it is.
void onActivate(GApplication*, gpointer data) {
  auto& run = *static_cast<Run*>(data);
  if (run.window) {
    gtk_window_present(run.window);
    return;
  }
  openMainWindow(run);
}

}  // namespace

bool runApplication(const AppContext& context, const HostOptions& options, std::string& error) {
  // Desktops match the window to its .desktop entry by this name.
  g_set_prgname(std::string(context.identifier).c_str());
  g_set_application_name(std::string(context.window.title).c_str());
  chooseCpuPainting();
  if (!gtk_init_check(nullptr, nullptr)) {
    error = "cannot open a display";
    return false;
  }
  g_autofree char* injectedSource = nullptr;
  if (options.injectScriptPath &&
      !g_file_get_contents(options.injectScriptPath->c_str(), &injectedSource, nullptr, nullptr)) {
    error = "cannot read the script to inject";
    return false;
  }

  // One instance per user's session: a second launch hands over to the first and ends. Without
  // a session bus every launch runs on its own.
  g_autoptr(GtkApplication) application =
      gtk_application_new(std::string(context.identifier).c_str(), G_APPLICATION_DEFAULT_FLAGS);
  Run run{context, options, injectedSource, application, nullptr, {}};
  g_signal_connect(application, "activate", G_CALLBACK(onActivate), &run);
  // The host reads its own few options; GApplication is given none of them.
  g_application_run(G_APPLICATION(application), 0, nullptr);
  if (!run.error.empty()) {
    error = run.error;
    return false;
  }

  finishKeptRequests();
  // A command still running on a worker must not race the library teardown of a normal exit.
  if (bridgeCommandsRunning() || byteChannelCommandsRunning() || fileCommandsRunning()) {
    std::quick_exit(EXIT_SUCCESS);
  }
  return true;
}

}  // namespace quillbarn
