/*
 * Asks where to open or save a file and hands the path to a callback, or nothing when the user
 * cancels. Normally a native GTK dialog asks; in automation, with the answers variable set, a file
 * on disk answers instead. Either way the callback runs from the main loop after the asking call
 * has returned, so callers can rely on one order. The parent window and the answers file are set
 * once at installation, which must come first.
 */
#include "file_dialogs.h"

#include <fstream>
#include <memory>
#include <string>

#include "core/platform/atomic_file.h"
#include "download_name.h"
#include "downloads.h"

namespace quillbarn {

namespace {

// Main thread only.
GtkWindow* dialogParent = nullptr;
// When set, no dialog is shown at all.
std::optional<std::filesystem::path> answersFile;

// Allocated in show() and freed by the response handler.
struct PendingDialog {
  GtkFileChooserNative* dialog;
  DialogAnswer answer;
};

void onResponse(GtkNativeDialog*, gint response, gpointer data) {
  std::unique_ptr<PendingDialog> pending(static_cast<PendingDialog*>(data));
  std::optional<std::filesystem::path> chosen;
  if (response == GTK_RESPONSE_ACCEPT) {
    g_autofree char* path = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(pending->dialog));
    // A choice without a local path is passed on as if cancelled.
    if (path) chosen = path;
  }
  // GTK does not own a native dialog, so the reference from its creation is released here. That
  // comes before the callback, which may open the next dialog.
  g_object_unref(pending->dialog);
  pending->answer(std::move(chosen));
}

struct TestAnswer {
  std::optional<std::filesystem::path> chosen;
  DialogAnswer answer;
};

// Used when no answer was prepared. A save goes to a free name in the download folder, "a (1).txt"
// if "a.txt" is there; an open, which suggests no name, counts as cancelled.
std::optional<std::filesystem::path> savedUnasked(std::string_view suggestedName) {
  if (suggestedName.empty()) return std::nullopt;
  const std::filesystem::path folder = downloadFolder();
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  return uniqueDownloadPath(folder, safeDownloadName(suggestedName),
                            [](const std::filesystem::path& path) {
                              std::error_code error;
                              return std::filesystem::exists(path, error) || error;
                            });
}

// The test's answer, given as the dialog would: after this call has returned.
void answerFromFile(const std::string& question, std::string_view suggestedName,
                    DialogAnswer answer) {
  std::optional<std::filesystem::path> chosen;
  if (std::ifstream file(*answersFile); file) {
    std::string line;
    std::getline(file, line);
    // Only the first line counts, and an empty one stands for cancelling.
    if (!line.empty()) chosen = line;
  } else {
    chosen = savedUnasked(suggestedName);
  }
  std::error_code ignored;
  // An answer serves one question; the next needs a new file.
  std::filesystem::remove(*answersFile, ignored);
  // The test reads the question as soon as the file is there: it must never see half of it.
  (void)writeFileAtomically(answersFile->string() + ".asked", question + '\n');
  auto* pending = new TestAnswer{std::move(chosen), std::move(answer)};
  g_idle_add(
      [](gpointer data) {
        std::unique_ptr<TestAnswer> given(static_cast<TestAnswer*>(data));
        given->answer(std::move(given->chosen));
        // Removes the idle source, so the answer is given once.
        return G_SOURCE_REMOVE;
      },
      pending);
}

void show(GtkFileChooserNative* dialog, DialogAnswer answer) {
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
  auto* pending = new PendingDialog{dialog, std::move(answer)};
  g_signal_connect(dialog, "response", G_CALLBACK(onResponse), pending);
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
}

}  // namespace

void installFileDialogs(GtkWindow* parent, bool automation) {
  dialogParent = parent;
  // Without automation the variable is not even read.
  const char* answers = automation ? g_getenv(kDialogAnswersVariable) : nullptr;
  if (answers && *answers) answersFile = answers;
}

void chooseFileToOpen(DialogAnswer answer) {
  if (answersFile) {
    answerFromFile("open", "", std::move(answer));
    return;
  }
  show(gtk_file_chooser_native_new("打开文件", dialogParent, GTK_FILE_CHOOSER_ACTION_OPEN, "打开",
                                   "取消"),
       std::move(answer));
}

void chooseFileToSave(std::string_view suggestedName, DialogAnswer answer) {
  // GTK needs a terminated string, which a string_view does not promise.
  const std::string name(suggestedName);
  if (answersFile) {
    answerFromFile("save " + name, name, std::move(answer));
    return;
  }
  GtkFileChooserNative* dialog = gtk_file_chooser_native_new(
      "保存文件", dialogParent, GTK_FILE_CHOOSER_ACTION_SAVE, "保存", "取消");
  auto* chooser = GTK_FILE_CHOOSER(dialog);
  // The later write replaces an existing file, so the user has to agree here.
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
  gtk_file_chooser_set_current_folder(chooser, downloadFolder().c_str());
  gtk_file_chooser_set_current_name(chooser, name.c_str());
  show(dialog, std::move(answer));
}

}  // namespace quillbarn
