#pragma once

// The third-party conformance vectors beside the repository, read at test time.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace quillbarn {

inline std::filesystem::path sharedTestdata(const std::string& relative) {
  return std::filesystem::path(QUILLBARN_SHARED_TESTDATA) / relative;
}

inline std::string readTestFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace quillbarn
