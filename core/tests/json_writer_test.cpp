/*
 * Checks how parsed and built values are turned back into text. Parameterised cases parse an
 * input, write it in the pretty and compact layouts, and compare the size difference with the
 * whitespace counting functions. Further tests cover string escapes, output delivered to a sink in
 * several chunks, arrays put together from values of different documents, and quoting a bare
 * string. toText() serves as the reference that the chunked output has to equal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/json/json.h"

namespace quillbarn::json {
namespace {

struct Rewrite {
  std::string input;
  std::string pretty;
  std::string compact;
};

void PrintTo(const Rewrite& rewrite, std::ostream* out) { *out << rewrite.input; }

class Writes : public testing::TestWithParam<Rewrite> {};

TEST_P(Writes, PrettyAndCompact) {
  const ParseResult parsed = parse(GetParam().input);
  ASSERT_TRUE(parsed.ok()) << parsed.error->describe(GetParam().input);
  EXPECT_EQ(toText(parsed.document.root(), Layout::kPretty), GetParam().pretty);
  EXPECT_EQ(toText(parsed.document.root(), Layout::kCompact), GetParam().compact);
  // The exact count must equal the size difference of the layouts. For the five-number array, each
  // element adds a newline and two spaces, 15 bytes, and the newline before ']' makes 16. For a
  // lone scalar it is 0.
  EXPECT_EQ(prettyWhitespaceBytes(parsed.document.root()),
            GetParam().pretty.size() - GetParam().compact.size());
  // The bound is taken from the document instead of a value and may be larger than the true count,
  // but never smaller.
  EXPECT_GE(prettyWhitespaceBound(parsed.document),
            GetParam().pretty.size() - GetParam().compact.size());
}

// Whitespace of the input has no influence on either layout, and empty objects and arrays stay on
// one line even when pretty.
INSTANTIATE_TEST_SUITE_P(
    Layouts, Writes,
    testing::ValuesIn(std::vector<Rewrite>{
        {"true", "true", "true"},
        {" 42 ", "42", "42"},
        {"\"s\"", "\"s\"", "\"s\""},
        {"{}", "{}", "{}"},
        {"[ ]", "[]", "[]"},
        {R"({"name": "匠匣", "version": "0.1.0"})",
         "{\n  \"name\": \"匠匣\",\n  \"version\": \"0.1.0\"\n}",
         R"({"name":"匠匣","version":"0.1.0"})"},
        {R"({"a": {}, "b": [[], {"c": [1, null]}]})",
         "{\n  \"a\": {},\n  \"b\": [\n    [],\n    {\n      \"c\": [\n        1,\n        null\n"
         "      ]\n    }\n  ]\n}",
         R"({"a":{},"b":[[],{"c":[1,null]}]})"},
        // Numbers stay exactly as typed.
        {"[1.0, 1e2, -0, 1e400, 12345678901234567890]",
         "[\n  1.0,\n  1e2,\n  -0,\n  1e400,\n  12345678901234567890\n]",
         "[1.0,1e2,-0,1e400,12345678901234567890]"},
    }));

struct StringForm {
  std::string literal;
  std::string written;
};

void PrintTo(const StringForm& form, std::ostream* out) { *out << form.literal; }

class WritesStrings : public testing::TestWithParam<StringForm> {};

TEST_P(WritesStrings, InTheNormalForm) {
  const ParseResult parsed = parse(GetParam().literal);
  ASSERT_TRUE(parsed.ok()) << parsed.error->describe(GetParam().literal);
  EXPECT_EQ(toText(parsed.document.root(), Layout::kCompact), GetParam().written);
  // The builder's strings come out the same way.
  Builder builder;
  // string() hands over the decoded characters, so the builder cannot see how the literal was
  // escaped; equal output shows that the writer alone chooses the form.
  builder.string(parsed.document.root().string());
  EXPECT_EQ(toText(std::move(builder).finish().root(), Layout::kCompact), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Escapes, WritesStrings,
    testing::ValuesIn(std::vector<StringForm>{
        {R"("\u0041\/")", R"("A/")"},
        {R"("\"\\")", R"("\"\\")"},
        {R"("\u0022\u005C")", R"("\"\\")"},
        {R"("\b\f\n\r\t")", R"("\b\f\n\r\t")"},
        {R"("\u0008\u000C\u000a\u000D\u0009")", R"("\b\f\n\r\t")"},
        {R"("\u0000\u001F\u007f")", "\"\\u0000\\u001f\x7f\""},
        {R"("\u00e9\u4e2d")", "\"é中\""},
        {R"("\uD83D\uDE00")", "\"😀\""},
        {R"("\uD800")", R"("\ud800")"},
        {R"("\uDFFFx\uDBFF")", R"("\udfffx\udbff")"},
        {"\"\xED\xA0\x80\"", R"("\ud800")"},
        {"\"\xED\x9F\xBF\"", "\"\xED\x9F\xBF\""},  // U+D7FF is no surrogate
        {R"("xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n")",
         R"("xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n")"},
    }));

// Counts the calls and appends each chunk to its own text, so that a test can see both how the
// output was split and whether the pieces join up.
class SinkOfSmallWrites : public TextSink {
 public:
  void write(std::string_view chunk) override {
    ++writes;
    text.append(chunk);
  }
  int writes = 0;
  std::string text;
};

TEST(Writer, WritesLargeOutputInChunksThatJoinUp) {
  std::string text = "[";
  for (int i = 0; i < 50000; ++i)
    text.append("\"").append(std::to_string(i)).append("\\t\xED\xA0\x80\",");
  // The 300000 spaces lie between the last comma and the last string, so they are legal whitespace
  // and vanish from the output. The run of 200000 'y' makes a single very long string.
  text.append(300000, ' ').append("\"").append(200000, 'y').append("\"]");
  const ParseResult parsed = parse(text);
  ASSERT_TRUE(parsed.ok());
  SinkOfSmallWrites sink;
  write(parsed.document.root(), Layout::kPretty, sink);
  // Without this check, a writer that gathered the whole output for one call would pass as well.
  EXPECT_GT(sink.writes, 1);
  EXPECT_EQ(sink.text, toText(parsed.document.root(), Layout::kPretty));
  EXPECT_TRUE(sink.text.starts_with("[\n  \"0\\t\\ud800\",\n  \"1\\t\\ud800\",\n"));
  EXPECT_TRUE(sink.text.ends_with("yyy\"\n]"));
}

// Values picked from anywhere, even from two documents, written as one array of their own.
TEST(Writer, WritesValuesAsTheElementsOfOneArray) {
  const std::string first = R"({"a": [1, {"b": "x"}], "c": {}})";
  const std::string second = "[true, 2.50]";
  const ParseResult one = parse(first);
  const ParseResult two = parse(second);
  ASSERT_TRUE(one.ok() && two.ok());
  // The values come from both documents, which stay alive until the last write below.
  std::vector<Value> values;
  for (const Member member : one.document.root().members()) values.push_back(member.value);
  for (const Value element : two.document.root().elements()) values.push_back(element);
  StringSink pretty;
  writeArray(values, Layout::kPretty, pretty);
  EXPECT_EQ(pretty.text,
            "[\n  [\n    1,\n    {\n      \"b\": \"x\"\n    }\n  ],\n  {},\n  true,\n  2.50\n]");
  StringSink compact;
  writeArray(values, Layout::kCompact, compact);
  EXPECT_EQ(compact.text, R"([[1,{"b":"x"}],{},true,2.50])");
  StringSink empty;
  // An empty list gives "[]" with no line break, just like an empty array inside a document.
  writeArray({}, Layout::kPretty, empty);
  EXPECT_EQ(empty.text, "[]");
}

TEST(Writer, QuotesStringsForReplies) {
  EXPECT_EQ(quote("a\"b\\c\nd\x01\xED\xB0\x80é"), R"("a\"b\\c\nd\u0001\udc00é")");
}

}  // namespace
}  // namespace quillbarn::json
