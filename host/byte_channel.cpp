#include "byte_channel.h"

#include <libsoup/soup.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/command.h"
#include "external_url.h"
#include "file_commands.h"
#include "held_transfers.h"
#include "kept_channel.h"
#include "owned_bytes.h"
#include "page_memory.h"
#include "scheme_response.h"
#include "worker/memory_return.h"
#include "worker/worker_pool.h"

namespace quillbarn {

namespace {

constexpr const char* kResultHeader = "X-Quillbarn-Result";
// Names what the host holds for the next request of a transfer: the upload to add to, or the rest
// of a result.
constexpr const char* kHeldHeader = "X-Quillbarn-Held";
constexpr const char* kTransferLost = "大文本的传输已中断，请重试";
// A page that asks for a result in parts gets at most this many bytes a response: the web view
// takes a response in with the page's thread stopped until its last byte has arrived.
constexpr gsize kResultPart = gsize{8} << 20;
// An input or result from which on the page is asked to give the memory back afterwards.
constexpr std::size_t kLargeTransfer = std::size_t{8} << 20;

constexpr std::string_view kUploadName = ":upload";
constexpr std::string_view kRestName = ":rest";
constexpr std::string_view kSaveName = ":save";
constexpr std::string_view kTextFileName = ":text-file";

// The parts of an input, as they came; they go to the worker process as they are.
using InputParts = std::vector<OwnedBytes>;

struct RestOfResult {
  OwnedBytes bytes;
  gsize sent = 0;
};

HeldTransfers<InputParts> uploads;
HeldTransfers<RestOfResult> results;
std::atomic<int> runningCommands{0};

void finishWithMessage(WebKitURISchemeRequest* request, int status, const char* reason,
                       std::string message) {
  OwnedBytes body{bytesTakenFrom(std::move(message))};
  finishSchemeRequest(request, status, reason, "text/plain; charset=utf-8", body.get());
}

void finishTransferLost(WebKitURISchemeRequest* request) {
  finishWithMessage(request, 410, "Gone", kTransferLost);
}

// Sends the next part of the held result `id`, and lets go of the result after its last part.
void sendNextPart(WebKitURISchemeRequest* request, std::uint64_t id, ResponseHeaders headers = {}) {
  RestOfResult* rest = results.find(id);
  if (!rest) {
    finishTransferLost(request);
    return;
  }
  const gsize size = g_bytes_get_size(rest->bytes.get());
  const gsize length = std::min(kResultPart, size - rest->sent);
  OwnedBytes part{g_bytes_new_from_bytes(rest->bytes.get(), rest->sent, length)};
  rest->sent += length;
  if (rest->sent < size) {
    headers.emplace_back(kHeldHeader, std::to_string(id));
  } else {
    results.remove(id);
  }
  finishSchemeRequest(request, 200, "OK", "application/octet-stream", part.get(), headers);
}

// Called with the request's whole body. A body that cannot be read is answered here.
using BodyReader = std::function<void(WebKitURISchemeRequest* request, OwnedBytes body)>;

struct BodyRead {
  WebKitURISchemeRequest* request;
  BodyReader done;

  ~BodyRead() { g_object_unref(request); }
};

void bodyRead(GObject* source, GAsyncResult* result, gpointer data) {
  std::unique_ptr<BodyRead> read(static_cast<BodyRead*>(data));
  auto* memory = G_MEMORY_OUTPUT_STREAM(source);
  const bool complete =
      g_output_stream_splice_finish(G_OUTPUT_STREAM(memory), result, nullptr) >= 0;
  OwnedBytes body{complete ? g_memory_output_stream_steal_as_bytes(memory) : nullptr};
  g_object_unref(memory);
  if (body) {
    read->done(read->request, std::move(body));
  } else {
    finishWithMessage(read->request, 400, "Bad Request", "无法读取请求内容");
  }
}

void readBody(WebKitURISchemeRequest* request, BodyReader done) {
  GInputStream* body = webkit_uri_scheme_request_get_http_body(request);
  if (!body) {
    done(request, OwnedBytes{g_bytes_new(nullptr, 0)});
    return;
  }
  // Room for the whole body at once when its length is known, so it is never copied to grow.
  SoupMessageHeaders* headers = webkit_uri_scheme_request_get_http_headers(request);
  const goffset length = headers ? soup_message_headers_get_content_length(headers) : 0;
  GOutputStream* memory =
      length > 0 ? g_memory_output_stream_new(g_malloc(static_cast<gsize>(length)),
                                              static_cast<gsize>(length), g_realloc, g_free)
                 : g_memory_output_stream_new_resizable();
  g_output_stream_splice_async(
      memory, body,
      static_cast<GOutputStreamSpliceFlags>(G_OUTPUT_STREAM_SPLICE_CLOSE_SOURCE |
                                            G_OUTPUT_STREAM_SPLICE_CLOSE_TARGET),
      G_PRIORITY_DEFAULT, nullptr, bodyRead,
      new BodyRead{WEBKIT_URI_SCHEME_REQUEST(g_object_ref(request)), std::move(done)});
  g_object_unref(body);
}

struct PendingBytes {
  WebKitURISchemeRequest* request;
  RequestKind kind;
  std::string command;
  std::string argsJson;
  std::string call;
  bool resultInParts;
  InputParts input;
  std::size_t inputBytes = 0;
  WorkerReply reply{};

