/*
 * Turns the parser's English error text into the Chinese sentence for the user, without the place,
 * which the caller puts in front. Whole messages are looked up in a table; those with a varying
 * part are then matched by their fixed beginning and, where that part is kept, their fixed end.
 * Text that matches neither comes back unchanged, so an unexpected wording still reaches the user.
 */
#include "tools/converters/json_yaml/yaml_messages.h"

#include <array>
#include <utility>

namespace quillbarn::json_yaml {
namespace {

using Translation = std::pair<std::string_view, std::string_view>;

// The size must equal the number of rows: spare elements would be empty pairs, and an empty
// message would match one.
constexpr std::array<Translation, 24> kExact = {{
    {"invalid multiline plain key", "不加引号的键不能跨行"},
    {"did not find expected key", "这里应为映射的键（缩进不对，或缺少 \"键: \"）"},
    {"flow sequence without a closing bracket", "流式序列缺少右方括号 ]"},
    {"flow mapping without a closing brace", "流式映射缺少右花括号 }"},
    {"flow sequence with invalid extra closing bracket", "多了一个右方括号 ]"},
    {"flow mapping with invalid extra closing brace", "多了一个右花括号 }"},
    {"missing comma in flow sequence", "流式序列中缺少逗号"},
    {"missing comma in flow mapping", "流式映射中缺少逗号"},
    {"invalid indentation in mapping", "映射的缩进不对"},
    {"invalid indentation in sequence", "序列的缩进不对"},
    {"invalid nested block mapping on the same line", "同一行中不能再开始一个块映射"},
    {"invalid value after mapping", "映射之后出现了多余的值"},
    {"tab character may not be used as indentation", "不能用制表符缩进"},
    {"double-quoted scalar without closing quote", "双引号字符串缺少结尾的引号"},
    {"single-quoted scalar without closing quote", "单引号字符串缺少结尾的引号"},
    {"double-quoted scalar has invalid UTF8 escape", "双引号字符串中的 Unicode 转义无效"},
    {"invalid trailing content after double-quoted scalar", "双引号字符串之后有多余的内容"},
    {"invalid trailing content after single-quoted scalar", "单引号字符串之后有多余的内容"},
    {"invalid comment after comma", "逗号与注释的 # 之间需要空白"},
    {"invalid alias detected", "别名无效"},
    {"invalid anchor detected", "锚点无效"},
    {"missing '>' uri terminator", "标签缺少结尾的 >"},
    {"plain scalar cannot start with '-' followed by ,[]{} (in flow context)",
     "流式集合中不加引号的值不能以 - 后接 ,[]{} 开始"},
    {"block sequence entries are not allowed in this context", "这里不能开始块序列"},
}};

}  // namespace

std::string describeParserError(std::string_view message) {
  for (const auto& [english, chinese] : kExact) {
    if (message == english) return std::string(chinese);
  }
  // What follows the prefix is dropped, so each variant gives the same sentence.
  if (message.starts_with("invalid comment without whitespace after ")) {
    return "注释的 # 之前需要空白";
  }
  // "plain scalar cannot start with '@'", "invalid escape 'q' in double-quoted string"
  constexpr std::string_view kPlainStart = "plain scalar cannot start with '";
  // The table's "'-' followed by" row shares this prefix but ends in ")", so it cannot match here.
  if (message.starts_with(kPlainStart) && message.ends_with("'")) {
    // For '@' the message has 34 characters and the prefix 32; less the closing quote, one is
    // left: "@".
    const std::string_view indicator =
        message.substr(kPlainStart.size(), message.size() - kPlainStart.size() - 1);
    return "不加引号的值不能以 " + std::string(indicator) + " 开始";
  }
  constexpr std::string_view kEscape = "invalid escape '";
  constexpr std::string_view kEscapeEnd = "' in double-quoted string";
  if (message.starts_with(kEscape) && message.ends_with(kEscapeEnd)) {
    // For 'q', 42 - 16 - 25 leaves the one character "q", shown as \q.
    const std::string_view escape =
        message.substr(kEscape.size(), message.size() - kEscape.size() - kEscapeEnd.size());
    return "双引号字符串中有无效的转义 \\" + std::string(escape);
  }
  return std::string(message);
}

}  // namespace quillbarn::json_yaml
