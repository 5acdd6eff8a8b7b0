/*
 * Carries files from the user's disk to the page and results back. A chosen or dropped file is
 * sent as text if small; a larger one stays on disk and the page gets a number for it, which
 * run_on_file later turns back into a path. A large text result is likewise kept here under a
 * number until it is saved. Reading, running and writing happen on task threads through
 * runInBackground(), while the shared lists are used on the main thread, where the `done`
 * callbacks run.
 */
#include "file_commands.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <vector>

#include "core/command.h"
#include "core/json/json.h"
#include "core/platform/atomic_file.h"
#include "downloads.h"
#include "file_dialogs.h"
#include "file_handover.h"
#include "held_transfers.h"

namespace quillbarn {

namespace {

// Main thread only.
std::filesystem::path scratch;
// Raised when work is started and lowered on the main thread just before its `done` runs.
int runningInBackground = 0;
// The local files of the last drag over the window, as the system handed them over.
std::vector<std::filesystem::path> droppedFiles;
HeldTransfers<std::filesystem::path> openedFiles;
// Shared, so a save under way keeps its result even if the entry is dropped meanwhile.
HeldTransfers<std::shared_ptr<FileResult>> keptResults;

struct Background {
  std::function<void()> work;
  std::function<void()> done;
};

// A reply kept for a later answer, with the context it belongs to.
struct HeldReply {
  WebKitScriptMessageReply* reply;
  JSCContext* jsContext;

  // The answer may come long after the command handler has returned, so both objects are
  // referenced here.
  HeldReply(WebKitScriptMessageReply* r, JSCContext* context)
      : reply(webkit_script_message_reply_ref(r)), jsContext(JSC_CONTEXT(g_object_ref(context))) {}
  // A copy would release the same two references a second time; callers share one object through a
  // shared_ptr instead.
  HeldReply(const HeldReply&) = delete;
  ~HeldReply() {
    webkit_script_message_reply_unref(reply);
    g_object_unref(jsContext);
  }

  // A good result goes to the page as a string holding JSON text, not as an object. A bad one
  // becomes an error with its message.
  void answer(const CommandReply& result) const {
    if (result.ok) {
      g_autoptr(JSCValue) value = jsc_value_new_string(jsContext, result.text.c_str());
      webkit_script_message_reply_return_value(reply, value);
    } else {
      webkit_script_message_reply_return_error_message(reply, result.text.c_str());
    }
  }
};

std::string objectReply(const std::function<void(json::Builder&)>& fields) {
  json::Builder builder;
  builder.beginObject();
  fields(builder);
  builder.end();
  return json::toText(std::move(builder).finish().root(), json::Layout::kCompact);
}

// Written from decimal text, so a 64-bit value is not rounded through a double on the way.
void numberField(json::Builder& builder, std::string_view key, std::uint64_t value) {
  builder.key(key);
  (void)builder.number(std::to_string(value));
}

// A file that fits a field, as its text.
CommandReply readSmallFile(const std::filesystem::path& path) try {
  const WorkerReply text = readTextFileInWorker(path);
  if (!text.ok) return {false, std::string(text.text())};
  const std::string name = path.filename().string();
  return {true, objectReply([&](json::Builder& builder) {
            builder.key("name");
            builder.string(name);
            builder.key("text");
            builder.string(text.bytes());
          })};
} catch (const std::bad_alloc&) {
  // This runs on a task thread, and an exception must not escape into GLib's code, so running out
  // of memory becomes an ordinary failed reply.
  return {false, std::string(kOutOfMemory)};
}

void openChosenFile(const std::filesystem::path& path, std::shared_ptr<HeldReply> held) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) {
    held->answer({false, "无法读取文件"});
    return;
  }
  // A file of exactly kLargeFileBytes is still sent as text; one byte more and the page gets a
  // number instead.
  if (size > kLargeFileBytes) {
    const std::uint64_t id = openedFiles.add(path);
    held->answer({true, objectReply([&](json::Builder& builder) {
                    builder.key("name");
                    builder.string(path.filename().string());
                    numberField(builder, "size", size);
                    numberField(builder, "file", id);
                  })});
    return;
  }
  // Written by the task thread and read in `done`. It needs no lock, because `done` runs only
  // after the work has returned.
  auto result = std::make_shared<CommandReply>();
  runInBackground([result, path] { *result = readSmallFile(path); },
                  [result, held] { held->answer(*result); });
}

