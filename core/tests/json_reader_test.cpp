/*
 * Checks what parse() accepts, how it describes what it refuses, and what the resulting document
 * holds. Two parameterised suites pair a text with its expected message or its decoded string; the
 * single tests cover exact number text, key order, repeated keys and nesting depth. Results are
 * read back through members() and elements(), or written with toText() and compared as a whole.
 * Tests assert ok() before they touch the document, and its opposite before they read the error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/json/json.h"

namespace quillbarn::json {
namespace {

struct Rejection {
  std::string text;
  std::string message;
};

// GoogleTest finds this by argument-dependent lookup and prints the offending text for a failed
// case instead of the raw bytes of the struct.
void PrintTo(const Rejection& rejection, std::ostream* out) { *out << rejection.text; }

class Rejects : public testing::TestWithParam<Rejection> {};

TEST_P(Rejects, NamingTheFaultAndWhereItIs) {
  const ParseResult parsed = parse(GetParam().text);
  // This must stop the test rather than just record a failure, because the next line dereferences
  // the error, which is there only for a refused text.
  ASSERT_FALSE(parsed.ok());
  EXPECT_EQ(parsed.error->describe(GetParam().text), GetParam().message);
}

// The place named depends on the fault. A missing ',' is reported where the next token starts, so
// "[1 2]" gives column 4, but an extra ',' is reported at the comma itself, so "[1,]" gives column
// 3. An unclosed string points back to its opening quote. For the emoji row, '[' and the quote
// take columns 1 and 2, the emoji 3 and 4, the closing quote 5 and the space 6, which puts the 1
// at column 7.
INSTANTIATE_TEST_SUITE_P(
    SyntaxErrors, Rejects,
    testing::ValuesIn(std::vector<Rejection>{
        {"", "第 1 行第 1 列：文本意外结束"},
        {"{", "第 1 行第 2 列：文本意外结束"},
        {"{\n  \"a\": 1\n  \"b\": 2\n}", "第 3 行第 3 列：缺少 ',' 或 '}'"},
        {"[1 2]", "第 1 行第 4 列：缺少 ',' 或 ']'"},
        {"[1,]", "第 1 行第 3 列：多余的 ','"},
        {"{\"a\":1,}", "第 1 行第 7 列：多余的 ','"},
        {"{\"a\" 1}", "第 1 行第 6 列：缺少 ':'"},
        {"{a:1}", "第 1 行第 2 列：应为用双引号括起的名称"},
        {"{'a':1}", "第 1 行第 2 列：字符串须用双引号括起"},
        {"['a']", "第 1 行第 2 列：字符串须用双引号括起"},
        {"[1] // note", "第 1 行第 5 列：JSON 不支持注释"},
        {"/* c */ 1", "第 1 行第 1 列：JSON 不支持注释"},
        {"[tru]", "第 1 行第 2 列：无效的字面量（只有 true、false 和 null）"},
        {"nulls", "第 1 行第 1 列：无效的字面量（只有 true、false 和 null）"},
        {"NaN", "第 1 行第 1 列：应为 JSON 值"},
        {"[01]", "第 1 行第 2 列：无效的数字"},
        {"-", "第 1 行第 1 列：无效的数字"},
        {"1.", "第 1 行第 1 列：无效的数字"},
        {".5", "第 1 行第 1 列：应为 JSON 值"},
        {"1e+", "第 1 行第 1 列：无效的数字"},
        {"+1", "第 1 行第 1 列：应为 JSON 值"},
        {"0x1F", "第 1 行第 1 列：无效的数字"},
        {"\"abc", "第 1 行第 1 列：字符串缺少结尾的 '\"'"},
        {"\"a\tb\"", "第 1 行第 3 列：字符串中有未转义的控制字符"},
        {"\"\\x\"", "第 1 行第 2 列：无效的转义序列"},
        {"\"\\u12G4\"", "第 1 行第 2 列：\\u 后应为四个十六进制数字"},
        {"\"\\u12\"", "第 1 行第 2 列：\\u 后应为四个十六进制数字"},
        {"\"\xFF\"", "第 1 行第 2 列：无效的 UTF-8 编码"},
        {"\"\xC3\"", "第 1 行第 2 列：无效的 UTF-8 编码"},
        {"\"\xE0\x80\x80\"", "第 1 行第 2 列：无效的 UTF-8 编码"},      // overlong
        {"\"\xF4\x90\x80\x80\"", "第 1 行第 2 列：无效的 UTF-8 编码"},  // beyond U+10FFFF
        // Surrogate halves next to their partner, raw or mixed with an escape, are no WTF-8.
        {"\"\xED\xA0\x80\xED\xB0\x80\"", "第 1 行第 3 列：无效的 UTF-8 编码"},
        {"\"\xED\xA0\x80\\udc00\"", "第 1 行第 2 列：无效的 UTF-8 编码"},
        {"\"\\ud800\xED\xB0\x80\"", "第 1 行第 8 列：无效的 UTF-8 编码"},
        {"{} {}", "第 1 行第 4 列：JSON 值之后还有多余的内容"},
        {"\xEF\xBB\xBF{}", "第 1 行第 1 列：应为 JSON 值"},
        // Columns count UTF-16 code units, as the page shows text.
        {"[\"匣\" 1]", "第 1 行第 6 列：缺少 ',' 或 ']'"},
        {"[\"😀\" 1]", "第 1 行第 7 列：缺少 ',' 或 ']'"},
    }));

