/*
 * Checks that JSON survives the trip through YAML: random documents go through jsonToYaml and
 * yamlToJson, and the text that comes back must hold the same document. Both sides are compared in
 * compact form, so the layout of the result does not count. One seeded random engine feeds the
 * whole run, so each document depends on the draws made before it.
 */
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <string_view>

#include "core/json/json.h"
#include "tools/converters/json_yaml/json_yaml.h"

namespace quillbarn {
namespace {

// Strings that YAML would misread if written bare.
constexpr std::array<std::string_view, 66> kTrickyStrings = {
    "",
    " ",
    "  ",
    ": ",
    "a: b",
    "a:",
    "a:b",
    "#",
    "#c",
    "x #y",
    "x#y",
    "- ",
    "- x",
    "-",
    "--- x",
    "---",
    "...",
    "-- x",
    " lead",
    "trail ",
    "a\nb",
    "\n",
    "\t",
    "x\r\ny",
    "true",
    "false",
    "null",
    "~",
    "True",
    "NO",
    "yes",
    ".inf",
    "-.Inf",
    ".NaN",
    "<<",
    "0x1F",
    "0o17",
    "0b11",
    " 12 ",
    "12",
    "+5",
    ".5",
    "5.",
    "1e3",
    "Infinity",
    "1_000",
    "0.1.0",
    "'",
    "\"",
    "it's",
    "[x]",
    "{x}",
    "&a",
    "*a",
    "!t",
    "|",
    ">",
    "%",
    "@x",
    "`x",
    "?",
    ",",
    "\\",
    "\xE2\x80\xA8",
    "\xC2\x85",
    "\xEF\xBB\xBF"
    "x",
};

// A double would not carry all of these: 1e400 overflows, 12345678901234567890 is past 2^53, and
// 1.50 would be printed as 1.5. A match shows that the digits were kept as typed.
constexpr std::array<std::string_view, 12> kNumbers = {
    "0",
    "-0",
    "42",
    "-17",
    "3.25",
    "1.50",
    "1e400",
    "-1.5E-7",
    "2.5e+10",
    "12345678901234567890",
    "-98765432109876543210987654321",
    "0.000001",
};

// Pieces that random strings are made of: ASCII, YAML indicators, breaks, control characters
// and characters beyond ASCII (some of them YAML line breaks or non-printable).
constexpr std::array<std::string_view, 40> kPieces = {
    "a",
    "b",
    "Z",
    "7",
    " ",
    ":",
    "#",
    "-",
    "'",
    "\"",
    "\\",
    "[",
    "]",
    "{",
    "}",
    "&",
    "*",
    "!",
    "|",
    ">",
    "%",
    "@",
    "`",
    "?",
    ",",
    ".",
    "\n",
    "\t",
    "\r",
    "\x01",
    "\x7f",
    "é",
    "匠",
    "😀",
    "\xE2\x80\xA8",
    "\xC2\x85",
    "\xEF\xBB\xBF",
    "\xC2\xA0",
    "\xE3\x80\x80",
    "\xEF\xBF\xBF",
};

class DocumentGenerator {
 public:
  explicit DocumentGenerator(unsigned seed) : random_(seed) {}

  std::string document() {
    std::string text;
    value(text, 0);
    return text;
  }

 private:
  std::size_t below(std::size_t bound) {
    // The distribution includes both ends, hence bound - 1. bound must be at least 1, as 0 would
    // wrap to the largest size_t.
    return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random_);
  }

  std::string string() {
    switch (below(4)) {
      case 0:
      case 1:
        return std::string(kTrickyStrings[below(kTrickyStrings.size())]);
      case 2: {
        std::string text;
        // 0 to 11 pieces, so the text may be empty. Each piece is whole UTF-8, so joining them in
        // any order stays valid.
        for (std::size_t n = below(12); n > 0; --n) text += kPieces[below(kPieces.size())];
        return text;
      }
      default:
        // One in 40 of these has 1,100 characters, past the 1,024 that YAML allows an implicit
        // key, so as a key it needs the explicit "? " form.
        return below(40) == 0 ? std::string(1100, 'k') : "word" + std::to_string(below(1000));
    }
  }

  void value(std::string& out, int depth) {
    // From depth 6 on the kinds start at 2, which leaves out both containers and ends the
    // recursion: at most six arrays or objects nest.
    const std::size_t kind = depth >= 6 ? 2 + below(4) : below(6);
    switch (kind) {
      case 0: {
        out += '[';
        for (std::size_t n = below(5), i = 0; i < n; ++i) {
          if (i) out += ',';
          value(out, depth + 1);
        }
        out += ']';
        return;
      }
      case 1: {
        out += '{';
        for (std::size_t n = below(5), i = 0; i < n; ++i) {
          if (i) out += ',';
          // One key in five is a number from 0 to 19, which brings in integer keys, whose order
          // the converters change, and repeated keys.
          out += json::quote(below(5) == 0 ? std::to_string(below(20)) : string());
          out += ':';
          value(out, depth + 1);
        }
        out += '}';
        return;
      }
      case 2:
        out += json::quote(string());
        return;
      case 3:
        out += kNumbers[below(kNumbers.size())];
        return;
      case 4:
        out += below(2) ? "true" : "false";
        return;
      default:
        out += "null";
        return;
    }
  }

  std::mt19937 random_;
};

std::string compact(std::string_view jsonText) {
  const json::ParseResult parsed = json::parse(jsonText);
  // A text that is no JSON comes back marked, so that the comparison shows it.
  return parsed.ok() ? json::toText(parsed.document.root(), json::Layout::kCompact)
                     : "unreadable: " + std::string(jsonText);
}

TEST(RoundTrip, JsonToYamlAndBackGivesTheSameDocument) {
  DocumentGenerator generator(20261215);
  for (int i = 0; i < 10000; ++i) {
    const std::string document = generator.document();
    StringSink yaml;
    ASSERT_TRUE(jsonToYaml(document, yaml)) << document;
    StringSink back;
    const Expected<> read = yamlToJson(yaml.text, back);
    ASSERT_TRUE(read) << read.error().message << "\nJSON: " << document << "\nYAML:\n" << yaml.text;
    ASSERT_EQ(compact(back.text), compact(document)) << "YAML:\n" << yaml.text;
  }
}

}  // namespace
}  // namespace quillbarn
