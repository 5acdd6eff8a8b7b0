/*
 * Turns the English error text of the TOML reader into Chinese by matching its wording. The text
 * is first split into a scope, which is what was being parsed, and a reason. The reason is then
 * tried against whole sentences, next against patterns with a variable part, and last against the
 * general "expected …, saw …" form, whose pieces are looked up in tables of their own. Matching is
 * literal, so a reason worded differently falls through and is shown in English.
 */
#include "tools/converters/json_toml/toml_messages.h"

#include <array>
#include <span>
#include <utility>

namespace quillbarn::json_toml {
namespace {

using Translation = std::pair<std::string_view, std::string_view>;

// The length given has to follow the entries in this and the other tables: one entry too many does
// not compile, while one too few leaves a pair of empty strings at the end, which an empty text
// would match.
constexpr std::array<Translation, 20> kScopes = {{
    {"comment", "注释"},
    {"string", "字符串"},
    {"literal string", "字面量字符串"},
    {"unicode scalar sequence", "Unicode 转义"},
    {"boolean", "布尔值"},
    {"floating-point", "浮点数"},
    {"binary integer", "二进制整数"},
    {"octal integer", "八进制整数"},
    {"decimal integer", "整数"},
    {"hexadecimal integer", "十六进制整数"},
    {"date", "日期"},
    {"time", "时间"},
    {"date-time", "日期时间"},
    {"date-time offset", "时区偏移"},
    {"value", "值"},
    {"key", "键"},
    {"table header", "表头"},
    {"key-value pair", "键值对"},
    {"array", "数组"},
    {"inline table", "内联表"},
}};

// Whole reasons without a variable part; they have to match to the last character.
constexpr std::array<Translation, 14> kExact = {{
    {"underscores may only follow digits", "下划线只能跟在数字之后"},
    {"underscores must be followed by digits", "下划线之后须是数字"},
    {"leading zeroes are prohibited", "数字不能有前导零"},
    {"unicode surrogates (U+D800 - U+DFFF) are explicitly prohibited",
     "不能含有 UTF-16 代理项（U+D800 到 U+DFFF）"},
    {"values greater than U+10FFFF are invalid", "码位不能超过 U+10FFFF"},
    {"unexpected control character", "不能含有控制字符"},
    {"values may not begin with underscores", "值不能以下划线开始"},
    {"could not determine value type", "无法识别的值"},
    {"tables with blank bare keys are explicitly prohibited", "表名不能为空"},
    {"expected value or closing ']', saw comma", "多余的逗号"},
    {"expected key-value pair or closing '}', saw comma", "多余的逗号"},
    {"expected key-value pair, saw closing '}' (dangling comma)", "内联表末尾不能有逗号"},
    {"missing exponent", "缺少指数"},
    {"Encountered invalid utf-8 sequence", "文本不是有效的 UTF-8"},
}};

// What the reader expected, in "expected …, saw …".
constexpr std::array<Translation, 28> kExpected = {{
    {"space or tab", "空格或制表符"},
    {"hex digit", "十六进制数字"},
    {"value-terminator", "值的结尾（空白、逗号、括号或注释）"},
    {"decimal digit", "数字"},
    {"decimal digit or exponent", "数字或指数"},
    {"decimal digit or '.'", "数字或 '.'"},
    {"exponent decimal digit or sign", "指数的数字或正负号"},
    {"exponent digit", "指数的数字"},
    {"digit", "数字"},
    {"4-digit year", "四位数的年份"},
    {"2-digit month", "两位数的月份"},
    {"2-digit day", "两位数的日"},
    {"2-digit hour", "两位数的小时"},
    {"2-digit minute", "两位数的分钟"},
    {"2-digit second", "两位数的秒"},
    {"fractional digits", "秒的小数位"},
    {"space, 'T' or 't'", "空格、'T' 或 't'"},
    {"bare key starting character or string delimiter", "键（字母、数字、_、- 或引号）"},
    {"a comment or whitespace", "注释或行尾"},
    {"value", "值"},
    {"keys, tables, whitespace or comments", "键、表头或注释"},
    {"comma or closing ']'", "',' 或 ']'"},
    {"comma or closing '}'", "',' 或 '}'"},
    {"key or closing '}'", "键或 '}'"},
    {"'='", "'='"},
    {"']'", "']'"},
    {"':'", "':'"},
    {"'-'", "'-'"},
}};

// The units of "expected hour between 0 and 23 (inclusive), saw 25".
constexpr std::array<Translation, 5> kUnits = {{
    {"month", "月份"},
    {"day", "日"},
    {"hour", "小时"},
    {"minute", "分钟"},
    {"second", "秒"},
}};

// A miss returns `english` itself, so callers can print the result without a check. The view then
// points into the caller's text and is valid only as long as that text is.
std::string_view lookUp(std::span<const Translation> table, std::string_view english) {
  for (const auto& [from, to] : table) {
    if (from == english) return to;
  }
  return english;
}

// "却是 'x'" for what the reader saw, quoted as it quotes it; a line break as the end of the line.
std::string seen(std::string_view saw) {
  // These are the four characters quote, backslash, letter and quote, the way the reader prints a
  // line break, not the break itself.
  if (saw == "'\\n'" || saw == "'\\r'") return "却到了行尾";
  return "却是 " + std::string(saw);
}

std::string describeReason(std::string_view scope, std::string_view reason) {
  const std::string_view what = lookUp(kScopes, scope);
  // A result equal to the reason means there was no entry, so an entry must not translate to
  // itself. This test comes before the patterns because some entries, such as "expected value or
  // closing ']', saw comma", also have the general "expected …, saw …" form and would be worded
  // differently there.
  if (const std::string_view exact = lookUp(kExact, reason); exact != reason) {
    return std::string(exact);
  }
  // "numeric value too long to identify type - cannot exceed 126 characters"
  if (const std::size_t limit = reason.find("cannot exceed ");
      reason.starts_with("numeric value too long") && limit != std::string_view::npos) {
    // 14 is the length of "cannot exceed "; the number runs from there to the next space, "126" in
    // the example. Without a space the length is past the end and substr cuts it to the rest.
    return "数字超过 " +
           std::string(reason.substr(limit + 14, reason.find(' ', limit + 14) - limit - 14)) +
           " 个字符，无法读取";
  }
  if (reason == "encountered end-of-file") return std::string(what) + "没有结束，文本就结束了";
  if (reason.ends_with("' is not representable in 64 bits")) {
    // The + 1 keeps the closing quote, so the number stays quoted as the reader gave it.
    return std::string(reason.substr(0, reason.find("' is not") + 1)) + " 超出 64 位整数的范围";
  }
  if (reason.ends_with("' could not be interpreted as a value")) {
    // The same English wording covers two cases, and only the scope tells a float out of range
    // from text that is no value.
    return std::string(reason.substr(0, reason.find("' could not") + 1)) +
           (scope == "floating-point" ? " 超出 64 位浮点数的范围" : " 不是有效的值");
  }
  constexpr std::string_view kRedefine = "cannot redefine existing ";
  if (reason.starts_with(kRedefine)) {
    // "… table 'a'", "… integer 'a'", "… integer as dotted key-value pair"
    const std::string_view rest = reason.substr(kRedefine.size());
    // The first word is the kind of what exists already: "table 'a'" gives "table". Tables and
    // arrays are named as such, and other kinds, such as "integer", are all called a key.
    const std::string_view kind = rest.substr(0, rest.find_first_of(" '"));
    std::string message = "不能重复定义";
    message += kind == "table" ? "表" : kind == "array" ? "数组" : "键";
    if (const std::size_t quote = rest.find('\''); quote != std::string_view::npos) {
      message += ' ';
      // Takes the name with both of its quotes; a reason without a quoted name ends after the
      // kind.
      message += rest.substr(quote, rest.find('\'', quote + 1) + 1 - quote);
    }
    return message;
  }
  constexpr std::string_view kEscape = "unknown escape sequence ";
  if (reason.starts_with(kEscape))
    return "未知的转义 " + std::string(reason.substr(kEscape.size()));
  constexpr std::string_view kExpectedWord = "expected ";
  const std::size_t saw = reason.rfind(", saw ");
  if (reason.starts_with(kExpectedWord) && saw != std::string_view::npos) {
    const std::string_view expected =
        reason.substr(kExpectedWord.size(), saw - kExpectedWord.size());
    // 6 is the length of ", saw ". The last occurrence is the split, so what was expected may
    // itself contain commas, as "space, 'T' or 't'" does.
    const std::string_view got = reason.substr(saw + 6);
    // "day between 1 and 28 (inclusive)", "minute between 0 and 59 (inclusive)"
    if (const std::size_t between = expected.find(" between "); between != std::string_view::npos) {
      const std::string_view unit = expected.substr(0, between);
      // From "day between 1 and 28 (inclusive)" the unit is "day" and the range "1 and 28", 9
      // being the length of " between ". The text before the first space is the lower bound, 1,
      // and the text after the last space the upper one, 28.
      const std::string_view range =
          expected.substr(between + 9, expected.find(" (") - between - 9);
      // The reader's message for hours names the range of minutes.
      const std::string_view high = unit == "hour" ? "23" : range.substr(range.rfind(' ') + 1);
      return std::string(lookUp(kUnits, unit)) + "须在 " +
             std::string(range.substr(0, range.find(' '))) + " 到 " + std::string(high) +
             " 之间，却是 " + std::string(got);
    }
    // "expected digit, saw '\n'" becomes "应为数字，却到了行尾"; an expected phrase missing from the table
    // stays in English inside the Chinese sentence.
    return "应为" + std::string(lookUp(kExpected, expected)) + "，" + seen(got);
  }
  // The scope is dropped here, as in most branches above: only the end-of-file and the
  // uninterpretable value messages use it.
  return std::string(reason);
}

}  // namespace

std::string describeTomlError(std::string_view description) {
  constexpr std::string_view kPrefix = "Error while parsing ";
  // Without the prefix, or without a colon after it, the scope is empty; the reason is still
  // translated, but a message that would name the scope begins without it.
  if (!description.starts_with(kPrefix)) return describeReason("", description);
  const std::string_view rest = description.substr(kPrefix.size());
  const std::size_t colon = rest.find(": ");
  if (colon == std::string_view::npos) return describeReason("", rest);
  // The split is at the first ": ", so later colons stay in the reason.
  return describeReason(rest.substr(0, colon), rest.substr(colon + 2));
}

}  // namespace quillbarn::json_toml
