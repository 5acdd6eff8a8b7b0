/*
 * Saves the web view's downloads to disk, tells the page where each one went, and opens the folder
 * of a saved file on request. The signal handlers pass state along on the download object itself:
 * the suggested name is stored when the destination is chosen, a mark is set on failure, and the
 * finish handler reads both. Finished downloads and files saved through the dialogs go into one
 * list, and the open-folder command looks the page's path up there.
 */
#include "downloads.h"

#include <filesystem>
#include <string>

#include "core/command.h"
#include "core/json/json.h"
#include "download_name.h"
#include "opener.h"
#include "saved_downloads.h"

namespace quillbarn {

namespace {

// Main thread only.
SavedDownloads savedDownloads;

constexpr const char* kSuggestedName = "quillbarn-suggested-name";
constexpr const char* kFailed = "quillbarn-failed";

gboolean decideDestination(WebKitDownload* download, gchar* suggestedName, gpointer) {
  const std::filesystem::path folder = downloadFolder();
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  const std::filesystem::path destination =
      uniqueDownloadPath(folder, safeDownloadName(suggestedName ? suggestedName : ""),
                         [](const std::filesystem::path& path) {
                           std::error_code error;
                           // A path that cannot be checked counts as taken.
                           return std::filesystem::exists(path, error) || error;
                         });
  // If a file of the chosen name appears after the check above, the download fails rather than
  // replacing it.
  webkit_download_set_allow_overwrite(download, FALSE);
  webkit_download_set_destination(download, destination.c_str());
  // The page is told the name as suggested, which can differ from the saved one: "a.txt" may lie
  // on disk as "a (1).txt". The copy is freed with the download.
  g_object_set_data_full(G_OBJECT(download), kSuggestedName,
                         g_strdup(suggestedName ? suggestedName : ""), g_free);
  return TRUE;
}

void onFailed(WebKitDownload* download, GError*, gpointer) {
  // Just a non-null mark, so it needs no free function.
  g_object_set_data(G_OBJECT(download), kFailed, GINT_TO_POINTER(1));
}

// Tells the page where the file went; "finished" follows "failed" too, which tells nothing.
void onFinished(WebKitDownload* download, gpointer) {
  WebKitWebView* view = webkit_download_get_web_view(download);
  const char* destination = webkit_download_get_destination(download);
  if (g_object_get_data(G_OBJECT(download), kFailed) || !view || !destination) return;
  // Recorded before the page hears of it, so the page can ask for the folder at once.
  savedDownloads.add(destination);
  const auto* suggested =
      static_cast<const char*>(g_object_get_data(G_OBJECT(download), kSuggestedName));
  // The builder does the quoting, so a quote in a file name does not end the string early. The
  // JSON text then stands in the script as an object literal.
  json::Builder detail;
  detail.beginObject();
  detail.key("name");
  detail.string(suggested ? suggested : "");
  detail.key("path");
  detail.string(destination);
  detail.end();
  const std::string script =
      "window.dispatchEvent(new CustomEvent('quillbarn-download', {detail: " +
      json::toText(std::move(detail).finish().root(), json::Layout::kCompact) + "}));";
  webkit_web_view_evaluate_javascript(view, script.c_str(), -1, nullptr, nullptr, nullptr, nullptr,
                                      nullptr);
}

void onDownloadStarted(WebKitWebContext*, WebKitDownload* download, gpointer) {
  g_signal_connect(download, "decide-destination", G_CALLBACK(decideDestination), nullptr);
  g_signal_connect(download, "failed", G_CALLBACK(onFailed), nullptr);
  g_signal_connect(download, "finished", G_CALLBACK(onFinished), nullptr);
}

}  // namespace

std::filesystem::path downloadFolder() {
  // Null when the user has no download folder configured.
  const char* configured = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
  return configured ? std::filesystem::path(configured)
                    : std::filesystem::path(g_get_home_dir()) / "Downloads";
}

void rememberSavedFile(const std::filesystem::path& path) { savedDownloads.add(path); }

void installDownloadHandling(WebKitWebContext* webContext) {
  g_signal_connect(webContext, "download-started", G_CALLBACK(onDownloadStarted), nullptr);
}

void openDownloadFolderFromArgs(JSCContext* jsContext, std::string_view argsJson,
                                WebKitScriptMessageReply* reply) {
  std::filesystem::path folder;
  const CommandReply checked = runCommand(
      openDownloadFolderCommand, argsJson, [&folder](const CommandArgs& args) -> CommandResult {
        const std::optional<std::filesystem::path> found =
            savedDownloads.folderOf(args.string("path"));
        // The path from the page has to match a saved file; otherwise the command fails with this
        // message and nothing is launched.
        if (!found) return failure("只能打开本程序保存的文件所在的文件夹");
        folder = *found;
        return "null";
      });
  if (!checked.ok) {
    webkit_script_message_reply_return_error_message(reply, checked.text.c_str());
    return;
  }
  g_autoptr(GFile) file = g_file_new_for_path(folder.c_str());
  g_autofree char* uri = g_file_get_uri(file);
  // From here on the reply is launchReplying()'s to answer; this function answers only a refused
  // call.
  launchReplying(uri, jsContext, reply, "系统中没有能打开文件夹的应用程序");
}

}  // namespace quillbarn
