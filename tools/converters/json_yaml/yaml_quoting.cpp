#include "tools/converters/json_yaml/yaml_quoting.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/text/whitespace.h"
#include "tools/converters/json_yaml/plain_scalar.h"
#include "tools/converters/json_yaml/yaml11_types.h"

namespace quillbarn::json_yaml {
namespace {

enum class Style { kPlain, kSingle, kDouble, kUnwritable };

// What a byte means for the choice of style, wherever it stands in the text.
enum ByteClass : std::uint8_t {
  kOrdinary,
  kControl,    // C0 controls and DEL: only double quotes can carry them
  kQuoteMark,  // '#', '\'', '"': quoted so that no reader takes them for a comment or a quote
  kColon,      // ends a key when followed by a space or the end
  kLeadByte,   // starts a multi-byte character that may need escaping
};

constexpr std::array<ByteClass, 256> kByteClasses = [] {
  std::array<ByteClass, 256> classes{};
  for (int b = 0; b < 0x20; ++b) classes[b] = kControl;
  classes[0x7F] = kControl;
  classes['#'] = classes['\''] = classes['"'] = kQuoteMark;
  classes[':'] = kColon;
  classes[0xC2] = classes[0xE2] = classes[0xED] = classes[0xEF] = kLeadByte;
  return classes;
}();

bool isIndicator(char c) {
  constexpr std::string_view kIndicators = "-?:,[]{}#&*!|>'\"%@`";
  return kIndicators.find(c) != std::string_view::npos;
}

// The style a multi-byte character starting at `at` needs; kPlain if none in particular.
Style multiByteStyle(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) {
    return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u;
  };
  const unsigned b0 = byte(0), b1 = byte(1), b2 = byte(2);
  if (b0 == 0xC2) return b1 >= 0x80 && b1 <= 0x9F ? Style::kDouble : Style::kPlain;  // C1, NEL
  if (b0 == 0xE2) return b1 == 0x80 && (b2 == 0xA8 || b2 == 0xA9) ? Style::kDouble : Style::kPlain;
  if (b0 == 0xED) return b1 >= 0xA0 ? Style::kUnwritable : Style::kPlain;  // U+D800..U+DFFF
  if (b0 == 0xEF) {
    const bool byteOrderMark = b1 == 0xBB && b2 == 0xBF;
    const bool nonCharacter = b1 == 0xBF && (b2 == 0xBE || b2 == 0xBF);
    return byteOrderMark || nonCharacter ? Style::kDouble : Style::kPlain;
  }
  return Style::kPlain;
}

// Whether a plain scalar with this text would be read back as this very string.
bool readsBackPlain(std::string_view text) {
  if (isIndicator(text.front()) && !(text[0] == '-' && text.size() > 1 && text[1] != ' ')) {
    return false;
  }
  if (text.front() == ' ' || text.back() == ' ' || text.back() == ':') return false;
  if (text.starts_with("---") || text.starts_with("...")) return false;
  // Read as YAML 1.2 only by this tool's reader: written so that YAML 1.1 readers agree.
  if (isYaml11Typed(text)) return false;
  // White space beyond ASCII (U+3000, U+00A0, ...) is not white space to YAML but is to the
  // numeric rule; text made only of it is quoted like other numeric-looking text.
  if (static_cast<unsigned char>(text.front()) >= 0x80 && trimWhitespace(text).empty()) {
    return false;
  }
  std::string scratch;
  return resolvePlain(text, scratch).kind == PlainKind::kString;
}

Style chooseStyle(std::string_view text) {
  if (text.empty()) return Style::kSingle;
  bool quote = false;
  bool lone = false;
  bool escape = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    switch (kByteClasses[static_cast<unsigned char>(text[at])]) {
      case kOrdinary:
        break;
      case kControl:
        escape = true;
        break;
      case kQuoteMark:
        quote = true;
        break;
      case kColon:
        if (at + 1 < text.size() && text[at + 1] == ' ') quote = true;
        break;
      case kLeadByte:
        switch (multiByteStyle(text, at)) {
          case Style::kDouble:
            escape = true;
            break;
          case Style::kUnwritable:
            lone = true;
            break;
          default:
            break;
        }
        break;
    }
  }
  if (lone) return Style::kUnwritable;
  if (escape) return Style::kDouble;
  if (quote) return Style::kSingle;
  return readsBackPlain(text) ? Style::kPlain : Style::kSingle;
}

void appendSingleQuoted(std::string& out, std::string_view text) {
  out += '\'';
  for (std::size_t at = 0;;) {
    const std::size_t quote = text.find('\'', at);
    out.append(text.substr(at, quote - at));
    if (quote == std::string_view::npos) break;
    out += "''";
    at = quote + 1;
  }
  out += '\'';
}

void appendHexEscape(std::string& out, char kind, unsigned value, int digits) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '\\';
  out += kind;
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out += kHex[(value >> shift) & 0xF];
}

void appendControlEscape(std::string& out, unsigned b) {
  switch (b) {
    case 0x00:
      out += "\\0";
      return;
    case 0x07:
      out += "\\a";
      return;
    case 0x08:
      out += "\\b";
      return;
    case 0x09:
      out += "\\t";
      return;
    case 0x0A:
      out += "\\n";
      return;
    case 0x0B:
      out += "\\v";
      return;
    case 0x0C:
      out += "\\f";
      return;
    case 0x0D:
      out += "\\r";
      return;
    case 0x1B:
      out += "\\e";
      return;
    default:
      appendHexEscape(out, 'x', b, 2);
  }
}

void appendDoubleQuoted(std::string& out, std::string_view text) {
  out += '"';
  for (std::size_t at = 0; at < text.size(); ++at) {
    const auto b = static_cast<unsigned char>(text[at]);
    const ByteClass byteClass = kByteClasses[b];
    if (byteClass == kControl) {
      appendControlEscape(out, b);
    } else if (b == '"' || b == '\\') {
      out += '\\';
      out += static_cast<char>(b);
    } else if (byteClass == kLeadByte && multiByteStyle(text, at) == Style::kDouble) {
      const unsigned b1 = static_cast<unsigned char>(text[at + 1]);
      if (b == 0xC2) {
        if (b1 == 0x85) {
          out += "\\N";
        } else {
          appendHexEscape(out, 'x', b1, 2);
        }
        at += 1;
      } else {
        const unsigned b2 = static_cast<unsigned char>(text[at + 2]);
        const unsigned codePoint = ((b & 0x0Fu) << 12) | ((b1 & 0x3Fu) << 6) | (b2 & 0x3Fu);
        if (codePoint == 0x2028) {
          out += "\\L";
        } else if (codePoint == 0x2029) {
          out += "\\P";
        } else {
          appendHexEscape(out, 'u', codePoint, 4);
        }
        at += 2;
      }
    } else {
      out += static_cast<char>(b);
    }
  }
  out += '"';
}

}  // namespace

void appendYamlString(std::string& out, std::string_view text) {
  switch (chooseStyle(text)) {
    case Style::kPlain:
      out += text;
      return;
    case Style::kSingle:
      appendSingleQuoted(out, text);
      return;
    case Style::kDouble:
    case Style::kUnwritable:
      appendDoubleQuoted(out, text);
      return;
  }
}

bool isYamlWritable(std::string_view text) { return chooseStyle(text) != Style::kUnwritable; }

}  // namespace quillbarn::json_yaml
