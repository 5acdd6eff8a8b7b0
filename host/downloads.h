#pragma once

#include <webkit2/webkit2.h>

#include <filesystem>
#include <string_view>

namespace quillbarn {

// Saves downloads in the user's download folder under the name the page suggests, numbered when
// a file of that name is already there. Once a download is saved, the page gets a
// `quillbarn-download` event whose detail is {name: the suggested name, path: where it was saved}.
void installDownloadHandling(WebKitWebContext* webContext);

// The user's download folder.
std::filesystem::path downloadFolder();

// Lets open_download_folder open the folder of a file the user saved.
void rememberSavedFile(const std::filesystem::path& path);

inline constexpr std::string_view openDownloadFolderCommand = "open_download_folder";

// `open_download_folder` {path}: opens the folder of a file this run saved as a download in the
// system's file manager; any other path is refused. The reply comes once the file manager was
// started or failed to start.
void openDownloadFolderFromArgs(JSCContext* jsContext, std::string_view argsJson,
                                WebKitScriptMessageReply* reply);

}  // namespace quillbarn
