#pragma once

// Helpers of the crypto tools' tests: hex, files and the shared conformance vectors.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "core/json/json.h"

namespace quillbarn::testing_support {

inline std::string fromHex(std::string_view hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return bytes;
}

inline std::string toHex(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string hex;
  for (const char byte : bytes) {
    hex.push_back(kDigits[static_cast<unsigned char>(byte) >> 4]);
    hex.push_back(kDigits[static_cast<unsigned char>(byte) & 15]);
  }
  return hex;
}

inline std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The text of a conformance vector file under the shared test data, or nullopt when the folder
// is absent (the caller skips).
inline std::optional<std::string> sharedTestdata(std::string_view relativePath) {
  const std::filesystem::path path =
      std::filesystem::path(QUILLBARN_SHARED_TESTDATA) / std::string(relativePath);
  if (!std::filesystem::exists(path)) return std::nullopt;
  return readFile(path);
}

// The string member `name` of a JSON object, or "" when it is missing.
inline std::string member(json::Value object, std::string_view name) {
  for (const json::Member field : object.members()) {
    if (field.key.string() != name) continue;
    if (field.value.kind() == json::Kind::kString) return field.value.string();
    if (field.value.kind() == json::Kind::kNumber) return std::string(field.value.numberText());
    return "";
  }
  return "";
}

inline bool hasMember(json::Value object, std::string_view name) {
  for (const json::Member field : object.members()) {
    if (field.key.string() == name) return true;
  }
  return false;
}

}  // namespace quillbarn::testing_support