// Remembers the local files a drag over the window carries: the web view hands the page no more
// than their names, or nothing at all for a file manager's drop.
void onDragDataReceived(GtkWidget*, GdkDragContext*, gint, gint, GtkSelectionData* data, guint,
                        guint, gpointer) {
  g_auto(GStrv) uris = gtk_selection_data_get_uris(data);
  // Cleared before the null test, so a drag without URIs, such as plain text, also forgets the
  // files of the one before.
  droppedFiles.clear();
  if (!uris) return;
  for (char** uri = uris; *uri; ++uri) {
    g_autofree char* path = g_filename_from_uri(*uri, nullptr, nullptr);
    // A URI that is no local file, such as an https link, gives null and is left out.
    if (path) droppedFiles.emplace_back(path);
  }
}

void saveTo(std::optional<std::filesystem::path> chosen,
            std::function<Expected<>(const std::filesystem::path&)> write, SaveDone done) {
  // An empty message is how the caller tells a cancelled dialog from a failed write.
  if (!chosen) {
    done({false, ""});
    return;
  }
  auto written = std::make_shared<Expected<>>();
  runInBackground([written, write, path = *chosen] { *written = write(path); },
                  [written, done, path = *chosen] {
                    // Only a file really written is remembered, and it is done here because that
                    // list belongs to the main thread.
                    if (*written) rememberSavedFile(path);
                    done(*written ? SaveOutcome{true, path.string()}
                                  : SaveOutcome{false, written->error().message});
                  });
}

}  // namespace

// Call this before commands are served: until then `scratch` is empty and no drag is noticed.
void installFileCommands(WebKitWebView* view, std::string scratchFolder) {
  scratch = std::move(scratchFolder);
  g_signal_connect(view, "drag-data-received", G_CALLBACK(onDragDataReceived), nullptr);
}

// Call this on the main thread: GTask delivers the callback to the main context of the thread that
// created the task, and the counter has no lock. `work` must not throw or touch the main-thread
// lists.
void runInBackground(std::function<void()> work, std::function<void()> done) {
  ++runningInBackground;
  // Only the local reference ends with this function; GTask holds its own until the callback has
  // run.
  g_autoptr(GTask) task = g_task_new(
      nullptr, nullptr,
      [](GObject*, GAsyncResult* result, gpointer) {
        --runningInBackground;
        static_cast<Background*>(g_task_get_task_data(G_TASK(result)))->done();
      },
      nullptr);
  // The task owns both functions, so what they capture lives until the task is freed.
  g_task_set_task_data(task, new Background{std::move(work), std::move(done)},
                       [](gpointer data) { delete static_cast<Background*>(data); });
  g_task_run_in_thread(task, [](GTask* running, gpointer, gpointer data, GCancellable*) {
    static_cast<Background*>(data)->work();
    g_task_return_boolean(running, TRUE);
  });
}

bool fileCommandsRunning() { return runningInBackground > 0; }

void openTextFileFromArgs(JSCContext* jsContext, std::string_view argsJson,
                          WebKitScriptMessageReply* reply) {
  // The command has no arguments to use; runCommand() is called for its check, and its "null" is
  // not the answer sent after a good check.
  const CommandReply checked =
      runCommand(openTextFileCommand, argsJson, [](const CommandArgs&) { return "null"; });
  auto held = std::make_shared<HeldReply>(reply, jsContext);
  if (!checked.ok) {
    held->answer(checked);
    return;
  }
  chooseFileToOpen([held](std::optional<std::filesystem::path> chosen) {
    if (!chosen) {
      // Cancelling is a success with null, not an error.
      held->answer({true, "null"});
      return;
    }
    openChosenFile(*chosen, held);
  });
}

void openDroppedFileFromArgs(JSCContext* jsContext, std::string_view argsJson,
                             WebKitScriptMessageReply* reply) {
  std::optional<std::filesystem::path> dropped;
  const CommandReply checked =
      runCommand(openDroppedFileCommand, argsJson, [&](const CommandArgs& args) -> CommandResult {
        const std::string name = args.string("name");
        // The first match wins: after a drop of /a/x.txt and /b/x.txt, "x.txt" opens /a/x.txt, and
        // so does an empty name.
        const auto found = std::find_if(droppedFiles.begin(), droppedFiles.end(),
                                        [&name](const std::filesystem::path& path) {
                                          return name.empty() || path.filename() == name;
                                        });
        if (found != droppedFiles.end()) dropped = *found;
        return "null";
      });
  auto held = std::make_shared<HeldReply>(reply, jsContext);
  // One answer serves both cases: the error if the check failed, or the "null" from the lambda if
  // no dropped file matched.
  if (!checked.ok || !dropped) {
    held->answer(checked);
    return;
  }
  openChosenFile(*dropped, held);
}

