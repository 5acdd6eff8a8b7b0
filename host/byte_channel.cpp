#include "byte_channel.h"

#include <libsoup/soup.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/bytes_command.h"
#include "external_url.h"
#include "held_transfers.h"
#include "owned_bytes.h"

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

constexpr std::string_view kUploadName = ":upload";
constexpr std::string_view kRestName = ":rest";

struct BytesUnref {
  void operator()(GBytes* bytes) const { g_bytes_unref(bytes); }
};
using OwnedBytes = std::unique_ptr<GBytes, BytesUnref>;

std::string_view viewOf(GBytes* bytes) {
  gsize size = 0;
  const auto* data = static_cast<const char*>(g_bytes_get_data(bytes, &size));
  return {data ? data : "", size};
}

struct RestOfResult {
  OwnedBytes bytes;
  gsize sent = 0;
};

HeldTransfers<std::string> uploads;
HeldTransfers<RestOfResult> results;
std::atomic<int> runningCommands{0};

using Headers = std::vector<std::pair<const char*, std::string>>;

// Finishes the request with `body`, which the response holds on to until it has been read.
void finish(WebKitURISchemeRequest* request, int status, const char* reason,
            const char* contentType, GBytes* body, const Headers& extraHeaders = {}) {
  g_autoptr(GInputStream) stream = g_memory_input_stream_new_from_bytes(body);
  g_autoptr(WebKitURISchemeResponse) response =
      webkit_uri_scheme_response_new(stream, static_cast<gint64>(g_bytes_get_size(body)));
  webkit_uri_scheme_response_set_status(response, status, reason);
  webkit_uri_scheme_response_set_content_type(response, contentType);
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", contentType);
  for (const auto& [name, value] : extraHeaders) {
    soup_message_headers_append(headers, name, value.c_str());
  }
  webkit_uri_scheme_response_set_http_headers(response, headers);
  webkit_uri_scheme_request_finish_with_response(request, response);
}

void finishWithMessage(WebKitURISchemeRequest* request, int status, const char* reason,
                       std::string message) {
  OwnedBytes body{bytesTakenFrom(std::move(message))};
  finish(request, status, reason, "text/plain; charset=utf-8", body.get());
}

void finishTransferLost(WebKitURISchemeRequest* request) {
  finishWithMessage(request, 410, "Gone", kTransferLost);
}

// Sends the next part of the held result `id`, and lets go of the result after its last part.
void sendNextPart(WebKitURISchemeRequest* request, std::uint64_t id, Headers headers = {}) {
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
  finish(request, 200, "OK", "application/octet-stream", part.get(), headers);
}

// Reads the request's body whole, then calls `done` with it, or with null when it cannot be read.
using BodyReader = std::function<void(OwnedBytes body)>;

void bodyRead(GObject* source, GAsyncResult* result, gpointer data) {
  std::unique_ptr<BodyReader> done(static_cast<BodyReader*>(data));
  auto* memory = G_MEMORY_OUTPUT_STREAM(source);
  g_autoptr(GError) error = nullptr;
  const bool read = g_output_stream_splice_finish(G_OUTPUT_STREAM(memory), result, &error) >= 0;
  OwnedBytes body{read ? g_memory_output_stream_steal_as_bytes(memory) : nullptr};
  g_object_unref(memory);
  (*done)(std::move(body));
}

void readBody(WebKitURISchemeRequest* request, BodyReader done) {
  GInputStream* body = webkit_uri_scheme_request_get_http_body(request);
  if (!body) {
    done(OwnedBytes{g_bytes_new(nullptr, 0)});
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
      G_PRIORITY_DEFAULT, nullptr, bodyRead, new BodyReader(std::move(done)));
  g_object_unref(body);
}

struct PendingBytes {
  WebKitURISchemeRequest* request;
  std::string command;
  std::string argsJson;
  bool resultInParts = false;
  OwnedBytes input;
  BytesReply reply{};

  ~PendingBytes() { g_object_unref(request); }
};

void runOnWorker(GTask* task, gpointer, gpointer data, GCancellable*) {
  auto* pending = static_cast<PendingBytes*>(data);
  pending->reply =
      invokeBytesCommand(pending->command, pending->argsJson, viewOf(pending->input.get()));
  // The input may be large: let it go before the reply is sent.
  pending->input.reset();
  g_task_return_boolean(task, TRUE);
}

void commandFinished(GObject*, GAsyncResult* result, gpointer) {
  auto* pending = static_cast<PendingBytes*>(g_task_get_task_data(G_TASK(result)));
  BytesReply& reply = pending->reply;
  --runningCommands;
  if (!reply.ok) {
    finishWithMessage(pending->request, 422, "Unprocessable Content", std::move(reply.text));
    return;
  }
  g_autofree char* fields = g_uri_escape_string(reply.text.c_str(), nullptr, FALSE);
  Headers headers{{kResultHeader, fields}};
  OwnedBytes bytes{bytesTakenFrom(std::move(reply.bytes))};
  if (pending->resultInParts && g_bytes_get_size(bytes.get()) > kResultPart) {
    sendNextPart(pending->request, results.add({std::move(bytes)}), std::move(headers));
  } else {
    finish(pending->request, 200, "OK", "application/octet-stream", bytes.get(), headers);
  }
}

