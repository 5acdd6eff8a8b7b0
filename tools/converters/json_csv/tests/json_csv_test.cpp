/*
 * Checks conversion between JSON and CSV in both directions against exact text, so a change in
 * quoting, line endings or number spelling shows up as a failed comparison. The parameterized
 * tests take an input, the options and the expected output from a table row. One further test
 * sends a text through both directions for three separators, and the failure tables compare the
 * whole message given for bad input.
 */
#include "tools/converters/json_csv/json_csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/failure_message.h"
#include "tests/support/quoted.h"

namespace quillbarn {
namespace {

// Expected results written by Python's csv module (QUOTE_MINIMAL, CRLF) and json.dumps(indent=2)
// over the same input, numbers kept as their text, generated with a script.
struct ToCsvCase {
  std::string json;
  // Held as a string, but the test passes on its first character alone, so it must not be empty.
  std::string separator;
  NestedValues nested;
  std::string csv;
};

// GoogleTest finds this overload by argument lookup and uses it to describe a failing row by its
// input.
void PrintTo(const ToCsvCase& c, std::ostream* out) { *out << quoted(c.json); }

class JsonToCsv : public testing::TestWithParam<ToCsvCase> {};

TEST_P(JsonToCsv, WritesWhatPythonsCsvWriterWrites) {
  // The last option is the byte order mark, left off here and tested on its own further down.
  const CsvWriteOptions options{GetParam().separator[0], GetParam().nested, false};
  const Expected<std::string> csv = jsonToCsv(GetParam().json, options);
  // Stops the test on a failure, because the next line dereferences the result.
  ASSERT_TRUE(csv) << csv.error().message;
  EXPECT_EQ(*csv, GetParam().csv);
}

// Columns are the union of the keys in the order they first appear: the first row yields
// name,n,extra, and a key an object lacks leaves its cell empty, as null does. A sole empty string
// is written as "" since a bare empty line would be no record to the reader. Quoting depends on
// the separator: x,y stays bare when the separator is ";". In an array of arrays a nested object
// becomes JSON text even under kDottedKeys, as there is no header to carry a dotted name.
INSTANTIATE_TEST_SUITE_P(
    Reference, JsonToCsv,
    testing::ValuesIn(std::vector<ToCsvCase>{
        {"[{\"name\":\"匠匣\",\"n\":1},{\"n\":2.50,\"extra\":true}]", ",",
         NestedValues::kDottedKeys, "name,n,extra\r\n匠匣,1,\r\n,2.50,true\r\n"},
        {"[{\"a\":\"x,y\",\"b\":\"say "
         "\\\"hi\\\"\",\"c\":\"two\\nlines\",\"d\":\"cr\\rhere\",\"e\":null}]",
         ",", NestedValues::kDottedKeys,
         "a,b,c,d,e\r\n\"x,y\",\"say \"\"hi\"\"\",\"two\nlines\",\"cr\rhere\",\r\n"},
        {"[{\"a\":\"x;y\",\"b\":\"x,y\"}]", ";", NestedValues::kDottedKeys,
         "a;b\r\n\"x;y\";x,y\r\n"},
        {"[{\"a\":\"tab\\there\",\"b\":\"x,y\"}]", "\t", NestedValues::kDottedKeys,
         "a\tb\r\n\"tab\there\"\tx,y\r\n"},
        {"[{\"id\":1,\"addr\":{\"city\":\"北京\",\"geo\":{\"lat\":39.9}},\"tags\":[\"a\",\"b\"],"
         "\"e\":{},\"f\":[]}]",
         ",", NestedValues::kDottedKeys,
         "id,addr.city,addr.geo.lat,tags.0,tags.1,e,f\r\n1,北京,39.9,a,b,{},[]\r\n"},
        {"[{\"id\":1,\"addr\":{\"city\":\"北京\",\"geo\":{\"lat\":39.9}},\"tags\":[\"a\",\"b\"],"
         "\"e\":{},\"f\":[]}]",
         ",", NestedValues::kJsonText,
         "id,addr,tags,e,f\r\n1,\"{\"\"city\"\":\"\"北京\"\",\"\"geo\"\":{\"\"lat\"\":39.9}}\",\"["
         "\"\"a\"\",\"\"b\"\"]\",{},[]\r\n"},
        {"[[1,\"a\"],[12345678901234567890,1e400,null],[{\"k\":[1]}]]", ",",
         NestedValues::kDottedKeys,
         "1,a\r\n12345678901234567890,1e400,\r\n\"{\"\"k\"\":[1]}\"\r\n"},
        {"[{\"a\":\"\"},{\"a\":\"x\"}]", ",", NestedValues::kDottedKeys, "a\r\n\"\"\r\nx\r\n"},
        {"[[\"\"],[\"x\"]]", ",", NestedValues::kDottedKeys, "\"\"\r\nx\r\n"},
    }));

struct ToJsonCase {
  std::string csv;
  std::string separator;
  // When true, cells spelled like a JSON number, true or null become that value; when false each
  // cell stays a string.
  bool typed;
  std::string json;
};

void PrintTo(const ToJsonCase& c, std::ostream* out) { *out << quoted(c.csv); }

class CsvToJson : public testing::TestWithParam<ToJsonCase> {};

TEST_P(CsvToJson, ReadsWhatPythonsCsvReaderReads) {
  const CsvReadOptions options{GetParam().separator[0], GetParam().typed};
  const Expected<std::string> json = csvToJson(GetParam().csv, options);
  ASSERT_TRUE(json) << json.error().message;
  EXPECT_EQ(*json, GetParam().json);
}

INSTANTIATE_TEST_SUITE_P(
    Reference, CsvToJson,
    testing::ValuesIn(std::vector<ToJsonCase>{
        {"name,n\r\n匠匣,1\r\n\"a \"\"q\"\", b\",2.50\r\n", ",", false,
         "[\n  {\n    \"name\": \"匠匣\",\n    \"n\": \"1\"\n  },\n  {\n    \"name\": \"a "
         "\\\"q\\\", b\",\n    \"n\": \"2.50\"\n  }\n]"},
        {"name,n\r\n匠匣,1\r\n\"a \"\"q\"\", b\",2.50\r\n", ",", true,
         "[\n  {\n    \"name\": \"匠匣\",\n    \"n\": 1\n  },\n  {\n    \"name\": \"a \\\"q\\\", "
         "b\",\n    \"n\": 2.50\n  }\n]"},
        {"a;b\n\"x;y\";\"two\nlines\"\n\n;", ";", false,
         "[\n  {\n    \"a\": \"x;y\",\n    \"b\": \"two\\nlines\"\n  },\n  {\n    \"a\": \"\",\n   "
         " \"b\": \"\"\n  }\n]"},
        {"a\tb\rx\ty\r", "\t", false, "[\n  {\n    \"a\": \"x\",\n    \"b\": \"y\"\n  }\n]"},
        {"\xEF\xBB\xBF"
         "k,v\nn,007\nt,true\nu,TRUE\nz,null\ne,-1.5e3\nbig,12345678901234567890\nh,1.\np,+1\n",
         ",", true,
         "[\n  {\n    \"k\": \"n\",\n    \"v\": \"007\"\n  },\n  {\n    \"k\": \"t\",\n    \"v\": "
         "true\n  },\n  {\n    \"k\": \"u\",\n    \"v\": \"TRUE\"\n  },\n  {\n    \"k\": \"z\",\n  "
         "  \"v\": null\n  },\n  {\n    \"k\": \"e\",\n    \"v\": -1.5e3\n  },\n  {\n    \"k\": "
         "\"big\",\n    \"v\": 12345678901234567890\n  },\n  {\n    \"k\": \"h\",\n    \"v\": "
         "\"1.\"\n  },\n  {\n    \"k\": \"p\",\n    \"v\": \"+1\"\n  }\n]"},
        {"a,b,c\n1\n1,2,3,4\n", ",", false,
         "[\n  {\n    \"a\": \"1\",\n    \"b\": \"\",\n    \"c\": \"\"\n  },\n  {\n    \"a\": "
         "\"1\",\n    \"b\": \"2\",\n    \"c\": \"3\",\n    \"第 4 列\": \"4\"\n  }\n]"},
        {"a,b\n", ",", false, "[]"},
    }));

TEST(JsonCsv, RoundTripsQuotesSeparatorsAndLineBreaks) {
  // Laid out exactly as csvToJson writes its result, because the test compares the text and not
  // the parsed values.
  const std::string json = R"([
  {
    "a": "x,y;z\t\"q\"",
    "b": "one\r\ntwo\nthree\rfour",
    "c": "",
    "d": " padded "
  }
])";
  // Value "a" contains each of these three characters, so quoting is exercised whichever one
  // separates the cells.
  for (const char separator : {',', ';', '\t'}) {
    const std::string csv = jsonToCsv(json, {separator, NestedValues::kDottedKeys, false}).value();
    EXPECT_EQ(csvToJson(csv, {separator, false}).value(), json) << separator;
  }
}

