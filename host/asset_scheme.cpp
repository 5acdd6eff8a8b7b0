/*
 * Routes each request on the app's scheme: an address off the app's origin fails, a path under the
 * byte channel's prefix goes to that channel, and the rest is served from the asset table. WebKit
 * keeps only a raw pointer to the context, which must therefore outlive the registration.
 */
#include "asset_scheme.h"

#include <string>

#include "byte_channel.h"
#include "external_url.h"
#include "owned_bytes.h"
#include "scheme_response.h"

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
  // Tested before the assets, because serveAsset answers an unknown path with the page.
  if (path && std::string_view(path).starts_with(byteChannelPrefix)) {
    answerByteChannelRequest(request, context.origin);
    return;
  }
  auto served = serveAsset(context.assets, path ? path : "");
  // Reached only when the page cannot be decoded either.
  if (!served) {
    finishNotFound(request);
    return;
  }
  // The C call needs a null-terminated string, which a view does not promise.
  const std::string contentType(served->contentType);
  OwnedBytes body{bytesTakenFrom(std::move(served->body))};
  finishSchemeRequest(request, 200, "OK", contentType.c_str(), body.get());
}

}  // namespace

void registerAssetScheme(WebKitWebContext* webContext, const AppContext& context) {
  const std::string scheme(context.scheme);
  // The callback data is a plain pointer, so const is dropped here and restored in answerRequest.
  webkit_web_context_register_uri_scheme(webContext, scheme.c_str(), answerRequest,
                                         const_cast<AppContext*>(&context), nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(webContext);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
}

}  // namespace quillbarn
