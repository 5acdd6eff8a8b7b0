#include "tools/generators/uuid/uuid.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace quillbarn {
namespace {

using Bytes = std::array<unsigned char, 16>;

struct Case {
  Bytes random;
  UuidFormat format;
  std::string text;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.text; }

class FormatUuid : public testing::TestWithParam<Case> {};

TEST_P(FormatUuid, SetsVersionAndVariantAndKeepsTheOtherBits) {
  EXPECT_EQ(formatUuid(GetParam().random, GetParam().format), GetParam().text);
}

// All zeros show the bits that must be set, giving 4 and 8 at the version and variant. All ones
// show those that must be cleared, giving 4 and b.
constexpr Bytes kZeros{};
constexpr Bytes kOnes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                      0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
// Rising digits reveal bytes in the wrong place or swapped halves. Byte 6 goes from CD to 4d and
// byte 8 from 01 to 81; the others stay.
constexpr Bytes kCounting{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF,
                          0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};

// The format lists upper case first, then hyphens.
INSTANTIATE_TEST_SUITE_P(Cases, FormatUuid,
                         testing::ValuesIn(std::vector<Case>{
                             {kZeros, {false, true}, "00000000-0000-4000-8000-000000000000"},
                             {kOnes, {false, true}, "ffffffff-ffff-4fff-bfff-ffffffffffff"},
                             {kCounting, {false, true}, "01234567-89ab-4def-8123-456789abcdef"},
                             {kCounting, {true, true}, "01234567-89AB-4DEF-8123-456789ABCDEF"},
                             {kCounting, {false, false}, "0123456789ab4def8123456789abcdef"},
                             {kOnes, {true, false}, "FFFFFFFFFFFF4FFFBFFFFFFFFFFFFFFF"},
                         }));

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream in(text);
  // getline drops the line feeds, and the last one does not produce an empty line, so the result
  // has one entry per UUID.
  for (std::string line; std::getline(in, line);) result.push_back(line);
  return result;
}

TEST(WriteUuids, WritesFreshVersion4UuidsOnePerLine) {
  const std::regex canonical("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  SecureRandom random;
  StringSink out;
  // More than one batch of writing.
  ASSERT_TRUE(writeUuids(2500, {}, random, out));
  ASSERT_EQ(out.text.back(), '\n');
  const std::vector<std::string> uuids = lines(out.text);
  ASSERT_EQ(uuids.size(), 2500u);
  for (const std::string& uuid : uuids) ASSERT_TRUE(std::regex_match(uuid, canonical)) << uuid;
  EXPECT_EQ(std::set<std::string>(uuids.begin(), uuids.end()).size(), uuids.size());
}

TEST(WriteUuids, UpperCaseWithoutHyphens) {
  SecureRandom random;
  StringSink out;
  ASSERT_TRUE(writeUuids(3, {true, false}, random, out));
  for (const std::string& uuid : lines(out.text)) {
    EXPECT_TRUE(std::regex_match(uuid, std::regex("[0-9A-F]{12}4[0-9A-F]{3}[89AB][0-9A-F]{15}")))
        << uuid;
  }
}

}  // namespace
}  // namespace quillbarn
