/*
 * Hooks every download the web context starts and picks its destination when WebKit asks for one.
 * The name is cleaned first and then made unique within the folder.
 */
#include "downloads.h"

#include <filesystem>

#include "download_name.h"

namespace quillbarn {

namespace {

std::filesystem::path downloadFolder() {
  // GLib returns null when no download directory is configured; "Downloads" in the home directory
  // is used then.
  const char* configured = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
  return configured ? std::filesystem::path(configured)
                    : std::filesystem::path(g_get_home_dir()) / "Downloads";
}

gboolean decideDestination(WebKitDownload* download, gchar* suggestedName, gpointer) {
  const std::filesystem::path folder = downloadFolder();
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  const std::filesystem::path destination =
      uniqueDownloadPath(folder, safeDownloadName(suggestedName ? suggestedName : ""),
                         [](const std::filesystem::path& path) {
                           std::error_code error;
                           return std::filesystem::exists(path, error) || error;
                         });
  // The name was free when checked, but another program may create it since; WebKit then fails the
  // download instead of replacing that file.
  webkit_download_set_allow_overwrite(download, FALSE);
  webkit_download_set_destination(download, destination.c_str());
  // TRUE tells WebKit the destination has been decided here.
  return TRUE;
}

void onDownloadStarted(WebKitWebContext*, WebKitDownload* download, gpointer) {
  g_signal_connect(download, "decide-destination", G_CALLBACK(decideDestination), nullptr);
}

}  // namespace

void installDownloadHandling(WebKitWebContext* webContext) {
  g_signal_connect(webContext, "download-started", G_CALLBACK(onDownloadStarted), nullptr);
}

}  // namespace quillbarn
