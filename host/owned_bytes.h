#pragma once

#include <glib.h>

#include <memory>
#include <string>
#include <string_view>

#include "core/owned.h"

namespace quillbarn {

using OwnedBytes = Owned<GBytes, g_bytes_unref>;

// GBytes over `text`, which it takes over without a copy and frees with its last reference.
inline GBytes* bytesTakenFrom(std::string text) {
  auto* owned = new std::string(std::move(text));
  return g_bytes_new_with_free_func(
      owned->data(), owned->size(), [](gpointer data) { delete static_cast<std::string*>(data); },
      owned);
}

inline std::string_view viewOf(GBytes* bytes) {
  gsize size = 0;
  const auto* data = static_cast<const char*>(g_bytes_get_data(bytes, &size));
  return {data ? data : "", size};
}

}  // namespace quillbarn
