/*
 * Turns a syntax error into a Chinese message: the position first, then the fault. Errors carry a
 * byte offset, which is converted here to a line and column, both counted from 1, by scanning the
 * text before it. The same text that was parsed, or the larger text around it, must therefore
 * still be at hand.
 */
#include <algorithm>
#include <string>

#include "core/json/json.h"

namespace quillbarn::json {
namespace {

// A fault value that matches no case gives an empty description.
std::string faultText(const SyntaxError& error) {
  switch (error.fault) {
    case SyntaxFault::kExpectedValue:
      return "应为 JSON 值";
    case SyntaxFault::kUnexpectedEnd:
      return "文本意外结束";
    case SyntaxFault::kTrailingComma:
      return "多余的 ','";
    case SyntaxFault::kExpectedCommaOrBracket:
      return "缺少 ',' 或 ']'";
    case SyntaxFault::kExpectedCommaOrBrace:
      return "缺少 ',' 或 '}'";
    case SyntaxFault::kExpectedColon:
      return "缺少 ':'";
    case SyntaxFault::kExpectedKey:
      return "应为用双引号括起的名称";
    case SyntaxFault::kSingleQuotes:
      return "字符串须用双引号括起";
    case SyntaxFault::kComment:
      return "JSON 不支持注释";
    case SyntaxFault::kInvalidLiteral:
      return "无效的字面量（只有 true、false 和 null）";
    case SyntaxFault::kInvalidNumber:
      return "无效的数字";
    case SyntaxFault::kUnterminatedString:
      return "字符串缺少结尾的 '\"'";
    case SyntaxFault::kControlCharacter:
      return "字符串中有未转义的控制字符";
    case SyntaxFault::kInvalidEscape:
      return "无效的转义序列";
    case SyntaxFault::kInvalidUnicodeEscape:
      return "\\u 后应为四个十六进制数字";
    case SyntaxFault::kInvalidUtf8:
      return "无效的 UTF-8 编码";
    case SyntaxFault::kTrailingContent:
      return "JSON 值之后还有多余的内容";
    case SyntaxFault::kTooDeep:
      // The reader stores the depth limit of its options here; for kTooLarge the limit is the size
      // cap in bytes.
      return "嵌套超过 " + std::to_string(error.limit) + " 层";
    case SyntaxFault::kTooLarge:
      return "文本超过 " + std::to_string(error.limit) + " 字节";
  }
  return {};
}

// UTF-16 code units taken by the UTF-8 text (a four-byte sequence is a surrogate pair).
std::size_t utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Continuation bytes (10xxxxxx) add nothing, so each character counts once at its lead byte;
    // "a中😀" gives 1 + 1 + 2 = 4.
    if ((byte & 0xC0) != 0x80) ++units;
    if (byte >= 0xF0) ++units;
  }
  return units;
}

}  // namespace

std::string describePosition(std::string_view text, std::size_t offset) {
  // An offset past the end describes the end of the text.
  const std::string_view before = text.substr(0, std::min(offset, text.size()));
  const std::size_t line =
      static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n')) + 1;
  const std::size_t lineStart =
      before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
  const std::size_t column = utf16Length(before.substr(lineStart)) + 1;
  return "第 " + std::to_string(line) + " 行第 " + std::to_string(column) + " 列";
}

std::string SyntaxError::describe(std::string_view text, std::size_t base) const {
  // `base` is where the parsed part begins within `text`, 0 when they start together.
  return describePosition(text, base + offset) + "：" + faultText(*this);
}

}  // namespace quillbarn::json
