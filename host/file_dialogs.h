#pragma once

#include <gtk/gtk.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace quillbarn {

// The path the user chose, or nothing when the dialog was cancelled.
using DialogAnswer = std::function<void(std::optional<std::filesystem::path>)>;

// The environment variable that lets tests answer the dialogs, read only under --automation.
// It names a file: when a dialog would open, the file's first line is taken as the path chosen
// (an empty line cancels), the file is removed, and "open" or "save NAME" (the name suggested) is
// written to the same path with ".asked" added. Without the file an open is cancelled and a save
// goes to the download folder under the suggested name, numbered when the name is taken.
inline constexpr const char* kDialogAnswersVariable = "QUILLBARN_DIALOG_ANSWERS";

// The window the dialogs belong to; under automation the answers may come from the test's file.
void installFileDialogs(GtkWindow* parent, bool automation);

// The system's file chooser (a portal's where there is one), opening one file.
void chooseFileToOpen(DialogAnswer answer);

// The system's save dialog, suggesting `suggestedName` in the download folder.
void chooseFileToSave(std::string_view suggestedName, DialogAnswer answer);

}  // namespace quillbarn
