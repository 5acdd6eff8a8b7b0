/*
 * Tests the generator in two ways. Scripted draws, built by word, sentenceWords and
 * paragraphSentences, fix each choice and so allow an exact comparison of the text and of the draw
 * order. The seeded tests cannot predict the text, so they split it and check counts, capitals,
 * full stops and membership in kWordList. A last test covers the mode names.
 */
#include "tools/generators/lorem/lorem.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace quillbarn {
namespace {

// The number that draws word `index` of the list.
double word(int index) { return (index + 0.5) / 69; }
// The number that draws `count` words for a sentence (8 to 19).
double sentenceWords(int count) { return (count - 8 + 0.5) / 12; }
// The number that draws `count` sentences for a paragraph (3 to 6).
double paragraphSentences(int count) { return (count - 3 + 0.5) / 4; }

// Hands out the given numbers in order, then zeros.
UniformDraw scripted(std::vector<double> numbers) {
  // The position lives in the lambda, which must be mutable to move on. Once the list runs out,
  // 0.0 picks word 0 and the lowest counts, so a script need only hold the draws up to the last
  // one that matters.
  return [numbers = std::move(numbers), next = std::size_t{0}]() mutable {
    return next < numbers.size() ? numbers[next++] : 0.0;
  };
}

struct Case {
  std::string name;
  LoremMode mode;
  int count;
  std::vector<double> draws;
  std::string text;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class Lorem : public testing::TestWithParam<Case> {};

TEST_P(Lorem, DrawsInReadingOrder) {
  const Case& c = GetParam();
  EXPECT_EQ(generateLorem(c.mode, c.count, scripted(c.draws)), c.text);
}

// What a script of zeros yields for one sentence: 8 words, all of index 0.
const std::string kLorem8 = "Lorem lorem lorem lorem lorem lorem lorem lorem.";

// In "two sentences" the first sentence uses nine numbers, one for its length and eight for its
// words, so the tenth sets the next length: sentenceWords(9) is 1.5 / 12 = 0.125, times 12 gives
// 1.5, cut to 1, and 8 + 1 makes 9 words.
INSTANTIATE_TEST_SUITE_P(
    Cases, Lorem,
    testing::ValuesIn(std::vector<Case>{
        {"one word", LoremMode::kWords, 1, {}, "lorem"},
        {"words from both ends and the middle",
         LoremMode::kWords,
         4,
         {word(68), word(13), word(41), word(0)},
         "laborum ut reprehenderit lorem"},
        // A faulty source giving 1 still draws the last word.
        {"a draw of one", LoremMode::kWords, 1, {1.0}, "laborum"},
        {"shortest sentence", LoremMode::kSentences, 1, {}, kLorem8},
        {"longest sentence",
         LoremMode::kSentences,
         1,
         {sentenceWords(19), word(5)},
         "Consectetur lorem lorem lorem lorem lorem lorem lorem lorem lorem lorem lorem lorem "
         "lorem lorem lorem lorem lorem lorem."},
        {"two sentences",
         LoremMode::kSentences,
         2,
         {sentenceWords(8), word(2), word(1), word(1), word(1), word(1), word(1), word(1), word(67),
          sentenceWords(9), word(21)},
         "Dolor ipsum ipsum ipsum ipsum ipsum ipsum est. Ad lorem lorem lorem lorem lorem lorem "
         "lorem lorem."},
        {"paragraphs: sentence count first, then each sentence",
         LoremMode::kParagraphs,
         2,
         {paragraphSentences(3), sentenceWords(8), word(7)},
         "Elit lorem lorem lorem lorem lorem lorem lorem. " + kLorem8 + " " + kLorem8 + "\n\n" +
             kLorem8 + " " + kLorem8 + " " + kLorem8},
    }));

// Cuts the text at each separator and keeps empty pieces: a text without the separator comes back
// whole as one piece, and a separator at the very end leaves an empty last piece.
std::vector<std::string> split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(separator, from)) != std::string::npos;
       from = at + separator.size()) {
    parts.push_back(text.substr(from, at - from));
  }
  parts.push_back(text.substr(from));
  return parts;
}

