#include "tools/encoders/html_escape/html_escape.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/text/code_point.h"
#include "tools/encoders/common/byte_find.h"
#include "tools/encoders/common/chunk_writer.h"
#include "tools/encoders/common/hex_digit.h"
#include "tools/encoders/html_escape/entity_escape.h"
#include "tools/encoders/html_escape/named_references.h"

namespace quillbarn {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

bool isAsciiAlphanumeric(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

const NamedReference* findName(std::string_view name) {
  const std::span<const NamedReference> table = namedReferences();
  const auto found = std::lower_bound(
      table.begin(), table.end(), name,
      [](const NamedReference& entry, std::string_view key) { return entry.name < key; });
  return found != table.end() && found->name == name ? &*found : nullptr;
}

// The named reference at the start of `text` (just after an "&"): the longest name of the table
// that `text` begins with. Names are letters and digits, closed by ";" except for the legacy
// names, so only the whole run before a ";" or a shorter run without it can match.
const NamedReference* longestNamedReference(std::string_view text) {
  constexpr std::size_t kLongestName = 32;
  std::size_t run = 0;
  while (run < text.size() && run < kLongestName && isAsciiAlphanumeric(text[run])) ++run;
  if (run == 0) return nullptr;
  if (run < text.size() && text[run] == ';') {
    const std::string_view name = text.substr(0, run + 1);
    // The references that escaping writes, which most escaped text is full of, go without the
    // search of the whole table.
    static const std::array<const NamedReference*, 4> kEscapes = {
        findName("amp;"), findName("lt;"), findName("gt;"), findName("nbsp;")};
    for (const NamedReference* escape : kEscapes) {
      if (escape->name == name) return escape;
    }
    if (const NamedReference* found = findName(name)) return found;
  }
  for (std::size_t length = run; length > 0; --length) {
    if (const NamedReference* found = findName(text.substr(0, length))) return found;
  }
  return nullptr;
}

// The characters that numeric references to 0x80..0x9F stand for (the Windows-1252 reading), or
// 0 where the value stays.
constexpr std::array<char32_t, 32> kC1Replacements = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t numericReferenceCharacter(std::uint32_t value) {
  if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0xFFFD;
  if (value >= 0x80 && value <= 0x9F && kC1Replacements[value - 0x80] != 0) {
    return kC1Replacements[value - 0x80];
  }
  return value;
}

// A numeric reference at the start of `text` (just after "&#"): its length in bytes and its
// character, or length 0 when no digit follows.
struct NumericReference {
  std::size_t length;
  char32_t character;
};

NumericReference numericReference(std::string_view text) {
  const bool hex = !text.empty() && (text[0] == 'x' || text[0] == 'X');
  const int base = hex ? 16 : 10;
  std::size_t at = hex ? 1 : 0;
  const std::size_t firstDigit = at;
  std::uint32_t value = 0;
  for (; at < text.size(); ++at) {
    const int digit = hexDigitValue(text[at]);
    if (digit < 0 || digit >= base) break;
    // Past U+10FFFF the exact value no longer matters: it stays just above.
    value = std::min<std::uint32_t>(value * base + digit, 0x110000);
  }
  if (at == firstDigit) return {0, 0};
  if (at < text.size() && text[at] == ';') ++at;
  return {at, numericReferenceCharacter(value)};
}

// Writes decoded text, turning carriage returns into line feeds as a textarea's value does: a
// CR LF pair (also one made of references) becomes one line feed.
class LineBreakWriter {
 public:
  explicit LineBreakWriter(TextSink& sink) : out_(sink) {}

  void text(std::string_view run) {
    if (run.empty()) return;
    if (afterCarriageReturn_ && run[0] == '\n') run.remove_prefix(1);
    afterCarriageReturn_ = false;
    out_.append(run);
  }

  // Writes the text from p up to the first of `Stops` (or `end`), copied as it is scanned;
  // returns where it stopped.
  template <unsigned char... Stops>
  const char* textUntilAnyOf(const char* p, const char* end) {
    if (afterCarriageReturn_ && p < end && *p == '\n') {
      ++p;
      afterCarriageReturn_ = false;
    }
    // A piece at a time, so that the room asked for seldom empties the buffer.
    constexpr std::size_t kPiece = 4096;
    while (true) {
      const char* const pieceEnd = p + std::min<std::size_t>(kPiece, end - p);
      const std::size_t copied = copyUntilAnyOf<Stops...>(
          p, pieceEnd, out_.reserve(static_cast<std::size_t>(pieceEnd - p)));
      out_.commit(copied);
      if (copied > 0) afterCarriageReturn_ = false;
      p += copied;
      if (p < pieceEnd || p == end) return p;
    }
  }

  void character(char32_t c) {
    if (c == '\r') {
      afterCarriageReturn_ = false;  // a second CR is a line break of its own
      text("\n");
      afterCarriageReturn_ = true;
      return;
    }
    char utf8[4];
    text(std::string_view(utf8, encodeUtf8(c, utf8)));
  }

 private:
  ChunkWriter out_;
  bool afterCarriageReturn_ = false;
};

using HtmlEscaper = char* (*)(const char*, const char*, char*);

HtmlEscaper htmlEscaper() {
#if QUILLBARN_HAVE_AVX512_PATH
  if (cpuHasAvx512()) return escapeHtmlAvx512;
#endif
  return escapeHtmlPortable;
}

}  // namespace

Expected<> encodeHtml(std::string_view input, TextSink& out) {
  auto* const escape = htmlEscaper();
  // Whole blocks of the wide escaper in each piece, with room for every byte (and one more, the
  // end of a no-break space) written as "&amp;".
  constexpr std::size_t kPiece = (ChunkWriter::kReserveLimit - kEntityEscapeSlack) / 5 / 64 * 64;
  static_assert(5 * (kPiece + 1) + kEntityEscapeSlack <= ChunkWriter::kReserveLimit);
  ChunkWriter writer(out);
  const char* p = input.data();
  const char* const end = p + input.size();
  while (p < end) {
    std::size_t count = std::min<std::size_t>(kPiece, static_cast<std::size_t>(end - p));
    // A no-break space is kept whole in one piece.
    if (p + count < end && static_cast<unsigned char>(p[count - 1]) == 0xC2 &&
        static_cast<unsigned char>(p[count]) == 0xA0) {
      ++count;
    }
    char* const start = writer.reserve(5 * count + kEntityEscapeSlack);
    writer.commit(static_cast<std::size_t>(escape(p, p + count, start) - start));
    p += count;
  }
  return {};
}

Expected<> decodeHtml(std::string_view input, TextSink& out) {
  LineBreakWriter writer(out);
  std::size_t at = 0;
  while (true) {
    const char* stop =
        writer.textUntilAnyOf<'&', '\r', '\0'>(input.data() + at, input.data() + input.size());
    const auto next = static_cast<std::size_t>(stop - input.data());
    if (next == input.size()) break;
    at = next + 1;
    if (*stop == '\0') {
      writer.text(kReplacementCharacter);
    } else if (*stop == '\r') {
      // Typed line breaks become line feeds before any reference is read, so only a CR made
      // by a reference joins the line feed after it.
      if (at < input.size() && input[at] == '\n') ++at;
      writer.text("\n");
    } else if (at < input.size() && input[at] == '#') {
      const NumericReference reference = numericReference(input.substr(at + 1));
      if (reference.length == 0) {
        writer.text("&");
      } else {
        writer.character(reference.character);
        at += 1 + reference.length;
      }
    } else if (const NamedReference* reference = longestNamedReference(input.substr(at))) {
      writer.text(reference->value);
      at += reference->name.size();
    } else {
      writer.text("&");
    }
  }
  return {};
}

}  // namespace quillbarn
