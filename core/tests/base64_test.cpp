#include "core/text/base64.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/text/utf8.h"
#include "tests/support/quoted.h"

namespace quillbarn {
namespace {

struct Decoding {
  std::string text;
  std::optional<std::string> bytes;
};

void PrintTo(const Decoding& c, std::ostream* os) { *os << quoted(c.text); }

class ForgivingBase64 : public testing::TestWithParam<Decoding> {};

TEST_P(ForgivingBase64, DecodesOrRefuses) {
  EXPECT_EQ(decodeBase64(GetParam().text), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, ForgivingBase64,
                         testing::ValuesIn(std::vector<Decoding>{
                             {"YQ", "a"},
                             {"YQ==", "a"},
                             {"Y Q = =", "a"},
                             {"\tYQ==\n", "a"},
                             {"YR", "a"},  // leftover bits are dropped
                             {"", ""},
                             {"5Lit", "中"},
                             {"/w==", "\xFF"},
                             {"YQ=", std::nullopt},
                             {"Y", std::nullopt},
                             {"YQ==YQ==", std::nullopt},
                             {"-_", std::nullopt},
                             {"YQ\v==", std::nullopt},
                             {"YQ===", std::nullopt},
                             {"=", std::nullopt},
                         }));

TEST(Base64, EncodesWithPadding) {
  EXPECT_EQ(encodeBase64("中"), "5Lit");
  EXPECT_EQ(encodeBase64("a"), "YQ==");
  EXPECT_EQ(encodeBase64("hello world"), "aGVsbG8gd29ybGQ=");
  EXPECT_EQ(encodeBase64(""), "");
  std::string all;
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<char>(i));
  EXPECT_EQ(decodeBase64(encodeBase64(all)), all);
}

TEST(Utf8, StrictValidity) {
  EXPECT_TRUE(isValidUtf8("a中\xF0\x9F\x98\x81\xEF\xBB\xBF"));
  EXPECT_TRUE(isValidUtf8(std::string("\0", 1)));
  for (const char* bad : {"\x80", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                          "\xE4\xB8", "\xFF"}) {
    EXPECT_FALSE(isValidUtf8(bad)) << quoted(bad);
  }
}

}  // namespace
}  // namespace quillbarn
