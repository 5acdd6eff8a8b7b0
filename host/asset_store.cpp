/*
 * Finds a path in a table of Brotli-compressed files, unpacks the entry into a new string and
 * pairs it with a content type taken from its extension. Nothing is cached, so each call
 * decompresses again. A path that is unknown or does not decode falls back to the page, and the
 * result is empty only when that fails too.
 */
#include "asset_store.h"

#include <brotli/decode.h>

#include <algorithm>
#include <array>
#include <utility>

namespace quillbarn {

namespace {

constexpr std::string_view pagePath = "/index.html";

const CompressedAsset* findAsset(std::span<const CompressedAsset> table, std::string_view path) {
  const auto found = std::find_if(table.begin(), table.end(),
                                  [&](const CompressedAsset& asset) { return asset.path == path; });
  // Points into the caller's table; of duplicate paths the first wins.
  return found == table.end() ? nullptr : &*found;
}

std::optional<ServedAsset> decodeToServed(const CompressedAsset* asset) {
  if (!asset) return std::nullopt;
  auto body = decompressAsset(*asset);
  if (!body) return std::nullopt;
  // The type follows the entry found, not the path requested, so a fallback to the page is
  // labelled text/html.
  return ServedAsset{std::move(*body), contentTypeFor(asset->path)};
}

}  // namespace

std::string_view contentTypeFor(std::string_view path) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 10> types{{
      {".html", "text/html"},
      {".css", "text/css"},
      {".js", "text/javascript"},
      {".png", "image/png"},
      {".jpg", "image/jpeg"},
      {".jpeg", "image/jpeg"},
      {".svg", "image/svg+xml"},
      {".json", "application/json"},
      {".ico", "image/x-icon"},
      {".woff2", "font/woff2"},
  }};
  for (const auto& [extension, type] : types) {
    // Case counts: "/a.PNG" gets the default type below.
    if (path.ends_with(extension)) return type;
  }
  return "application/octet-stream";
}

std::optional<std::string> decompressAsset(const CompressedAsset& asset) {
  BrotliDecoderState* decoder = BrotliDecoderCreateInstance(nullptr, nullptr, nullptr);
  if (!decoder) return std::nullopt;
  std::string out;
  size_t availableIn = asset.brotli.size();
  const uint8_t* nextIn = asset.brotli.data();
  BrotliDecoderResult result = BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT;
  std::array<uint8_t, 64 * 1024> chunk;
  // All input is supplied at once, so a truncated stream asks for more, leaves the loop and is
  // refused below.
  while (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
    size_t availableOut = chunk.size();
    uint8_t* nextOut = chunk.data();
    result = BrotliDecoderDecompressStream(decoder, &availableIn, &nextIn, &availableOut, &nextOut,
                                           nullptr);
    // Keeps only what this pass wrote: with 64536 of 65536 bytes still free, 1000 are appended.
    out.append(reinterpret_cast<const char*>(chunk.data()), chunk.size() - availableOut);
  }
  BrotliDecoderDestroyInstance(decoder);
  // Trailing bytes after the end of the stream mean the entry is not what the build wrote.
  if (result != BROTLI_DECODER_RESULT_SUCCESS || availableIn != 0) return std::nullopt;
  return out;
}

std::optional<ServedAsset> serveAsset(std::span<const CompressedAsset> table,
                                      std::string_view requestPath) {
  const std::string_view path = requestPath.empty() || requestPath == "/" ? pagePath : requestPath;
  if (auto served = decodeToServed(findAsset(table, path))) return served;
  return decodeToServed(findAsset(table, pagePath));
}

}  // namespace quillbarn
