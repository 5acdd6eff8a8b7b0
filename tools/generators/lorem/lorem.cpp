/*
 * Builds placeholder text by drawing words from a fixed list with a caller-supplied source of
 * numbers. generateLorem hands the source to a Writer and picks one entry level; paragraphs()
 * calls sentences(), which reaches words() through sentence(), and all of them append to one
 * string that take() moves out at the end. below() turns each draw into an index, so the same
 * sequence of draws gives the same text.
 */
#include "tools/generators/lorem/lorem.h"

#include <array>
#include <random>

namespace quillbarn {
namespace {

// Some words stand more than once, which makes them more likely.
constexpr std::array<std::string_view, 69> kWords = {
    "lorem",     "ipsum",     "dolor",    "sit",       "amet",    "consectetur",  "adipiscing",
    "elit",      "sed",       "do",       "eiusmod",   "tempor",  "incididunt",   "ut",
    "labore",    "et",        "dolore",   "magna",     "aliqua",  "ut",           "enim",
    "ad",        "minim",     "veniam",   "quis",      "nostrud", "exercitation", "ullamco",
    "laboris",   "nisi",      "ut",       "aliquip",   "ex",      "ea",           "commodo",
    "consequat", "duis",      "aute",     "irure",     "dolor",   "in",           "reprehenderit",
    "in",        "voluptate", "velit",    "esse",      "cillum",  "dolore",       "eu",
    "fugiat",    "nulla",     "pariatur", "excepteur", "sint",    "occaecat",     "cupidatat",
    "non",       "proident",  "sunt",     "in",        "culpa",   "qui",          "officia",
    "deserunt",  "mollit",    "anim",     "id",        "est",     "laborum",
};

class Writer {
 public:
  // Only a reference is kept, so the function passed in must outlive the Writer.
  explicit Writer(const UniformDraw& uniform) : uniform_(uniform) {}

  void words(int count) {
    for (int i = 0; i < count; ++i) {
      if (i > 0) text_ += ' ';
      text_ += kWords[below(kWords.size())];
    }
  }

  void sentence() {
    // below(12) gives 0 to 11, hence 8 to 19 words.
    const int wordCount = 8 + static_cast<int>(below(12));
    const std::size_t start = text_.size();
    words(wordCount);
    // Shifts the sentence's first letter to upper case. This relies on the listed words starting
    // with a lower-case ASCII letter and on words() having added at least one word at start.
    text_[start] = static_cast<char>(text_[start] - 'a' + 'A');
    text_ += '.';
  }

  void sentences(int count) {
    for (int i = 0; i < count; ++i) {
      if (i > 0) text_ += ' ';
      sentence();
    }
  }

  void paragraphs(int count) {
    for (int i = 0; i < count; ++i) {
      if (i > 0) text_ += "\n\n";
      sentences(3 + static_cast<int>(below(4)));
    }
  }

  std::string take() { return std::move(text_); }

 private:
  // The integer part of u × k; a draw of 1 (which a faulty source might give) stays in range.
  std::size_t below(std::size_t k) {
    // With 69 words, a draw of 0.5 gives 34.5, which is cut to index 34.
    const auto index = static_cast<std::size_t>(uniform_() * static_cast<double>(k));
    return index < k ? index : k - 1;
  }

  const UniformDraw& uniform_;
  std::string text_;
};

}  // namespace

std::optional<LoremMode> loremModeNamed(std::string_view name) {
  if (name == "paragraphs") return LoremMode::kParagraphs;
  if (name == "sentences") return LoremMode::kSentences;
  if (name == "words") return LoremMode::kWords;
  return std::nullopt;
}

UniformDraw seededUniformDraw() {
  // The lambda owns its engine and is mutable because each draw advances it. A copy of the
  // returned function carries a copy of the engine, so both would go on to give the same numbers.
  return
      [engine = std::mt19937_64(std::random_device{}()),
       unit = std::uniform_real_distribution<double>(0.0, 1.0)]() mutable { return unit(engine); };
}

std::string generateLorem(LoremMode mode, int count, const UniformDraw& uniform) {
  Writer writer(uniform);
  switch (mode) {
    case LoremMode::kParagraphs:
      writer.paragraphs(count);
      break;
    case LoremMode::kSentences:
      writer.sentences(count);
      break;
    case LoremMode::kWords:
      writer.words(count);
      break;
  }
  return writer.take();
}

}  // namespace quillbarn