void runOnFileFromArgs(JSCContext* jsContext, std::string_view argsJson, std::string call,
                       WebKitScriptMessageReply* reply) {
  std::string command;
  std::string commandArgs;
  FileArguments files;
  const CommandReply checked =
      runCommand(runOnFileCommand, argsJson, [&](const CommandArgs& args) -> CommandResult {
        command = args.string("command");
        commandArgs = args.string("args");
        // The parsed document points into its text.
        const std::string filesJson = args.string("files");
        const json::ParseResult named = json::parse(filesJson);
        if (!named.ok() || named.document.root().kind() != json::Kind::kObject) {
          return failure("命令 run_on_file 的参数 files 必须是 JSON 对象");
        }
        for (const json::Member& member : named.document.root().members()) {
          // The page names files by number only, so it can reach nothing but what was opened
          // before. {"text": 3} looks up number 3 and pairs its path with "text".
          const std::filesystem::path* opened =
              member.value.kind() == json::Kind::kNumber
                  ? openedFiles.find(
                        std::strtoull(std::string(member.value.numberText()).c_str(), nullptr, 10))
                  : nullptr;
          if (!opened) return failure("文件已不可用，请重新打开");
          // The path is copied, so the task thread never looks into `openedFiles`.
          files.emplace_back(member.key.string(), *opened);
        }
        return "null";
      });
  auto held = std::make_shared<HeldReply>(reply, jsContext);
  if (!checked.ok) {
    held->answer(checked);
    return;
  }
  // Empty until the work has filled it in, hence the double dereference in `done`.
  auto result = std::make_shared<std::optional<Expected<FileResult>>>();
  runInBackground(
      [result, command, commandArgs, files, folder = scratch, call] {
        *result = runCommandOnFiles(command, commandArgs, files, folder, call);
      },
      [result, held] {
        Expected<FileResult>& run = **result;
        if (!run) {
          held->answer({false, run.error().message});
          return;
        }
        // No descriptor means the command gave a plain reply. That reply is put in as it stands,
        // so it has to be JSON already: 42 gives {"reply":42}.
        if (run->text.get() < 0) {
          held->answer({true, "{\"reply\":" + run->reply + "}"});
          return;
        }
        // Preview and size are taken out first, because `*run` is moved into the kept result
        // below.
        const std::string preview = std::move(run->preview);
        const std::uint64_t size = run->size;
        const std::uint64_t id = keptResults.add(std::make_shared<FileResult>(std::move(*run)));
        held->answer({true, objectReply([&](json::Builder& builder) {
                        builder.key("preview");
                        builder.string(preview);
                        numberField(builder, "size", size);
                        numberField(builder, "result", id);
                      })});
      });
}

void saveBytes(std::string name, bool secret, OwnedBytes bytes, SaveDone done) {
  // std::function copies what it captures; sharing lets the dialog and write callbacks hold one
  // buffer.
  auto shared = std::make_shared<OwnedBytes>(std::move(bytes));
  // 0600 lets the owner alone read and write; 0644 lets others read too.
  const mode_t mode = secret ? 0600 : 0644;
  chooseFileToSave(name, [shared, mode, done](std::optional<std::filesystem::path> chosen) {
    saveTo(
        chosen,
        [shared, mode](const std::filesystem::path& path) {
          return writeFileAtomically(path, viewOf(shared->get()), mode);
        },
        done);
  });
}

void saveKeptResult(std::uint64_t id, std::string name, SaveDone done) {
  std::shared_ptr<FileResult>* kept = keptResults.find(id);
  if (!kept) {
    done({false, "结果已不可用，请重新运行"});
    return;
  }
  // The dialog may stay open for long. This copy keeps the result alive without relying on the
  // pointer into `keptResults`.
  std::shared_ptr<FileResult> result = *kept;
  chooseFileToSave(name, [result, done](std::optional<std::filesystem::path> chosen) {
    saveTo(
        chosen,
        [result](const std::filesystem::path& path) {
          return saveFileResult(result->text, path, 0644);
        },
        done);
  });
}

}  // namespace quillbarn