TEST(Reader, KeepsNumbersExactlyAsWritten) {
  // A round trip through double would spoil these: 1e400 overflows to infinity, 0.1e-999 becomes
  // zero, 1.50 loses its last digit and the twenty-digit integer is rounded.
  const std::string text = "[12345678901234567890, 1e400, -0, 1.50, 0.1e-999, 2E+3]";
  const ParseResult parsed = parse(text);
  ASSERT_TRUE(parsed.ok());
  // These are views, not copies, so the text and the parse result both have to outlive the
  // comparison.
  std::vector<std::string_view> numbers;
  for (const Value element : parsed.document.root().elements()) {
    numbers.push_back(element.numberText());
  }
  EXPECT_EQ(numbers, (std::vector<std::string_view>{"12345678901234567890", "1e400", "-0", "1.50",
                                                    "0.1e-999", "2E+3"}));
}

TEST(Reader, ReadsALoneTopLevelNumberToItsEnd) {
  // The text is a view into a larger buffer: the number must stop where the text stops.
  const std::string buffer = "12345";
  const ParseResult parsed = parse(std::string_view(buffer).substr(0, 3));
  ASSERT_TRUE(parsed.ok());
  EXPECT_EQ(parsed.document.root().numberText(), "123");
}

struct Decoding {
  std::string literal;
  std::string value;  // WTF-8
};

void PrintTo(const Decoding& decoding, std::ostream* out) { *out << decoding.literal; }

class DecodesStrings : public testing::TestWithParam<Decoding> {};

