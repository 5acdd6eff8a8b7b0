/*
 * Decodes the page once as a trial, so an unusable table fails here with an exception.
 */
#include "app_context.h"

#include <stdexcept>

namespace quillbarn {

AppContext buildAppContext(std::span<const CompressedAsset> assets) {
  AppContext context;
  context.version = QUILLBARN_VERSION;
  // Only a view: the table must outlive the context.
  context.assets = assets;
  const auto page = serveAsset(assets, "/index.html");
  if (!page || page->contentType != "text/html") {
    throw std::runtime_error("the asset table holds no usable /index.html");
  }
  return context;
}

}  // namespace quillbarn