  ~PendingBytes() { g_object_unref(request); }
};

void runOnWorker(GTask* task, gpointer, gpointer data, GCancellable*) {
  auto* pending = static_cast<PendingBytes*>(data);
  try {
    std::vector<std::string_view> input;
    for (const OwnedBytes& part : pending->input) {
      input.push_back(viewOf(part.get()));
      pending->inputBytes += input.back().size();
    }
    pending->reply =
        runInWorker({pending->kind, pending->command, pending->argsJson, input, pending->call});
  } catch (const std::bad_alloc&) {
    pending->reply = failedWorkerReply(kOutOfMemory);
  }
  pending->input.clear();
  g_task_return_boolean(task, TRUE);
}

// The reply's bytes, read in place where the worker left them.
OwnedBytes bytesOf(WorkerReply reply) {
  auto* held = new WorkerReply(std::move(reply));
  const std::string_view bytes = held->bytes();
  return OwnedBytes{g_bytes_new_with_free_func(
      bytes.data(), bytes.size(), [](gpointer data) { delete static_cast<WorkerReply*>(data); },
      held)};
}

void commandFinished(GObject*, GAsyncResult* result, gpointer) {
  auto* pending = static_cast<PendingBytes*>(g_task_get_task_data(G_TASK(result)));
  WorkerReply& reply = pending->reply;
  --runningCommands;
  returnMemoryAfterLargeWork(reply.message.payload.view().size());
  if (std::max(pending->inputBytes, reply.bytes().size()) >= kLargeTransfer) {
    collectPageMemoryAfterLargeWork(webkit_uri_scheme_request_get_web_view(pending->request));
  }
  if (!reply.ok) {
    finishWithMessage(pending->request, 422, "Unprocessable Content", std::string(reply.text()));
    return;
  }
  g_autofree char* fields = g_uri_escape_string(std::string(reply.text()).c_str(), nullptr, FALSE);
  ResponseHeaders headers{{kResultHeader, fields}};
  OwnedBytes bytes = bytesOf(std::move(reply));
  if (pending->resultInParts && g_bytes_get_size(bytes.get()) > kResultPart) {
    sendNextPart(pending->request, results.add({std::move(bytes)}), std::move(headers));
  } else {
    finishSchemeRequest(pending->request, 200, "OK", "application/octet-stream", bytes.get(),
                        headers);
  }
}

void startCommand(std::unique_ptr<PendingBytes> pending) {
  ++runningCommands;
  g_autoptr(GTask) task = g_task_new(nullptr, nullptr, commandFinished, nullptr);
  g_task_set_task_data(task, pending.release(),
                       [](gpointer data) { delete static_cast<PendingBytes*>(data); });
  g_task_run_in_thread(task, runOnWorker);
}

// The parameters of a request's query.
class Query {
 public:
  explicit Query(const char* uri) {
    g_autoptr(GUri) parsed = g_uri_parse(uri, G_URI_FLAGS_ENCODED_QUERY, nullptr);
    const char* query = parsed ? g_uri_get_query(parsed) : nullptr;
    if (query) params_ = g_uri_parse_params(query, -1, "&", G_URI_PARAMS_NONE, nullptr);
  }
  ~Query() {
    if (params_) g_hash_table_unref(params_);
  }
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;

  const char* get(const char* name) const {
    return params_ ? static_cast<const char*>(g_hash_table_lookup(params_, name)) : nullptr;
  }

  // A held transfer's number; 0, which is never handed out, when there is none.
  std::uint64_t transfer(const char* name) const {
    const std::string_view text = get(name) ? get(name) : "";
    std::uint64_t id = 0;
    std::from_chars(text.data(), text.data() + text.size(), id);
    return id;
  }

