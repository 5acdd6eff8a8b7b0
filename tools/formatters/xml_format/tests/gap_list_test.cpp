#include "tools/formatters/xml_format/gap_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillbarn {
namespace {

std::vector<Gap> read(const GapList& list) {
  std::vector<Gap> gaps;
  list.forEach([&](const Gap& gap) { gaps.push_back(gap); });
  return gaps;
}

void expectSame(const std::vector<Gap>& actual, const std::vector<Gap>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    EXPECT_EQ(actual[i].at, expected[i].at) << i;
    EXPECT_EQ(actual[i].length, expected[i].length) << i;
    EXPECT_EQ(actual[i].element, expected[i].element) << i;
    EXPECT_EQ(actual[i].depth, expected[i].depth) << i;
  }
}

// Fields at the edges of one, two and five bytes, and elements both after and before the
// previous gap's (an end tag's gap belongs to an element opened long before).
const std::vector<Gap> kGaps{
    {0, 0, 0, 0},
    {127, 127, 127, 127},
    {128, 128, 128, 128},
    {128, 0, 5, 16383},
    {std::size_t{1} << 33, UINT32_MAX, UINT32_MAX, 16384},
    {(std::size_t{1} << 33) + 1, 1, 0, 1},
};

TEST(GapList, ReadsBackEveryGapAsAdded) {
  GapList list;
  for (const Gap& gap : kGaps) list.add(gap);
  expectSame(read(list), kGaps);
}

TEST(GapList, DropsTheGapsSinceAMarkAndGoesOnFromThere) {
  GapList list;
  list.add(kGaps[1]);
  list.add(kGaps[2]);
  const GapList::Mark mark = list.mark();
  list.add(kGaps[4]);
  list.add(kGaps[5]);
  list.dropFrom(mark);
  list.add(kGaps[3]);
  expectSame(read(list), {kGaps[1], kGaps[2], kGaps[3]});
}

}  // namespace
}  // namespace quillbarn
