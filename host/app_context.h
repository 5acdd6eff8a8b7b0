#pragma once

#include <span>
#include <string>
#include <string_view>

#include "asset_store.h"

namespace quillbarn {

struct WindowDefinition {
  std::string_view label = "main";
  std::string_view title = "匠匣";
  int width = 1200;
  int height = 800;
  int minWidth = 800;
  int minHeight = 500;
};

// Everything the host needs to know before it opens the window; fixed at build time.
struct AppContext {
  std::string_view productName = "quillbarn";
  std::string_view version;  // the build's version, as the About card shows it
  std::string_view identifier = "io.github.quillbarn";
  std::string_view scheme = "quillbarn";
  std::string_view origin = "quillbarn://app";
  WindowDefinition window;
  std::span<const CompressedAsset> assets;

  std::string pageUrl() const { return std::string(origin) + "/index.html"; }
};

// Builds the context over the given asset table. Throws std::runtime_error when the table cannot
// serve the page, which would leave the window empty.
AppContext buildAppContext(std::span<const CompressedAsset> assets);

}  // namespace quillbarn
