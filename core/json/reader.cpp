#include <cstring>

#include "core/json/byte_scan.h"
#include "core/json/json.h"
#include "core/json/string_codec.h"
#include "core/json/tape_builder.h"
#include "core/platform/huge_pages.h"

namespace quillbarn::json {
namespace {

bool isJsonWhitespace(unsigned char c) {
  // Bytes above the space, the usual case, fail the first test.
  constexpr std::uint64_t kWhitespace = (std::uint64_t{1} << ' ') | (std::uint64_t{1} << '\n') |
                                        (std::uint64_t{1} << '\r') | (std::uint64_t{1} << '\t');
  return c <= ' ' && ((kWhitespace >> c) & 1) != 0;
}
bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool isAsciiAlphanumeric(unsigned char c) {
  return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Length of the WTF-8 sequence at `p` (lead byte >= 0x80), or 0 when it is not well formed.
// Surrogates (ED A0..BF xx) are allowed: text from the page carries lone surrogates that way.
inline std::size_t wtf8SequenceLength(const unsigned char* p, const unsigned char* end) {
  const unsigned char lead = p[0];
  const auto continuation = [&](std::size_t i, unsigned char low = 0x80,
                                unsigned char high = 0xBF) {
    return p + i < end && p[i] >= low && p[i] <= high;
  };
  if (lead >= 0xC2 && lead <= 0xDF) return continuation(1) ? 2 : 0;
  if (lead == 0xE0) return continuation(1, 0xA0) && continuation(2) ? 3 : 0;
  if (lead >= 0xE1 && lead <= 0xEF) return continuation(1) && continuation(2) ? 3 : 0;
  if (lead == 0xF0) return continuation(1, 0x90) && continuation(2) && continuation(3) ? 4 : 0;
  if (lead >= 0xF1 && lead <= 0xF3) {
    return continuation(1) && continuation(2) && continuation(3) ? 4 : 0;
  }
  if (lead == 0xF4)
    return continuation(1, 0x80, 0x8F) && continuation(2) && continuation(3) ? 4 : 0;
  return 0;
}

struct Failure {
  SyntaxFault fault;
  const unsigned char* at;
};

class Reader {
 public:
  Reader(std::string_view text, const ParseOptions& options, std::vector<std::uint32_t>& tape)
      : begin_(reinterpret_cast<const unsigned char*>(text.data())),
        end_(begin_ + text.size()),
        source_(text),
        options_(options),
        tape_(tape) {}

  // Reads the whole text; throws Failure.
  void run();
  std::size_t maxDepth() const { return tape_.maxDepth(); }

 private:
  void skipWhitespace() {
    while (p_ < end_ && isJsonWhitespace(*p_)) ++p_;
  }
  unsigned char peek() const { return p_ < end_ ? *p_ : 0; }
  [[noreturn]] void fail(SyntaxFault fault, const unsigned char* at) const {
    throw Failure{fault, at};
  }
  [[noreturn]] void failHere(SyntaxFault fault) const {
    fail(p_ < end_ ? fault : SyntaxFault::kUnexpectedEnd, p_);
  }
  std::uint32_t offset(const unsigned char* at) const {
    return static_cast<std::uint32_t>(at - begin_);
  }

  // Scans the literal at p_ (its opening quote); returns whether it holds an escape.
  bool scanString() {
    // Most strings are plain ASCII closed within the first few bytes: one scan finds that.
    const unsigned char* stop = skipPlainReadText(p_ + 1, end_);
    if (stop < end_ && *stop == '"') {
      p_ = stop + 1;
      return false;
    }
    return scanStringFrom(stop);
  }
  // The same from `p`, a byte of the literal that ends plain text.
  bool scanStringFrom(const unsigned char* p);
  void scanNumber();
  void scanLiteral(const char* word, std::size_t length);
  // Reads a scalar or opens a container; returns true when a container was opened. These three
  // are inlined into run(), whose loop then keeps the reading position in a register.
  [[gnu::always_inline]] bool readValue();
  [[gnu::always_inline]] void readKey();
  [[gnu::always_inline]] void openContainer(bool isObject);

  const unsigned char* begin_;
  const unsigned char* end_;
  const unsigned char* p_ = nullptr;
  std::string_view source_;
  const ParseOptions& options_;
  TapeBuilder tape_;
};

bool Reader::scanStringFrom(const unsigned char* p) {
  const unsigned char* quote = p_;
  bool hasEscape = false;
  // A surrogate pair must be one four-byte character or two \u escapes: raw surrogate bytes
  // next to their partner are not WTF-8, and reading them as a pair or as two lone surrogates
  // would both change the text when it is written and read again.
  const unsigned char* highSurrogateEnd = nullptr;
  bool highSurrogateWasRaw = false;
  for (;;) {
    p = skipPlainReadText(p, end_);
    if (p == end_) fail(SyntaxFault::kUnterminatedString, quote);
    const unsigned char c = *p;
    if (c == '"') break;
    if (c == '\\') {
      hasEscape = true;
      if (p + 1 == end_) fail(SyntaxFault::kUnterminatedString, quote);
      switch (p[1]) {
        case '"':
        case '\\':
        case '/':
        case 'b':
        case 'f':
        case 'n':
        case 'r':
        case 't':
          p += 2;
          break;
        case 'u': {
          const std::int32_t unit =
              end_ - p < 6 ? -1 : readHex4(reinterpret_cast<const char*>(p + 2));
          if (unit < 0) fail(SyntaxFault::kInvalidUnicodeEscape, p);
          if (unit >= 0xDC00 && unit <= 0xDFFF && p == highSurrogateEnd && highSurrogateWasRaw) {
            fail(SyntaxFault::kInvalidUtf8, p - 3);
          }
          if (unit >= 0xD800 && unit <= 0xDBFF) {
            highSurrogateEnd = p + 6;
            highSurrogateWasRaw = false;
          }
          p += 6;
          break;
        }
        default:
          fail(SyntaxFault::kInvalidEscape, p);
      }
    } else if (c < 0x20) {
      fail(SyntaxFault::kControlCharacter, p);
    } else {
      // A run of non-ASCII characters (such as Chinese text) is checked in one loop.
      do {
        const std::size_t length = wtf8SequenceLength(p, end_);
        if (length == 0) fail(SyntaxFault::kInvalidUtf8, p);
        if (*p == 0xED && p[1] >= 0xA0) {
          if (p[1] >= 0xB0 && p == highSurrogateEnd) fail(SyntaxFault::kInvalidUtf8, p);
          if (p[1] < 0xB0) {
            highSurrogateEnd = p + 3;
            highSurrogateWasRaw = true;
          }
        }
        p += length;
      } while (p < end_ && *p >= 0x80);
    }
  }
  p_ = p + 1;
  return hasEscape;
}

void Reader::scanNumber() {
  const unsigned char* start = p_;
  const unsigned char* p = p_;
  if (*p == '-') ++p;
  if (p == end_ || !isDigit(*p)) fail(SyntaxFault::kInvalidNumber, start);
  if (*p == '0') {
    ++p;
  } else {
    while (p < end_ && isDigit(*p)) ++p;
  }
  if (p < end_ && *p == '.') {
    ++p;
    if (p == end_ || !isDigit(*p)) fail(SyntaxFault::kInvalidNumber, start);
    while (p < end_ && isDigit(*p)) ++p;
  }
  if (p < end_ && (*p == 'e' || *p == 'E')) {
    ++p;
    if (p < end_ && (*p == '+' || *p == '-')) ++p;
    if (p == end_ || !isDigit(*p)) fail(SyntaxFault::kInvalidNumber, start);
    while (p < end_ && isDigit(*p)) ++p;
  }
  // "01", "1.e", "2x": a number glued to more number-like text is one bad number.
  if (p < end_ && (isAsciiAlphanumeric(*p) || *p == '.' || *p == '+' || *p == '-')) {
    fail(SyntaxFault::kInvalidNumber, start);
  }
  tape_.scalar(offset(start));
  p_ = p;
}

void Reader::scanLiteral(const char* word, std::size_t length) {
  if (static_cast<std::size_t>(end_ - p_) < length || std::memcmp(p_, word, length) != 0 ||
      (p_ + length < end_ && isAsciiAlphanumeric(p_[length]))) {
    fail(SyntaxFault::kInvalidLiteral, p_);
  }
  tape_.scalar(offset(p_));
  p_ += length;
}

inline void Reader::openContainer(bool isObject) {
  if (tape_.depth() >= options_.maxDepth) fail(SyntaxFault::kTooDeep, p_);
  tape_.open(offset(p_), isObject);
  ++p_;
}

inline bool Reader::readValue() {
  switch (peek()) {
    case '{':
      openContainer(true);
      return true;
    case '[':
      openContainer(false);
      return true;
    case '"': {
      const std::uint32_t start = offset(p_);
      scanString();
      tape_.scalar(start);
      return false;
    }
    case 't':
      scanLiteral("true", 4);
      return false;
    case 'f':
      scanLiteral("false", 5);
      return false;
    case 'n':
      scanLiteral("null", 4);
      return false;
    case '-':
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9':
      scanNumber();
      return false;
    case '\'':
      fail(SyntaxFault::kSingleQuotes, p_);
    case '/':
      fail(SyntaxFault::kComment, p_);
    default:
      failHere(SyntaxFault::kExpectedValue);
  }
}

inline void Reader::readKey() {
  if (peek() != '"') {
    if (peek() == '\'') fail(SyntaxFault::kSingleQuotes, p_);
    if (peek() == '/') fail(SyntaxFault::kComment, p_);
    failHere(SyntaxFault::kExpectedKey);
  }
  const std::uint32_t rawBegin = offset(p_);
  const bool hasEscape = scanString();
  const std::uint32_t rawEnd = offset(p_);
  // Escaped keys are looked at when their object closes; most keys start with a letter.
  std::uint32_t hash = 0;
  std::uint32_t arrayIndex = 0;
  bool isArrayIndex = false;
  if (!hasEscape) {
    const std::string_view text = source_.substr(rawBegin + 1, rawEnd - rawBegin - 2);
    hash = keyHash(text.data(), text.size());
    if (isDigit(begin_[rawBegin + 1])) isArrayIndex = parseArrayIndex(text, arrayIndex);
  }
  tape_.key(rawBegin, rawEnd, hash, hasEscape, isArrayIndex, arrayIndex);
  skipWhitespace();
  if (peek() != ':') failHere(SyntaxFault::kExpectedColon);
  ++p_;
  skipWhitespace();
}

void Reader::run() {
  p_ = begin_;
  skipWhitespace();
  bool opened = readValue();
  for (;;) {
    skipWhitespace();
    if (opened) {
      // Just after '[' or '{': either it closes at once or its first item follows.
      const bool inObject = tape_.insideObject();
      if (peek() == (inObject ? '}' : ']')) {
        ++p_;
        tape_.close(source_);
        skipWhitespace();
      } else {
        if (inObject) readKey();
        opened = readValue();
        continue;
      }
    }
    // After a complete value and the white space that follows it.
    if (tape_.depth() == 0) break;
    const bool inObject = tape_.insideObject();
    const unsigned char c = peek();
    if (c == ',') {
      ++p_;
      skipWhitespace();
      if (peek() == (inObject ? '}' : ']')) fail(SyntaxFault::kTrailingComma, p_ - 1);
      if (inObject) readKey();
      opened = readValue();
    } else if (c == (inObject ? '}' : ']')) {
      ++p_;
      tape_.close(source_);
      opened = false;
    } else if (c == '/') {
      fail(SyntaxFault::kComment, p_);
    } else {
      failHere(inObject ? SyntaxFault::kExpectedCommaOrBrace
                        : SyntaxFault::kExpectedCommaOrBracket);
    }
  }
  // Every way out of the loop has just skipped the white space after the value.
  if (p_ != end_) fail(*p_ == '/' ? SyntaxFault::kComment : SyntaxFault::kTrailingContent, p_);
}

}  // namespace

ParseResult parse(std::string_view text, const ParseOptions& options) {
  ParseResult result;
  if (text.size() > kMaxSourceSize) {
    result.error = SyntaxError{SyntaxFault::kTooLarge, 0, kMaxSourceSize};
    return result;
  }
  std::vector<std::uint32_t> tape;
  // Every tape word stands for at least one byte of text, so this never grows; untouched pages
  // of the reservation cost no memory.
  tape.reserve(text.size() + 1);
  adviseHugePages(tape.data(), tape.capacity() * sizeof(std::uint32_t));
  Reader reader(text, options, tape);
  try {
    reader.run();
  } catch (const Failure& failure) {
    const std::size_t at =
        static_cast<std::size_t>(failure.at - reinterpret_cast<const unsigned char*>(text.data()));
    result.error = SyntaxError{failure.fault, at, options.maxDepth};
    return result;
  }
  result.document = Document(std::move(tape), text, nullptr, reader.maxDepth());
  return result;
}

}  // namespace quillbarn::json