TEST(JsonCsv, PutsAByteOrderMarkFirstOnRequest) {
  EXPECT_EQ(jsonToCsv(R"([{"a": 1}])", {',', NestedValues::kDottedKeys, true}).value(),
            "\xEF\xBB\xBF"
            "a\r\n1\r\n");
  // An empty array has no keys and so no header line: the mark is the whole output.
  EXPECT_EQ(jsonToCsv("[]", {',', NestedValues::kDottedKeys, true}).value(), "\xEF\xBB\xBF");
}

struct FailureCase {
  std::string input;
  const char* message;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << quoted(c.input); }

class JsonToCsvFailures : public testing::TestWithParam<FailureCase> {};

TEST_P(JsonToCsvFailures, NameTheFault) {
  // A conversion that wrongly succeeds has no message and yields "", which matches no row, so the
  // test still fails.
  EXPECT_EQ(messageOf(jsonToCsv(GetParam().input, {})).value_or(""), GetParam().message);
}

// Positions count from 1: "[1," has three characters, so its end is reported at column 4. Element
// numbers in the messages count from 1 too.
INSTANTIATE_TEST_SUITE_P(Cases, JsonToCsvFailures,
                         testing::ValuesIn(std::vector<FailureCase>{
                             {" ", "请输入 JSON"},
                             {"[1,", "输入不是有效的 JSON 格式: 第 1 行第 4 列：文本意外结束"},
                             {R"({"a": 1})", "JSON 须是对象的数组或数组的数组"},
                             {R"([{"a": 1}, [1]])",
                              "第 2 个元素不是对象：数组的元素须都是对象或都是数组"},
                             {R"([[1], 2])", "第 2 个元素不是数组：数组的元素须都是对象或都是数组"},
                         }));

class CsvToJsonFailures : public testing::TestWithParam<FailureCase> {};

TEST_P(CsvToJsonFailures, NameTheFault) {
  EXPECT_EQ(messageOf(csvToJson(GetParam().input, {})).value_or(""), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Cases, CsvToJsonFailures,
                         testing::ValuesIn(std::vector<FailureCase>{
                             {"\n\n", "请输入 CSV"},
                             {"a\n\"x\ny", "第 2 行：引号没有闭合"},
                             {"a,b\n1,2\n\"x\"y,3", "第 3 行：闭合引号后应是分隔符或换行"},
                             {"a\n\"1\n2\"x", "第 3 行：闭合引号后应是分隔符或换行"},
                             {"a\n\xff", "CSV 不是有效的 UTF-8 文本"},
                         }));

}  // namespace
}  // namespace quillbarn
