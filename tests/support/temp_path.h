#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <string_view>

namespace quillbarn {

// A path for `name` in the tests' temporary folder, named by the process too: CTest runs the
// cases side by side, each in a process of its own, and a fixed name would be shared.
inline std::string tempPath(std::string_view name) {
  return testing::TempDir() + "quillbarn_" + std::to_string(getpid()) + "_" + std::string(name);
}

}  // namespace quillbarn
