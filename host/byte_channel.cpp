#include "byte_channel.h"

#include <libsoup/soup.h>

#include <atomic>
#include <string>

#include "core/bytes_command.h"
#include "external_url.h"

namespace quillbarn {

namespace {

constexpr const char* kResultHeader = "X-Quillbarn-Result";

std::atomic<int> runningCommands{0};

struct PendingBytes {
  WebKitURISchemeRequest* request;
  std::string command;
  std::string argsJson;
  GBytes* input = nullptr;
  BytesReply reply{};
};

void freePendingBytes(gpointer data) {
  auto* pending = static_cast<PendingBytes*>(data);
  g_object_unref(pending->request);
  if (pending->input) g_bytes_unref(pending->input);
  delete pending;
}

// Finishes the request with `body`, whose bytes the response takes over without a copy.
void finish(WebKitURISchemeRequest* request, int status, const char* reason,
            const char* contentType, std::string body, const char* resultHeader = nullptr) {
  auto* owned = new std::string(std::move(body));
  g_autoptr(GBytes) bytes = g_bytes_new_with_free_func(
      owned->data(), owned->size(), [](gpointer text) { delete static_cast<std::string*>(text); },
      owned);
  g_autoptr(GInputStream) stream = g_memory_input_stream_new_from_bytes(bytes);
  g_autoptr(WebKitURISchemeResponse) response =
      webkit_uri_scheme_response_new(stream, static_cast<gint64>(g_bytes_get_size(bytes)));
  webkit_uri_scheme_response_set_status(response, status, reason);
  webkit_uri_scheme_response_set_content_type(response, contentType);
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", contentType);
  if (resultHeader) soup_message_headers_append(headers, kResultHeader, resultHeader);
  webkit_uri_scheme_response_set_http_headers(response, headers);
  webkit_uri_scheme_request_finish_with_response(request, response);
}

void finishWithMessage(WebKitURISchemeRequest* request, int status, const char* reason,
                       std::string message) {
  finish(request, status, reason, "text/plain; charset=utf-8", std::move(message));
}

void runOnWorker(GTask* task, gpointer, gpointer data, GCancellable*) {
  auto* pending = static_cast<PendingBytes*>(data);
  gsize size = 0;
  const auto* input = static_cast<const char*>(g_bytes_get_data(pending->input, &size));
  pending->reply =
      invokeBytesCommand(pending->command, pending->argsJson, std::string_view(input, size));
  // The input may be large: let it go before the reply is sent.
  g_bytes_unref(pending->input);
  pending->input = nullptr;
  g_task_return_boolean(task, TRUE);
}

void commandFinished(GObject*, GAsyncResult* result, gpointer) {
  auto* pending = static_cast<PendingBytes*>(g_task_get_task_data(G_TASK(result)));
  BytesReply& reply = pending->reply;
  if (reply.ok) {
    g_autofree char* fields = g_uri_escape_string(reply.text.c_str(), nullptr, FALSE);
    finish(pending->request, 200, "OK", "application/octet-stream", std::move(reply.bytes), fields);
  } else {
    finishWithMessage(pending->request, 422, "Unprocessable Content", std::move(reply.text));
  }
  --runningCommands;
}

void startCommand(PendingBytes* pending) {
  g_autoptr(GTask) task = g_task_new(nullptr, nullptr, commandFinished, nullptr);
  g_task_set_task_data(task, pending, freePendingBytes);
  g_task_run_in_thread(task, runOnWorker);
}

void bodyRead(GObject* source, GAsyncResult* result, gpointer data) {
  auto* pending = static_cast<PendingBytes*>(data);
  auto* memory = G_MEMORY_OUTPUT_STREAM(source);
  g_autoptr(GError) error = nullptr;
  if (g_output_stream_splice_finish(G_OUTPUT_STREAM(memory), result, &error) < 0) {
    finishWithMessage(pending->request, 400, "Bad Request", "无法读取请求内容");
    freePendingBytes(pending);
    --runningCommands;
  } else {
    pending->input = g_memory_output_stream_steal_as_bytes(memory);
    startCommand(pending);
  }
  g_object_unref(memory);
}

// The `args` parameter of the request's query, "{}" when it has none.
std::string argsOf(const char* uri) {
  g_autoptr(GUri) parsed = g_uri_parse(uri, G_URI_FLAGS_ENCODED_QUERY, nullptr);
  const char* query = parsed ? g_uri_get_query(parsed) : nullptr;
  if (!query) return "{}";
  g_autoptr(GHashTable) params = g_uri_parse_params(query, -1, "&", G_URI_PARAMS_NONE, nullptr);
  const auto* args =
      params ? static_cast<const char*>(g_hash_table_lookup(params, "args")) : nullptr;
  return args ? args : "{}";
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
  g_autofree char* command =
      g_uri_unescape_string(std::string(path.substr(byteChannelPrefix.size())).c_str(), nullptr);
  auto* pending =
      new PendingBytes{WEBKIT_URI_SCHEME_REQUEST(g_object_ref(request)), command ? command : "",
                       argsOf(webkit_uri_scheme_request_get_uri(request))};
  ++runningCommands;
  GInputStream* body = webkit_uri_scheme_request_get_http_body(request);
  if (!body) {
    pending->input = g_bytes_new(nullptr, 0);
    startCommand(pending);
    return;
  }
  // Room for the whole body at once when its length is known, so it is never copied to grow.
  const goffset length = headers ? soup_message_headers_get_content_length(headers) : 0;
  GOutputStream* memory =
      length > 0 ? g_memory_output_stream_new(g_malloc(static_cast<gsize>(length)),
                                              static_cast<gsize>(length), g_realloc, g_free)
                 : g_memory_output_stream_new_resizable();
  g_output_stream_splice_async(
      memory, body,
      static_cast<GOutputStreamSpliceFlags>(G_OUTPUT_STREAM_SPLICE_CLOSE_SOURCE |
                                            G_OUTPUT_STREAM_SPLICE_CLOSE_TARGET),
      G_PRIORITY_DEFAULT, nullptr, bodyRead, pending);
  g_object_unref(body);
}

bool byteChannelCommandsRunning() { return runningCommands > 0; }

}  // namespace quillbarn
