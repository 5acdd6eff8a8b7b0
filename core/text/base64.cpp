#include "core/text/base64.h"

#include <array>
#include <cstdint>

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
  std::size_t significant = 0;
  std::size_t padding = 0;
  std::size_t end = text.size();
  for (std::size_t i = text.size(); i-- > 0;) {
    const char c = text[i];
    if (kDecodeTable[static_cast<unsigned char>(c)] == kSkip) continue;
    if (c != '=' || padding == 2) break;
    ++padding;
    end = i;
  }
  for (std::size_t i = 0; i < end; ++i) {
    const std::uint8_t value = kDecodeTable[static_cast<unsigned char>(text[i])];
    if (value == kInvalid) return std::nullopt;
    if (value != kSkip) ++significant;
  }
  if (padding > 0 && (significant + padding) % 4 != 0) return std::nullopt;
  if (significant % 4 == 1) return std::nullopt;

  std::string out;
  out.reserve(significant / 4 * 3 + 2);
  std::uint32_t bits = 0;
  int count = 0;
  for (std::size_t i = 0; i < end; ++i) {
    const std::uint8_t value = kDecodeTable[static_cast<unsigned char>(text[i])];
    if (value == kSkip) continue;
    bits = (bits << 6) | value;
    if (++count == 4) {
      out.push_back(static_cast<char>(bits >> 16));
      out.push_back(static_cast<char>((bits >> 8) & 0xFF));
      out.push_back(static_cast<char>(bits & 0xFF));
      bits = 0;
      count = 0;
    }
  }
  if (count == 2) out.push_back(static_cast<char>(bits >> 4));
  if (count == 3) {
    out.push_back(static_cast<char>(bits >> 10));
    out.push_back(static_cast<char>((bits >> 2) & 0xFF));
  }
  return out;
}

}  // namespace quillbarn