void startCommand(std::unique_ptr<PendingBytes> pending) {
  g_autoptr(GTask) task = g_task_new(nullptr, nullptr, commandFinished, nullptr);
  g_task_set_task_data(task, pending.release(),
                       [](gpointer data) { delete static_cast<PendingBytes*>(data); });
  g_task_run_in_thread(task, runOnWorker);
}

// The request's query parameter `name`, if it has one.
std::optional<std::string> queryParameter(const char* uri, const char* name) {
  g_autoptr(GUri) parsed = g_uri_parse(uri, G_URI_FLAGS_ENCODED_QUERY, nullptr);
  const char* query = parsed ? g_uri_get_query(parsed) : nullptr;
  if (!query) return std::nullopt;
  g_autoptr(GHashTable) params = g_uri_parse_params(query, -1, "&", G_URI_PARAMS_NONE, nullptr);
  const auto* value =
      params ? static_cast<const char*>(g_hash_table_lookup(params, name)) : nullptr;
  if (!value) return std::nullopt;
  return value;
}

// A held transfer's number from the query; 0, which is never handed out, when it has none.
std::uint64_t transferParameter(const char* uri, const char* name) {
  const auto text = queryParameter(uri, name);
  std::uint64_t id = 0;
  if (text) std::from_chars(text->data(), text->data() + text->size(), id);
  return id;
}

// Input the page sends ahead of its command, in parts; the command's own request carries the last.
void answerUpload(WebKitURISchemeRequest* request, std::uint64_t to) {
  g_object_ref(request);
  readBody(request, [request, to](OwnedBytes body) {
    const std::uint64_t id = !body ? 0 : to ? to : uploads.add({});
    std::string* upload = uploads.find(id);
    if (!body) {
      finishWithMessage(request, 400, "Bad Request", "无法读取请求内容");
    } else if (!upload) {
      finishTransferLost(request);
    } else {
      upload->append(viewOf(body.get()));
      OwnedBytes empty{g_bytes_new(nullptr, 0)};
      finish(request, 200, "OK", "text/plain", empty.get(), {{kHeldHeader, std::to_string(id)}});
    }
    g_object_unref(request);
  });
}

void answerCommand(WebKitURISchemeRequest* request, std::string command, const char* uri) {
  // Held by the reader's callback, which must be copyable.
  auto* pending = new PendingBytes{WEBKIT_URI_SCHEME_REQUEST(g_object_ref(request)),
                                   std::move(command),
                                   queryParameter(uri, "args").value_or("{}"),
                                   queryParameter(uri, "parts").has_value(),
                                   nullptr,
                                   {}};
  const std::uint64_t upload = transferParameter(uri, "upload");
  ++runningCommands;
  readBody(request, [pending, upload](OwnedBytes body) {
    std::unique_ptr<PendingBytes> owned(pending);
    std::string* uploaded = upload ? uploads.find(upload) : nullptr;
    if (!body || (upload && !uploaded)) {
      --runningCommands;
      if (!body) {
        finishWithMessage(owned->request, 400, "Bad Request", "无法读取请求内容");
      } else {
        finishTransferLost(owned->request);
      }
      return;
    }
    if (uploaded) {
      uploaded->append(viewOf(body.get()));
      body.reset(bytesTakenFrom(std::move(*uploaded)));
      uploads.remove(upload);
    }
    owned->input = std::move(body);
    startCommand(std::move(owned));
  });
}

// WebKit sends no Origin header with a same-origin request, nor with a no-cors one from a frame,
// so the referring document decides: it must be one of the app's own. A document of any other
// origin (a sandboxed or data: frame) refers as itself, and one that hides its referrer is
// refused too.
bool fromAppDocument(SoupMessageHeaders* headers, std::string_view appOrigin) {
  if (!headers) return false;
  const char* origin = soup_message_headers_get_one(headers, "Origin");
  const char* referrer = soup_message_headers_get_one(headers, "Referer");
  return (!origin || appOrigin == origin) && referrer && isOnOrigin(referrer, appOrigin);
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
  const char* uri = webkit_uri_scheme_request_get_uri(request);
  if (name == kUploadName) {
    answerUpload(request, transferParameter(uri, "to"));
  } else if (name == kRestName) {
    sendNextPart(request, transferParameter(uri, "of"));
  } else {
    answerCommand(request, name, uri);
  }
}

bool byteChannelCommandsRunning() { return runningCommands > 0; }

}  // namespace quillbarn
