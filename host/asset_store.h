#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quillbarn {

// One file of the page, Brotli-compressed, under its path ("/index.html").
struct CompressedAsset {
  std::string_view path;
  std::span<const unsigned char> brotli;
};

struct ServedAsset {
  std::string body;
  std::string_view contentType;
};

// The table generated at build time from page/ and the bundled script.
std::span<const CompressedAsset> compiledAssets();

// Content type by the path's extension.
std::string_view contentTypeFor(std::string_view path);

// Answers a request path from the table: "" and "/" stand for "/index.html"; a path the table
// lacks (or whose bytes fail to decode) is answered with the page itself. Empty only when the
// page itself is unusable.
std::optional<ServedAsset> serveAsset(std::span<const CompressedAsset> table,
                                      std::string_view requestPath);

// Plain Brotli decode of one stored asset.
std::optional<std::string> decompressAsset(const CompressedAsset& asset);

}  // namespace quillbarn
