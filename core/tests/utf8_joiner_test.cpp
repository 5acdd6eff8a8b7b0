/*
 * Checks that text fed to a joiner in pieces comes out whole, wherever the cuts fall. Each sample
 * is cut in two at many places and also into single bytes, and runsOf collects the runs. The runs
 * are checked one by one, then joined and compared with the UTF-8 form of the whole sample.
 */
#include "core/text/utf8_joiner.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/text/utf8.h"

namespace quillbarn {
namespace {

struct JoinCase {
  std::string label;
  std::string wtf8;
};

void PrintTo(const JoinCase& joinCase, std::ostream* os) { *os << joinCase.label; }

// The runs a joiner hands on for `pieces`, each passed through `convert`.
template <typename Joiner, typename Convert>
std::vector<std::string> runsOf(const std::vector<std::string_view>& pieces, Convert convert) {
  std::vector<std::string> runs;
  // Each run is copied into a string, because a string_view does not keep its bytes alive after
  // the call.
  const auto keep = [&runs](std::string_view run) { runs.emplace_back(run); };
  Joiner joiner;
  for (const std::string_view piece : pieces) {
    joiner.add(piece, [&](std::string_view run) { convert(run, keep); });
  }
  // What finish emits goes straight to keep and not through convert, so it has to be in its final
  // form already.
  joiner.finish(keep);
  return runs;
}

// Cut once at every place, and into single bytes.
std::vector<std::vector<std::string_view>> cutsOf(std::string_view text) {
  // The pieces are views into the text, so its owner must outlive the result.
  std::vector<std::vector<std::string_view>> cuts;
  // Up to 64 bytes, each place is tried, both ends included, where one piece is empty. The long
  // sample of some 98,300 bytes is cut every 997 bytes, which makes 99 cuts.
  for (std::size_t at = 0; at <= text.size(); at += text.size() > 64 ? 997 : 1) {
    cuts.push_back({text.substr(0, at), text.substr(at)});
  }
  std::vector<std::string_view> bytes;
  // For the empty text this list has no pieces, so the joiner gets only the call to finish.
  for (std::size_t at = 0; at < text.size(); ++at) bytes.push_back(text.substr(at, 1));
  cuts.push_back(bytes);
  return cuts;
}

class PieceJoinerTest : public testing::TestWithParam<JoinCase> {};

TEST_P(PieceJoinerTest, Utf8RunsEndBetweenCharacters) {
  // Some samples hold lone surrogates, which are not valid UTF-8, so they are converted before
  // being cut.
  const std::string utf8 = toUtf8(GetParam().wtf8);
  for (const auto& pieces : cutsOf(utf8)) {
    std::string joined;
    for (const std::string& run :
         runsOf<Utf8Joiner>(pieces, [](std::string_view run, auto&emit) { emit(run); })) {
      EXPECT_TRUE(isValidUtf8(run)) << "in " << pieces.size() << " pieces";
      joined += run;
    }
    EXPECT_EQ(joined, utf8);
  }
}

TEST_P(PieceJoinerTest, Wtf8RunsKeepEachSurrogateWhole) {
  const std::string utf8 = toUtf8(GetParam().wtf8);
  for (const auto& pieces : cutsOf(GetParam().wtf8)) {
    std::string joined;
    // Each run is converted on its own, so a surrogate split between two runs would come out
    // differently and the joined text would not match.
    for (const std::string& run : runsOf<Wtf8Joiner>(
             pieces, [](std::string_view run, auto&emit) { emitAsUtf8(run, emit); })) {
      EXPECT_LE(run.size(), Wtf8SurrogateBoundaries::kLongestRun);
      joined += run;
    }
    EXPECT_EQ(joined, utf8) << "in " << pieces.size() << " pieces";
  }
}

// U+D7FF begins with the byte ED as surrogates do, and only its second byte, 9F and not A0 or
// above, tells them apart. In the last sample the surrogate starts one byte before 48 KiB and so
// lies across that boundary.
INSTANTIATE_TEST_SUITE_P(Texts, PieceJoinerTest,
                         testing::ValuesIn(std::vector<JoinCase>{
                             {"Empty", ""},
                             {"Ascii", "plain text"},
                             {"EveryLength", "\xC3\xA9 匠 \xF0\x9F\x98\x80"},
                             {"HangulBeforeSurrogates", "\xED\x9F\xBF\xED\x9F\xBF"},
                             {"LoneSurrogates", "a\xED\xA0\x80\xED\xBF\xBFz"},
                             {"LongerThanOneRun", std::string(48 * 1024 - 1, 'x') + "\xED\xA0\x80" +
                                                      std::string(48 * 1024, 'y') + "匣"},
                         }));

}  // namespace
}  // namespace quillbarn
