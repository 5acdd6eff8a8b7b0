#include "core/text/base64.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "core/platform/huge_pages.h"

namespace quillbarn {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::uint8_t kSkip = 0xFE;
constexpr std::uint8_t kInvalid = 0xFF;

constexpr std::array<std::uint8_t, 256> kDecodeTable = [] {
  std::array<std::uint8_t, 256> table{};
  table.fill(kInvalid);
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
    table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::uint8_t>(i);
  }
  for (const char space : {'\t', '\n', '\f', '\r', ' '}) {
    table[static_cast<unsigned char>(space)] = kSkip;
  }
  return table;
}();

// The three bytes a group of four characters stands for, as one little-endian word, from four
// tables indexed by the characters in their places; bit 24 marks a character outside the
// alphabet (white space included), so one test tells whether the group decodes at once.
constexpr std::uint32_t kNotInGroup = 0x01000000;

constexpr std::array<std::array<std::uint32_t, 256>, 4> kGroupTables = [] {
  std::array<std::array<std::uint32_t, 256>, 4> tables{};
  for (std::size_t c = 0; c < 256; ++c) {
    const std::uint32_t v = kDecodeTable[c];
    if (v >= 64) {
      for (auto& table : tables) table[c] = kNotInGroup;
      continue;
    }
    tables[0][c] = v << 2;
    tables[1][c] = (v >> 4) | ((v & 15) << 12);
    tables[2][c] = ((v >> 2) << 8) | ((v & 3) << 22);
    tables[3][c] = v << 16;
  }
  return tables;
}();

}  // namespace

std::string encodeBase64(std::string_view bytes) {
  std::string out((bytes.size() + 2) / 3 * 4, '=');
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t i = 0;
  std::size_t o = 0;
  for (; i + 3 <= bytes.size(); i += 3, o += 4) {
    const std::uint32_t group = (in[i] << 16) | (in[i + 1] << 8) | in[i + 2];
    out[o] = kAlphabet[group >> 18];
    out[o + 1] = kAlphabet[(group >> 12) & 63];
    out[o + 2] = kAlphabet[(group >> 6) & 63];
    out[o + 3] = kAlphabet[group & 63];
  }
  if (const std::size_t rest = bytes.size() - i; rest > 0) {
    const std::uint32_t group = (in[i] << 16) | (rest == 2 ? in[i + 1] << 8 : 0);
    out[o] = kAlphabet[group >> 18];
    out[o + 1] = kAlphabet[(group >> 12) & 63];
    if (rest == 2) out[o + 2] = kAlphabet[(group >> 6) & 63];
  }
  return out;
}

std::optional<std::string> decodeBase64(std::string_view text) {
  // Padding is one or two "=" at the very end, after white space is taken out, and only when
  // the characters then make whole groups of four.
  std::size_t padding = 0;
  std::size_t end = text.size();
  for (std::size_t i = text.size(); i-- > 0;) {
    const char c = text[i];
    if (kDecodeTable[static_cast<unsigned char>(c)] == kSkip) continue;
    if (c != '=' || padding == 2) break;
    ++padding;
    end = i;
  }
  // One pass: white space is skipped and any other character outside the alphabet refuses the
  // text. Groups of four without white space, the usual case, are decoded at once.
  std::string out;
  out.reserve(end / 4 * 3 + 8);
  adviseHugePages(out.data(), out.capacity());  // before the first touch
  out.resize(out.capacity());
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t significant = 0;
  std::uint32_t bits = 0;
  int count = 0;
  std::size_t i = 0;
  while (i < end) {
    if (count == 0) {
      // Two groups at a time, stored as one word of which six bytes count (the output has
      // room to spare at its end).
      while (end - i >= 8) {
        const std::uint64_t first = kGroupTables[0][in[i]] | kGroupTables[1][in[i + 1]] |
                                    kGroupTables[2][in[i + 2]] | kGroupTables[3][in[i + 3]];
        const std::uint64_t second = kGroupTables[0][in[i + 4]] | kGroupTables[1][in[i + 5]] |
                                     kGroupTables[2][in[i + 6]] | kGroupTables[3][in[i + 7]];
        if ((first | second) & kNotInGroup) break;
        const std::uint64_t bytes = first | (second << 24);
        if constexpr (std::endian::native == std::endian::little) {
          std::memcpy(o, &bytes, sizeof bytes);
        } else {
          for (int k = 0; k < 6; ++k) o[k] = static_cast<unsigned char>(bytes >> (8 * k));
        }
        o += 6;
        i += 8;
        significant += 8;
      }
      while (end - i >= 4) {
        const std::uint32_t group = kGroupTables[0][in[i]] | kGroupTables[1][in[i + 1]] |
                                    kGroupTables[2][in[i + 2]] | kGroupTables[3][in[i + 3]];
        if (group & kNotInGroup) break;
        o[0] = static_cast<unsigned char>(group);
        o[1] = static_cast<unsigned char>(group >> 8);
        o[2] = static_cast<unsigned char>(group >> 16);
        o += 3;
        i += 4;
        significant += 4;
      }
      if (i == end) break;
    }
    const std::uint8_t value = kDecodeTable[in[i++]];
    if (value == kInvalid) return std::nullopt;
    if (value == kSkip) continue;
    ++significant;
    bits = (bits << 6) | value;
    if (++count == 4) {
      o[0] = static_cast<unsigned char>(bits >> 16);
      o[1] = static_cast<unsigned char>(bits >> 8);
      o[2] = static_cast<unsigned char>(bits);
      o += 3;
      bits = 0;
      count = 0;
    }
  }
  if (padding > 0 && (significant + padding) % 4 != 0) return std::nullopt;
  if (significant % 4 == 1) return std::nullopt;
  if (count == 2) *o++ = static_cast<unsigned char>(bits >> 4);
  if (count == 3) {
    *o++ = static_cast<unsigned char>(bits >> 10);
    *o++ = static_cast<unsigned char>(bits >> 2);
  }
  out.resize(static_cast<std::size_t>(o - reinterpret_cast<unsigned char*>(out.data())));
  return out;
}

}  // namespace quillbarn
