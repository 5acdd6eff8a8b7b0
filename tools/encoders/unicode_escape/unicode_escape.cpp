#include "tools/encoders/unicode_escape/unicode_escape.h"

#include "core/text/code_point.h"
#include "tools/encoders/common/byte_find.h"
#include "tools/encoders/common/chunk_writer.h"
#include "tools/encoders/common/hex_digit.h"

namespace quillbarn {
namespace {

constexpr std::string_view kLowerHex = "0123456789abcdef";

// The code unit of "\uXXXX" at `at`, or -1.
int escapedUnit(std::string_view text, std::size_t at) {
  // The length is checked first, so the reads below stay inside the text.
  if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u') return -1;
  int unit = 0;
  for (std::size_t i = at + 2; i < at + 6; ++i) {
    const int digit = hexDigitValue(text[i]);
    if (digit < 0) return -1;
    unit = unit * 16 + digit;
  }
  return unit;
}

// Writes unescaped text as WTF-8, joining a high surrogate and the low one right after it,
// whether each was escaped or typed (a typed lone surrogate arrives as its WTF-8 bytes).
class SurrogateJoiner {
 public:
  explicit SurrogateJoiner(TextSink& sink) : out_(sink) {}
  // Writes a high surrogate still waiting at the end of the input; out_ outlives this body.
  ~SurrogateJoiner() { flushHigh(); }

  void text(std::string_view run) {
    if (run.empty()) return;
    // A surrogate takes three bytes in WTF-8, so a shorter run cannot start with one.
    if (high_ != 0 && run.size() >= 3) {
      const CodePoint first = codePointAt(run, 0);
      if (isLowSurrogate(first.value)) {
        unit(first.value);
        run.remove_prefix(3);
      }
    }
    flushHigh();
    // A typed high surrogate at the end may pair with an escape that follows.
    if (run.size() >= 3) {
      const CodePoint last = codePointAt(run, run.size() - 3);
      // The last three bytes may start inside a character, hence the check that one of exactly
      // three bytes begins there.
      if (last.length == 3 && isHighSurrogate(last.value)) {
        out_.append(run.substr(0, run.size() - 3));
        high_ = last.value;
        return;
      }
    }
    out_.append(run);
  }

  void unit(char32_t code) {
    if (isLowSurrogate(code) && high_ != 0) {
      // For D83D and DE00: 0x3D << 10 is 0xF400, plus 0x200 and 0x10000 gives U+1F600.
      write(0x10000 + ((high_ - 0xD800) << 10) + (code - 0xDC00));
      high_ = 0;
      return;
    }
    // No pair was made, so the waiting surrogate goes out alone, ahead of this unit to keep the
    // order.
    flushHigh();
    if (isHighSurrogate(code)) {
      high_ = code;
    } else {
      write(code);
    }
  }

 private:
  void flushHigh() {
    if (high_ != 0) write(high_);
    high_ = 0;
  }

  void write(char32_t code) {
    char utf8[4];
    out_.append(std::string_view(utf8, encodeUtf8(code, utf8)));
  }

  ChunkWriter out_;
  char32_t high_ = 0;  // a high surrogate waiting for its partner, or 0
};

}  // namespace

Expected<> escapeUnicode(std::string_view input, TextSink& out) {
  ChunkWriter writer(out);
  const auto escape = [&writer](char32_t unit) {
    char* o = writer.reserve(6);
    o[0] = '\\';
    o[1] = 'u';
    // The shifts are 12, 8, 4 and 0, highest digit first: 0x4E2D gives 4, e, 2, d.
    for (int i = 0; i < 4; ++i) o[2 + i] = kLowerHex[(unit >> (12 - 4 * i)) & 15];
    writer.commit(6);
  };
  for (std::size_t at = 0; at < input.size();) {
    const CodePoint decoded = codePointAt(input, at);
    at += decoded.length;
    if (decoded.value >= 0x10000) {
      // U+1F600 leaves 0xF600: its upper bits, 0x3D, give D83D and its low ten bits, 0x200, give
      // DE00.
      escape(0xD800 + ((decoded.value - 0x10000) >> 10));
      escape(0xDC00 + ((decoded.value - 0x10000) & 0x3FF));
    } else {
      escape(decoded.value);
    }
  }
  return {};
}

Expected<> unescapeUnicode(std::string_view input, TextSink& out) {
  SurrogateJoiner writer(out);
  std::size_t at = 0;
  while (true) {
    const char* stop = findAnyOf<'\\'>(input.data() + at, input.data() + input.size());
    const auto next = static_cast<std::size_t>(stop - input.data());
    if (next == input.size()) {
      writer.text(input.substr(at));
      break;
    }
    const int unit = escapedUnit(input, next);
    if (unit < 0) {
      writer.text(input.substr(at, next + 1 - at));
      at = next + 1;
      continue;
    }
    writer.text(input.substr(at, next - at));
    writer.unit(static_cast<char32_t>(unit));
    at = next + 6;
  }
  return {};
}

}  // namespace quillbarn
