#pragma once

#include <glib.h>

#include <string>

namespace quillbarn {

// GBytes over `text`, which it takes over without a copy and frees with its last reference.
inline GBytes* bytesTakenFrom(std::string text) {
  auto* owned = new std::string(std::move(text));
  return g_bytes_new_with_free_func(
      owned->data(), owned->size(), [](gpointer data) { delete static_cast<std::string*>(data); },
      owned);
}

}  // namespace quillbarn
