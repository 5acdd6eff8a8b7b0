#include "core/json/byte_scan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillbarn::json {
namespace {

using Scan = const unsigned char* (*)(const unsigned char*, const unsigned char*);
using Ends = bool (*)(unsigned char);

struct ScanCase {
  const char* label;
  Scan scan;
  Ends ends;
};

void PrintTo(const ScanCase& scanCase, std::ostream* os) { *os << scanCase.label; }

class ByteScan : public testing::TestWithParam<ScanCase> {};

TEST_P(ByteScan, StopsAtTheFirstEndingByteWhereverItStands) {
  // Every byte value at every place of a block and the tail behind it: the vector and word
  // paths must stop exactly where a byte-by-byte reading would.
  constexpr std::size_t kLength = 40;
  for (int value = 0; value < 256; ++value) {
    const auto byte = static_cast<unsigned char>(value);
    for (std::size_t at = 0; at < kLength; ++at) {
      std::vector<unsigned char> text(kLength, 'a');
      text[at] = byte;
      const unsigned char* begin = text.data();
      const std::size_t expected = GetParam().ends(byte) ? at : kLength;
      EXPECT_EQ(GetParam().scan(begin, begin + kLength) - begin, expected)
          << "byte " << value << " at " << at;
    }
  }
}

TEST(WordScan, MarksTheSameBytesAsTheBytePredicate) {
  // The eight-byte path is built only where SSE2 is missing; it is checked here all the same.
  for (int value = 0; value < 256; ++value) {
    const auto byte = static_cast<unsigned char>(value);
    for (int at = 0; at < 8; ++at) {
      const std::uint64_t word = (word_scan::kOnes * 'a' & ~(std::uint64_t{0xFF} << (8 * at))) |
                                 (std::uint64_t{byte} << (8 * at));
      const std::uint64_t bit = std::uint64_t{0x80} << (8 * at);
      EXPECT_EQ(PlainReadText::inWord(word) == bit, PlainReadText::ends(byte)) << value;
      EXPECT_EQ(PlainWrittenText::inWord(word) == bit, PlainWrittenText::ends(byte)) << value;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ByteScan,
                         testing::ValuesIn(std::vector<ScanCase>{
                             {"Read", skipPlainReadText, PlainReadText::ends},
                             {"Written", skipPlainWrittenText, PlainWrittenText::ends},
                             {"Quoted", skipPlainQuotedText, PlainQuotedText::ends},
                         }),
                         [](const testing::TestParamInfo<ScanCase>& kind) {
                           return std::string(kind.param.label);
                         });

}  // namespace
}  // namespace quillbarn::json