 private:
  GHashTable* params_ = nullptr;
};

// Input the page sends ahead of its command, in parts; the command's own request carries the last.
void answerUpload(WebKitURISchemeRequest* request, std::uint64_t to) {
  readBody(request, [to](WebKitURISchemeRequest* answered, OwnedBytes body) {
    const std::uint64_t id = to ? to : uploads.add({});
    InputParts* upload = uploads.find(id);
    if (!upload) {
      finishTransferLost(answered);
      return;
    }
    upload->push_back(std::move(body));
    OwnedBytes empty{g_bytes_new(nullptr, 0)};
    finishSchemeRequest(answered, 200, "OK", "text/plain", empty.get(),
                        {{kHeldHeader, std::to_string(id)}});
  });
}

// Moves the parts of upload `id` (none when 0) into `parts`; false when the upload is gone.
bool takeUpload(std::uint64_t id, InputParts& parts) {
  if (!id) return true;
  InputParts* uploaded = uploads.find(id);
  if (!uploaded) return false;
  parts = std::move(*uploaded);
  uploads.remove(id);
  return true;
}

// A command on the body's bytes; kTextFileRequest answers the text of the file they are.
void answerCommand(WebKitURISchemeRequest* request, RequestKind kind, std::string command,
                   const Query& query) {
  const char* args = query.get("args");
  // Held by the reader's callback, which must be copyable.
  auto* pending = new PendingBytes{WEBKIT_URI_SCHEME_REQUEST(g_object_ref(request)),
                                   kind,
                                   std::move(command),
                                   args ? args : "{}",
                                   query.get("call") ? query.get("call") : "",
                                   query.get("parts") != nullptr,
                                   {}};
  const std::uint64_t upload = query.transfer("upload");
  readBody(request, [pending, upload](WebKitURISchemeRequest*, OwnedBytes body) {
    std::unique_ptr<PendingBytes> owned(pending);
    if (!takeUpload(upload, owned->input)) {
      finishTransferLost(owned->request);
      return;
    }
    owned->input.push_back(std::move(body));
    startCommand(std::move(owned));
  });
}

void answerKept(WebKitURISchemeRequest* request, std::string operation, const Query& query) {
  const char* keptName = query.get("name");
  const std::uint64_t upload = query.transfer("upload");
  readBody(request,
           [operation = std::move(operation), keptName = std::string(keptName ? keptName : ""),
            upload](WebKitURISchemeRequest* answered, OwnedBytes body) {
             InputParts parts;
             if (!takeUpload(upload, parts)) {
               finishTransferLost(answered);
               return;
             }
             parts.push_back(std::move(body));
             answerKeptRequest(answered, operation, keptName, std::move(parts));
           });
}

// The body, or the kept result named by `result`, saved where the user says.
void answerSave(WebKitURISchemeRequest* request, const Query& query) {
  const char* suggested = query.get("name");
  std::string name = suggested ? suggested : "";
  const bool secret = query.get("secret") != nullptr;
  const std::uint64_t kept = query.transfer("result");
  readBody(request, [name = std::move(name), secret, kept](WebKitURISchemeRequest* answered,
                                                           OwnedBytes body) mutable {
    g_object_ref(answered);
    SaveDone done = [answered](SaveOutcome outcome) {
      if (outcome.saved || outcome.pathOrMessage.empty()) {
        std::string reply = outcome.saved ? outcome.pathOrMessage : "";
        OwnedBytes bytes{bytesTakenFrom(std::move(reply))};
        finishSchemeRequest(answered, 200, "OK", "text/plain; charset=utf-8", bytes.get());
      } else {
        finishWithMessage(answered, 422, "Unprocessable Content", std::move(outcome.pathOrMessage));
      }
      g_object_unref(answered);
    };
    if (kept) {
      saveKeptResult(kept, std::move(name), std::move(done));
    } else {
      saveBytes(std::move(name), secret, std::move(body), std::move(done));
    }
  });
}

// WebKit sends no Origin header with a same-origin request, nor with a no-cors one from a frame,
// so the referring document decides: it must be one of the app's own. A document of any other
// origin (a sandboxed or data: frame) refers as itself, or sends its opaque origin as "null", and
// one that hides its referrer is refused too. A synchronous request sends the app's own origin and
// no referrer; only the app's documents can send that origin.
bool fromAppDocument(SoupMessageHeaders* headers, std::string_view appOrigin) {
  if (!headers) return false;
  const char* origin = soup_message_headers_get_one(headers, "Origin");
  const char* referrer = soup_message_headers_get_one(headers, "Referer");
  if (origin) return appOrigin == origin;
  return referrer && isOnOrigin(referrer, appOrigin);
}

}  // namespace

void answerByteChannelRequest(WebKitURISchemeRequest* request, std::string_view appOrigin) {
  SoupMessageHeaders* headers = webkit_uri_scheme_request_get_http_headers(request);
  if (!fromAppDocument(headers, appOrigin)) {
    finishWithMessage(request, 403, "Forbidden", "字节通道只接受应用自身页面的请求");
    return;
  }
  const char* method = webkit_uri_scheme_request_get_http_method(request);
  if (!method || g_strcmp0(method, "POST") != 0) {
    finishWithMessage(request, 405, "Method Not Allowed", "字节通道只接受 POST 请求");
    return;
  }
  const std::string_view path = webkit_uri_scheme_request_get_path(request);
  g_autofree char* unescaped =
      g_uri_unescape_string(std::string(path.substr(byteChannelPrefix.size())).c_str(), nullptr);
  const std::string name = unescaped ? unescaped : "";
  const Query query(webkit_uri_scheme_request_get_uri(request));
  if (name == kUploadName) {
    answerUpload(request, query.transfer("to"));
  } else if (name == kRestName) {
    sendNextPart(request, query.transfer("of"));
  } else if (name.starts_with(keptChannelPrefix)) {
    answerKept(request, name.substr(keptChannelPrefix.size()), query);
  } else if (name == kSaveName) {
    answerSave(request, query);
  } else if (name == kTextFileName) {
    answerCommand(request, kTextFileRequest, {}, query);
  } else {
    answerCommand(request, kBytesRequest, name, query);
  }
}

bool byteChannelCommandsRunning() { return runningCommands > 0; }

}  // namespace quillbarn
