/*
 * Wraps a byte buffer in a stream and finishes a WebKit scheme request with it, giving the length,
 * status and headers explicitly.
 */
#include "scheme_response.h"

#include <libsoup/soup.h>

namespace quillbarn {

void finishSchemeRequest(WebKitURISchemeRequest* request, int status, const char* reason,
                         const char* contentType, GBytes* body,
                         const ResponseHeaders& extraHeaders) {
  g_autoptr(GInputStream) stream = g_memory_input_stream_new_from_bytes(body);
  g_autoptr(WebKitURISchemeResponse) response =
      webkit_uri_scheme_response_new(stream, static_cast<gint64>(g_bytes_get_size(body)));
  webkit_uri_scheme_response_set_status(response, status, reason);
  webkit_uri_scheme_response_set_content_type(response, contentType);
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", contentType);
  for (const auto& [name, value] : extraHeaders) {
    // Appends rather than replaces, so a repeated name, even Content-Type, would be sent as a
    // second header.
    soup_message_headers_append(headers, name, value.c_str());
  }
  // The response takes ownership of the headers here, so they must not be freed afterwards.
  webkit_uri_scheme_response_set_http_headers(response, headers);
  webkit_uri_scheme_request_finish_with_response(request, response);
}

}  // namespace quillbarn
