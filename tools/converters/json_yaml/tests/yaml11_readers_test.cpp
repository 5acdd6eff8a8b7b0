/*
 * Checks that jsonToYaml quotes strings which YAML 1.1 readers would turn into other types, and
 * leaves similar harmless ones bare. Two tables give the exact text expected for single strings.
 * The last test puts both tables and 4,000 generated strings into one JSON document, converts it
 * and hands both files to a Python script, whose exit status decides between pass, failure and
 * skip.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/json.h"
#include "tests/support/temp_path.h"
#include "tools/converters/json_yaml/json_yaml.h"

namespace quillbarn {
namespace {

// A failed conversion gives its message in place of YAML, so the tables' tests see it as a
// mismatch of text.
std::string yamlOf(const std::string& json) {
  StringSink sink;
  const Expected<> done = jsonToYaml(json, sink);
  return done ? sink.text : done.error().message;
}

// Strings a YAML 1.1 reader types as booleans, nulls, numbers, timestamps or merge keys.
constexpr std::array<std::string_view, 56> kRetyped = {"y",
                                                       "Y",
                                                       "yes",
                                                       "Yes",
                                                       "YES",
                                                       "n",
                                                       "N",
                                                       "no",
                                                       "No",
                                                       "NO",
                                                       "on",
                                                       "On",
                                                       "ON",
                                                       "off",
                                                       "Off",
                                                       "OFF",
                                                       "oN",
                                                       "tRUE",
                                                       "Null",
                                                       "nULL",
                                                       "2025-01-01",
                                                       "2025-1-1",
                                                       "2025-01-01T00:00:00Z",
                                                       "2001-12-14t21:59:43.10-05:00",
                                                       "2001-12-14 21:59:43.10 -5",
                                                       "2002-12-14 21:59:43",
                                                       "1:20",
                                                       "190:20:30",
                                                       "-1:20.5",
                                                       "12:30",
                                                       "0x1F",
                                                       "-0x10",
                                                       "+0b101",
                                                       "0b1_0",
                                                       "0o17",
                                                       "007",
                                                       "08",
                                                       "0_7",
                                                       "1_000",
                                                       "1,000",
                                                       "1.",
                                                       "1_0.5",
                                                       "+1.5e+3",
                                                       "1e5",
                                                       ".inf",
                                                       "-.INF",
                                                       "+.Inf",
                                                       ".NaN",
                                                       ".nan",
                                                       "<<",
                                                       "=",
                                                       "-1",
                                                       "_",
                                                       "+_",
                                                       "._",
                                                       "-._"};

// Strings every reader reads as themselves.
constexpr std::array<std::string_view, 14> kBare = {
    "0.1.0", "yess", "noon", "2025-01", "2025-01-01x", "1:2:3x", "1.2.3",
    "x=1",   "<<<",  "y es", "Norway",  "0x",          "v1.0",   "2025-01-01 notes"};

class RetypedString : public testing::TestWithParam<std::string_view> {};

TEST_P(RetypedString, IsQuotedAsValueAndAsKey) {
  const std::string text(GetParam());
  // Plain wrapping is enough because no entry of kRetyped holds a single quote; one that did would
  // need it doubled, as in 'it''s'.
  const std::string quoted = "'" + text + "'";
  EXPECT_EQ(yamlOf(json::quote(text)), quoted + "\n");
  // Keys are typed like values: a bare no: 1 would give a YAML 1.1 reader the key false, so 'no':
  // 1 is expected.
  EXPECT_EQ(yamlOf("{" + json::quote(text) + ": 1}"), quoted + ": 1\n");
}
INSTANTIATE_TEST_SUITE_P(Yaml11, RetypedString, testing::ValuesIn(kRetyped));

class BareString : public testing::TestWithParam<std::string_view> {};

TEST_P(BareString, StaysBare) {
  const std::string text(GetParam());
  // Near misses must not be quoted just to be sure: 2025-01 has no day and 0x has no digits, so
  // neither is a timestamp or a number.
  EXPECT_EQ(yamlOf(json::quote(text)), text + "\n");
}
INSTANTIATE_TEST_SUITE_P(Yaml11, BareString, testing::ValuesIn(kBare));

// Pieces of strings that YAML 1.1 types: letters of its words, digits, signs and separators.
constexpr std::array<std::string_view, 30> kPieces = {
    "y", "N", "o", "e", "E", "s", "f", "t", "T", "Z", "x", "b", "0",   "1",          "7",
    "9", ":", "-", "+", ".", "_", ",", "~", "<", "=", " ", "a", "inf", "2025-01-01", "12:30"};

// JSON of [[string, {string: string}], ...] for the table and for generated strings.
std::string readersDocument() {
  std::vector<std::string> strings(kRetyped.begin(), kRetyped.end());
  strings.insert(strings.end(), kBare.begin(), kBare.end());
  // The C++ standard fixes the numbers this engine gives, and they are used through % without a
  // distribution, so the same strings come out with every standard library.
  std::mt19937 random(20270104);
  for (int i = 0; i < 4000; ++i) {
    std::string text;
    // One to four pieces, so no text is empty. Joined pieces can form typed words that the table
    // lacks: "-", "." and "inf" give "-.inf", a float in YAML 1.1.
    for (std::size_t n = 1 + random() % 4; n > 0; --n) text += kPieces[random() % kPieces.size()];
    strings.push_back(std::move(text));
  }
  std::string document = "[";
  for (const std::string& text : strings) {
    if (document.size() > 1) document += ',';
    const std::string quoted = json::quote(text);
    // Each string stands as sequence item, key and value, as in ["no",{"no":"no"}]. Its mapping is
    // its own, so a string generated twice does not become a repeated key.
    document += "[" + quoted + ",{" + quoted + ":" + quoted + "}]";
  }
  return document + "]";
}

// PyYAML, and ruamel.yaml where installed, read the YAML written as the JSON it came from.
TEST(Yaml11Readers, ReadTheSameDocument) {
  const char* python = "/usr/bin/python3";
  // The script is found beside this source file through __FILE__, so the source tree must be in
  // place when the test runs.
  const std::string script =
      (std::filesystem::path(__FILE__).parent_path() / "yaml_readers_agree.py").string();
  const std::string jsonPath = tempPath("readers.json");
  const std::string yamlPath = tempPath("readers.yaml");
  const std::string document = readersDocument();
  // Each stream is a temporary that closes at the end of its statement, so both files are complete
  // before the script starts. Binary mode keeps line breaks as written.
  std::ofstream(jsonPath, std::ios::binary) << document;
  std::ofstream(yamlPath, std::ios::binary) << yamlOf(document);
  const int status =
      std::system((std::string(python) + " " + script + " " + jsonPath + " " + yamlPath).c_str());
  // The files go before the status is looked at, as GTEST_SKIP returns from the test at once.
  std::remove(jsonPath.c_str());
  std::remove(yamlPath.c_str());
  // WEXITSTATUS has a meaning only after a normal exit, so WIFEXITED comes first. Only exit code 2
  // skips; a signal or another code, such as the shell's 127 when the interpreter is not found,
  // fails the check below.
  if (WIFEXITED(status) && WEXITSTATUS(status) == 2) GTEST_SKIP() << "no PyYAML for " << python;
  EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace quillbarn
