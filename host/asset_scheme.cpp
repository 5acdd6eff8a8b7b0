#include "asset_scheme.h"

#include <libsoup/soup.h>

#include <string>

#include "byte_channel.h"
#include "external_url.h"
#include "owned_bytes.h"

namespace quillbarn {

namespace {

void finishNotFound(WebKitURISchemeRequest* request) {
  g_autoptr(GError) error =
      g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "not part of the app");
  webkit_uri_scheme_request_finish_error(request, error);
}

void answerRequest(WebKitURISchemeRequest* request, gpointer data) {
  const auto& context = *static_cast<const AppContext*>(data);
  const char* uri = webkit_uri_scheme_request_get_uri(request);
  if (!uri || !isOnOrigin(uri, context.origin)) {
    finishNotFound(request);
    return;
  }
  const char* path = webkit_uri_scheme_request_get_path(request);
  if (path && std::string_view(path).starts_with(byteChannelPrefix)) {
    answerByteChannelRequest(request, context.origin);
    return;
  }
  auto served = serveAsset(context.assets, path ? path : "");
  if (!served) {
    finishNotFound(request);
    return;
  }
  const std::string contentType(served->contentType);
  g_autoptr(GBytes) bytes = bytesTakenFrom(std::move(served->body));
  g_autoptr(GInputStream) stream = g_memory_input_stream_new_from_bytes(bytes);
  g_autoptr(WebKitURISchemeResponse) response =
      webkit_uri_scheme_response_new(stream, static_cast<gint64>(g_bytes_get_size(bytes)));
  webkit_uri_scheme_response_set_status(response, 200, "OK");
  webkit_uri_scheme_response_set_content_type(response, contentType.c_str());
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", contentType.c_str());
  webkit_uri_scheme_response_set_http_headers(response, headers);
  webkit_uri_scheme_request_finish_with_response(request, response);
}

}  // namespace

void registerAssetScheme(WebKitWebContext* webContext, const AppContext& context) {
  const std::string scheme(context.scheme);
  webkit_web_context_register_uri_scheme(webContext, scheme.c_str(), answerRequest,
                                         const_cast<AppContext*>(&context), nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(webContext);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
}

}  // namespace quillbarn
