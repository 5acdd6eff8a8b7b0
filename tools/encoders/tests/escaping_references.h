#pragma once

// What the encoders' tests and fuzz targets hold the fast escapers to: plain escaping one byte
// at a time, and the families of inputs the differential tests walk through.

#include <cstdio>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace quillbarn {

inline std::string plainHtmlEscape(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&') {
      out += "&amp;";
    } else if (text[i] == '<') {
      out += "&lt;";
    } else if (text[i] == '>') {
      out += "&gt;";
    } else if (text.substr(i, 2) == "\xC2\xA0") {
      out += "&nbsp;";
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

inline std::string plainUrlEscape(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
        (byte >= 'a' && byte <= 'z') ||
        std::string_view("-_.!~*'()").find(c) != std::string_view::npos) {
      out += c;
    } else {
      char escape[4];
      std::snprintf(escape, sizeof escape, "%%%02X", byte);
      out += escape;
    }
  }
  return out;
}

// A named family of inputs, for a parameterised test.
struct InputFamily {
  const char* name;
  std::vector<std::string> (*inputs)();
};

inline void PrintTo(const InputFamily& family, std::ostream* out) { *out << family.name; }

// `count` texts of up to `longest` pieces each, every piece drawn from `pieces`; the same texts
// on every run.
inline std::vector<std::string> randomTexts(const std::vector<std::string>& pieces,
                                            std::size_t count, std::size_t longest) {
  std::mt19937 random(20261215);
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < count; ++i) {
    std::string text;
    for (std::size_t n = random() % (longest + 1); n > 0; --n) {
      text += pieces[random() % pieces.size()];
    }
    texts.push_back(text);
  }
  return texts;
}

// The same with single bytes drawn from `alphabet`.
inline std::vector<std::string> randomTexts(std::string_view alphabet, std::size_t count,
                                            std::size_t longest) {
  std::vector<std::string> bytes;
  for (const char c : alphabet) bytes.emplace_back(1, c);
  return randomTexts(bytes, count, longest);
}

inline std::string everyByte() {
  std::string bytes;
  for (int c = 0; c < 256; ++c) bytes += static_cast<char>(c);
  return bytes;
}

}  // namespace quillbarn