TEST_P(DecodesStrings, ToWtf8) {
  const ParseResult parsed = parse(GetParam().literal);
  ASSERT_TRUE(parsed.ok()) << parsed.error->describe(GetParam().literal);
  EXPECT_EQ(parsed.document.root().string(), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Strings, DecodesStrings,
                         testing::ValuesIn(std::vector<Decoding>{
                             {R"("plain")", "plain"},
                             {R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
                             {R"("\u0041\u00e9\u4E2D")", "A\xC3\xA9\xE4\xB8\xAD"},
                             {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},  // a pair is one character
                             {R"("\ud800")", "\xED\xA0\x80"},            // a lone high surrogate
                             {R"("\udc00\ud800")",
                              "\xED\xB0\x80\xED\xA0\x80"},          // reversed: two lone ones
                             {"\"\xED\xA0\x80\"", "\xED\xA0\x80"},  // raw WTF-8 from the page
                             {R"("\u0000")", std::string(1, '\0')},
                         }));

TEST(Reader, OrdersKeysIndicesFirstThenByFirstAppearance) {
  // Index keys sort by number, so "10" follows "2". "01" and "-1" are not the plain form of an
  // index, and 4294967295, which is 2^32 - 1, is already too large to be one; all three keep their
  // place among the ordinary keys.
  const std::string text = R"({"b":1,"2":2,"a":3,"1":4,"10":5,"01":6,"4294967295":7,"-1":8})";
  const ParseResult parsed = parse(text);
  ASSERT_TRUE(parsed.ok());
  std::vector<std::string> keys;
  for (const Member member : parsed.document.root().members()) keys.push_back(member.key.string());
  EXPECT_EQ(keys, (std::vector<std::string>{"1", "2", "10", "b", "a", "01", "4294967295", "-1"}));
}

TEST(Reader, ARepeatedKeyKeepsItsFirstPlaceAndTakesItsLastValue) {
  // "\u0061" is the key "a" written another way.
  const std::string text = R"({"a":1,"b":{"x":[1]},"\u0061":{"y":2},"c":3,"b":4})";
  const ParseResult parsed = parse(text);
  ASSERT_TRUE(parsed.ok());
  EXPECT_EQ(toText(parsed.document.root(), Layout::kCompact), R"({"a":{"y":2},"b":4,"c":3})");
}

TEST(Reader, FindsRepeatedKeysInObjectsSmallAndLarge) {
  // With the three members added after the loop, the texts hold 23, 34, 35, 36 and 103 members, of
  // which size + 1 remain once the repeats of k7 and k1 are merged.
  for (const int size : {20, 31, 32, 33, 100}) {
    std::string text = "{";
    for (int i = 0; i < size; ++i) {
      text.append("\"k")
          .append(std::to_string(i))
          .append("\":")
          .append(std::to_string(i))
          .append(",");
    }
    text += R"("k7":"last","\u006b1":"escaped","7":"index"})";
    const ParseResult parsed = parse(text);
    ASSERT_TRUE(parsed.ok());
    const std::string written = toText(parsed.document.root(), Layout::kCompact);
    EXPECT_TRUE(written.starts_with(R"({"7":"index","k0":0,"k1":"escaped","k2":2,)")) << written;
    EXPECT_NE(written.find(R"("k7":"last","k8":8)"), std::string::npos) << written;
    // The smallest size is 20, so the last generated key is never k1 or k7 and still has its own
    // number as value.
    EXPECT_TRUE(written.ends_with("\"k" + std::to_string(size - 1) +
                                  "\":" + std::to_string(size - 1) + "}"))
        << written;
  }
}

TEST(Reader, TellsApartPlainKeysThatDifferOnlyInTheMiddle) {
  // Long keys alike in their first and last eight bytes, one of them repeated, in objects small
  // and large; none has an escape or names an index.
  for (const int size : {3, 32, 33, 1000}) {
    std::string text = "{";
    for (int i = 0; i < size; ++i) {
      text.append("\"prefix__")
          .append(std::to_string(i))
          .append("__suffix\":")
          .append(std::to_string(i) + ",");
    }
    text += R"("prefix__1__suffix":"last"})";
    const ParseResult parsed = parse(text);
    ASSERT_TRUE(parsed.ok());
    std::size_t members = 0;
    for (const Member member : parsed.document.root().members()) {
      // The running count is also the number inside the expected key. Member 1 alone was repeated,
      // so it shows "last" while keeping its second place.
      const std::string expected = members == 1 ? "\"last\"" : std::to_string(members);
      EXPECT_EQ(member.key.string(), "prefix__" + std::to_string(members) + "__suffix");
      EXPECT_EQ(toText(member.value, Layout::kCompact), expected);
      ++members;
    }
    EXPECT_EQ(members, static_cast<std::size_t>(size));
  }
}

TEST(Reader, AnEscapedIndexKeyIsAnIndex) {
  const std::string text = R"({"b":1,"\u0031":2,"1":3})";
  const ParseResult parsed = parse(text);
  ASSERT_TRUE(parsed.ok());
  EXPECT_EQ(toText(parsed.document.root(), Layout::kCompact), R"({"1":3,"b":1})");
}

TEST(Reader, ReadsDeepNestingUpToTheLimitWithoutRecursion) {
  constexpr int kDepth = 100000;
  const std::string deep = std::string(kDepth, '[') + std::string(kDepth, ']');
  EXPECT_TRUE(parse(deep).ok());
  // One more bracket around the deepest accepted text makes the 100001st '[' the first one over
  // the limit, and the error points at that column.
  const std::string tooDeep = "[" + deep + "]";
  const ParseResult parsed = parse(tooDeep);
  ASSERT_FALSE(parsed.ok());
  EXPECT_EQ(parsed.error->describe(tooDeep), "第 1 行第 100001 列：嵌套超过 100000 层");

  const std::string objects = [] {
    std::string text;
    // Nested objects take the same path through keys and members. Comparing the output with the
    // input also exercises the writer at 20000 levels.
    for (int i = 0; i < 20000; ++i) text += "{\"a\":";
    return text + "0" + std::string(20000, '}');
  }();
  const ParseResult nested = parse(objects);
  ASSERT_TRUE(nested.ok());
  EXPECT_EQ(toText(nested.document.root(), Layout::kCompact), objects);
}

}  // namespace
}  // namespace quillbarn::json
