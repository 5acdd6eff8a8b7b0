// Texts that stand for other bytes or characters: Base64 (of GZip data, pictures, text), percent
// escapes, character references and \u escapes.

#include <array>
#include <string>

#include "core/text/base64.h"
#include "core/text/text_sink.h"
#include "core/text/utf8.h"
#include "tools/detect/detectors.h"
#include "tools/encoders/html_escape/html_escape.h"
#include "tools/encoders/url_escape/url_escape.h"

namespace quillbarn {
namespace {

// Shorter texts of Base64's alphabet are mostly words.
constexpr std::size_t kMinBase64Characters = 8;

bool isBase64Character(char c) {
  return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '+' || c == '/';
}

bool isLineSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

struct Signature {
  std::string_view magic;
  std::string_view what;
};

// The first bytes of the files people most often paste as Base64.
constexpr std::array<Signature, 7> kSignatures = {{
    {"\x89PNG\r\n\x1a\n", "PNG 图片"},
    {"\xff\xd8\xff", "JPEG 图片"},
    {"GIF8", "GIF 图片"},
    {"%PDF-", "PDF 文档"},
    {"PK\x03\x04", "ZIP 压缩包"},
    {"\x1f\x8b", "GZip 数据"},
    {"<svg", "SVG 图片"},
}};

bool isPrintableText(std::string_view bytes) {
  if (!isValidUtf8(bytes)) return false;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && c != '\t' && c != '\n' && c != '\r') || byte == 0x7f) return false;
  }
  return true;
}

// The Base64 characters of `text` without its line breaks and padding; nullopt when something
// else stands in it, or padding anywhere but at the end.
std::optional<std::string> base64Characters(std::string_view text) {
  std::string characters;
  characters.reserve(text.size());
  std::size_t padding = 0;
  for (const char c : text) {
    if (isLineSpace(c)) continue;
    if (c == '=') {
      if (++padding > 2) return std::nullopt;
      continue;
    }
    if (padding > 0 || !isBase64Character(c)) return std::nullopt;
    characters.push_back(c);
  }
  if (padding > 0 && (characters.size() + padding) % 4 != 0) return std::nullopt;
  return characters;
}

bool containsHexEscape(std::string_view text, char lead, std::size_t digits) {
  for (std::size_t at = text.find(lead); at != std::string_view::npos;
       at = text.find(lead, at + 1)) {
    if (at + digits >= text.size()) return false;
    bool hex = true;
    for (std::size_t i = 1; i <= digits; ++i) hex = hex && isHexDigit(text[at + i]);
    if (hex) return true;
  }
  return false;
}

}  // namespace

void detectBase64(const Sample& sample, Suggestions& out) {
  std::optional<std::string> characters = base64Characters(sample.trimmed);
  if (!characters || characters->size() < kMinBase64Characters) return;
  // Hexadecimal digests and numbers fit the alphabet too.
  if (characters->find_first_not_of("0123456789abcdefABCDEF") == std::string::npos) return;
  if (sample.truncated) {
    characters->resize(characters->size() / 4 * 4);
  } else if (characters->size() % 4 == 1) {
    return;
  }
  const std::optional<std::string> bytes = decodeBase64(*characters);
  if (!bytes || bytes->empty()) return;
  std::string_view what;
  for (const Signature& signature : kSignatures) {
    if (bytes->starts_with(signature.magic)) what = signature.what;
  }
  if (what == "GZip 数据") out.add("GZip 压缩/解压", "GZip Base64");
  if (what.empty() && isPrintableText(*bytes)) {
    out.add("Base64 编解码", "Base64（解码后为文本）");
    out.add("Base64 文本转换", "Base64（解码后为文本）");
    return;
  }
  // Arbitrary bytes: only a text that looks made by an encoder, not a word or a name such as
  // "Internationalization" or "password123".
  constexpr std::size_t kMinEncodedBytes = 12;
  const bool encoderMade = sample.trimmed.find_first_of("+/=") != std::string_view::npos ||
                           (bytes->size() >= kMinEncodedBytes &&
                            sample.trimmed.find_first_of("0123456789") != std::string_view::npos);
  if (what.empty() && !encoderMade) return;
  out.add("Base64 编解码",
          what.empty() ? "Base64（解码后为 " + std::to_string(bytes->size()) + " 字节二进制数据）"
                       : "Base64（解码后为 " + std::string(what) + "）");
}

void detectUrlEncoded(const Sample& sample, Suggestions& out) {
  if (!containsHexEscape(sample.trimmed, '%', 2)) return;
  StringSink decoded;
  if (decodeUrl(sample.trimmed, decoded)) out.add("URL 编解码", "URL 编码文本");
}

void detectHtmlEntities(const Sample& sample, Suggestions& out) {
  const std::string_view text = sample.trimmed;
  bool found = false;
  for (std::size_t at = text.find('&'); !found && at != std::string_view::npos;
       at = text.find('&', at + 1)) {
    const std::size_t end = text.find(';', at);
    if (end == std::string_view::npos) break;
    const std::string_view name = text.substr(at + 1, end - at - 1);
    found = !name.empty() && name.size() <= 32 &&
            name.find_first_not_of(
                "#0123456789abcdefghijklmnopqrstuvwxyz"
                "ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string_view::npos;
  }
  if (!found) return;
  StringSink decoded;
  if (decodeHtml(text, decoded) && decoded.text != text) out.add("HTML 编解码", "HTML 实体");
}

void detectUnicodeEscapes(const Sample& sample, Suggestions& out) {
  const std::string_view text = sample.trimmed;
  for (std::size_t at = text.find("\\u"); at != std::string_view::npos;
       at = text.find("\\u", at + 1)) {
    if (containsHexEscape(text.substr(at + 1, 5), 'u', 4)) {
      out.add("Unicode 转义", "Unicode 转义序列");
      return;
    }
  }
}

}  // namespace quillbarn