// The generator's 69 entries without the repeats: "ut" and "in" stand there three times, "dolor"
// and "dolore" twice, which leaves 63.
const std::set<std::string> kWordList = {
    "lorem",      "ipsum",        "dolor",
    "sit",        "amet",         "consectetur",
    "adipiscing", "elit",         "sed",
    "do",         "eiusmod",      "tempor",
    "incididunt", "ut",           "labore",
    "et",         "dolore",       "magna",
    "aliqua",     "enim",         "ad",
    "minim",      "veniam",       "quis",
    "nostrud",    "exercitation", "ullamco",
    "laboris",    "nisi",         "aliquip",
    "ex",         "ea",           "commodo",
    "consequat",  "duis",         "aute",
    "irure",      "in",           "reprehenderit",
    "voluptate",  "velit",        "esse",
    "cillum",     "eu",           "fugiat",
    "nulla",      "pariatur",     "excepteur",
    "sint",       "occaecat",     "cupidatat",
    "non",        "proident",     "sunt",
    "culpa",      "qui",          "officia",
    "deserunt",   "mollit",       "anim",
    "id",         "est",          "laborum",
};

// Checks one sentence of the real generator: 8 to 19 listed words, a capital, a final ".".
void expectSentence(std::string sentence) {
  // The first and last characters are read and changed below, so a shorter piece must stop here. A
  // failed ASSERT returns from this helper only, and the calling test goes on.
  ASSERT_GE(sentence.size(), 2u);
  EXPECT_TRUE(sentence[0] >= 'A' && sentence[0] <= 'Z') << sentence;
  ASSERT_EQ(sentence.back(), '.') << sentence;
  sentence.pop_back();
  // Undoes the capital so that the first word can be found in the lower-case list.
  sentence[0] = static_cast<char>(sentence[0] - 'A' + 'a');
  const std::vector<std::string> words = split(sentence, " ");
  EXPECT_GE(words.size(), 8u);
  EXPECT_LE(words.size(), 19u);
  for (const std::string& w : words) EXPECT_TRUE(kWordList.contains(w)) << w;
}

TEST(LoremSeeded, ParagraphsOfSentencesOfListedWords) {
  // A set drops duplicates silently, so its size is checked before it serves as the reference.
  EXPECT_EQ(kWordList.size(), 63u);
  // One source serves all 20 rounds, so its engine runs on instead of being seeded again for each
  // text.
  const UniformDraw uniform = seededUniformDraw();
  for (int round = 0; round < 20; ++round) {
    const std::string text = generateLorem(LoremMode::kParagraphs, 3, uniform);
    const std::vector<std::string> paragraphs = split(text, "\n\n");
    ASSERT_EQ(paragraphs.size(), 3u) << text;
    for (const std::string& paragraph : paragraphs) {
      const std::vector<std::string> sentences = split(paragraph, ". ");
      EXPECT_GE(sentences.size(), 3u);
      EXPECT_LE(sentences.size(), 6u);
      for (std::size_t i = 0; i < sentences.size(); ++i) {
        // Splitting on ". " takes the full stop from each sentence but the last, so it is put back
        // before the check.
        expectSentence(i + 1 < sentences.size() ? sentences[i] + "." : sentences[i]);
      }
    }
  }
}

TEST(LoremSeeded, WordsAreLowerCaseWithoutPunctuation) {
  const std::string text = generateLorem(LoremMode::kWords, 20, seededUniformDraw());
  const std::vector<std::string> words = split(text, " ");
  ASSERT_EQ(words.size(), 20u);
  for (const std::string& w : words) EXPECT_TRUE(kWordList.contains(w)) << w;
}

TEST(LoremModes, OnlyTheThreeOptionValuesNameAMode) {
  EXPECT_EQ(loremModeNamed("paragraphs"), LoremMode::kParagraphs);
  EXPECT_EQ(loremModeNamed("sentences"), LoremMode::kSentences);
  EXPECT_EQ(loremModeNamed("words"), LoremMode::kWords);
  EXPECT_EQ(loremModeNamed("lines"), std::nullopt);
}

}  // namespace
}  // namespace quillbarn
