#include "tools/text/case_convert/case_convert.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <array>
#include <new>

#include "core/text/code_point.h"
#include "core/text/whitespace.h"
#include "tools/text/wtf8.h"

namespace quillbarn {
namespace {

struct ModeName {
  std::string_view key;
  CaseMode mode;
};

constexpr std::array kModeNames = {
    ModeName{"upper", CaseMode::kUpper}, ModeName{"lower", CaseMode::kLower},
    ModeName{"title", CaseMode::kTitle}, ModeName{"camel", CaseMode::kCamel},
    ModeName{"snake", CaseMode::kSnake},
};

using CaseMapping = int32_t (*)(UChar*, int32_t, const UChar*, int32_t, const char*, UErrorCode*);

// Full case mapping of one piece under the root locale (no language tailoring).
std::string mapCase(std::string_view text, CaseMapping mapping) {
  const std::u16string units = wtf8ToUtf16(text);
  // ICU counts in 32-bit lengths; a longer text is more than the tool can hold anyway.
  if (units.size() > INT32_MAX / 3) throw std::bad_alloc();
  // The limit above leaves room for growth: full case mapping turns one UTF-16 unit into at most
  // three (ΐ in upper case takes three), so mappedLength fits in int32_t as well.
  const auto length = static_cast<int32_t>(units.size());
  // Most texts keep their length; one that grows (ß becomes SS) is mapped again at the size ICU
  // asks for.
  std::u16string mapped(units.size(), u'\0');
  UErrorCode status = U_ZERO_ERROR;
  int32_t mappedLength = mapping(mapped.data(), length, units.data(), length, "", &status);
  // On overflow ICU returns the length it needs: straße has 6 units and asks for 7 as STRASSE. The
  // status is reset because ICU functions return at once when handed a failure.
  if (status == U_BUFFER_OVERFLOW_ERROR) {
    mapped.resize(static_cast<std::size_t>(mappedLength));
    status = U_ZERO_ERROR;
    mappedLength = mapping(mapped.data(), mappedLength, units.data(), length, "", &status);
  }
  // An exactly filled buffer leaves U_STRING_NOT_TERMINATED_WARNING, which U_FAILURE does not
  // count.
  if (U_FAILURE(status)) throw std::bad_alloc();
  mapped.resize(static_cast<std::size_t>(mappedLength));
  return utf16ToWtf8(mapped);
}

// Bytes of a multi-byte character match no range, so the l in élan starts a word and title case
// gives éLan.
bool isWordCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

char asciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Length in bytes of the separator (hyphen, underscore or white space) at `at`, or 0.
std::size_t separatorAt(std::string_view text, std::size_t at) {
  if (text[at] == '-' || text[at] == '_') return 1;
  return whitespaceLengthAt(text, at);
}

// Whether the code point at `at` lets a piece end before or after it: no rule looks across it.
// Lower-casing a capital sigma looks across case-ignorable characters (marks, apostrophes, …) to
// the nearest others, and camel case joins runs of separators.
bool endsContext(std::string_view text, std::size_t at) {
  if (separatorAt(text, at) != 0) return false;
  const CodePoint c = codePointAt(text, at);
  return c.value != 0x03A3 &&
         !u_hasBinaryProperty(static_cast<UChar32>(c.value), UCHAR_CASE_IGNORABLE);
}

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The end of the piece that starts at `start`: the first place at least `pieceBytes` on between
// two code points that both end every context, or the end of the text.
std::size_t pieceEnd(std::string_view text, std::size_t start, std::size_t pieceBytes) {
  if (text.size() - start <= pieceBytes) return text.size();
  std::size_t at = start + pieceBytes;
  while (at < text.size() && isContinuationByte(text[at])) ++at;
  // `before` is where the code point before `at` starts.
  std::size_t before = at - 1;
  while (before > start && isContinuationByte(text[before])) --before;
  while (at < text.size()) {
    if (endsContext(text, before) && endsContext(text, at)) return at;
    before = at;
    at += codePointAt(text, at).length;
  }
  return text.size();
}

// Converts consecutive pieces of one text; the title rule carries what it saw last.
class PieceConverter {
 public:
  PieceConverter(CaseMode mode, TextSink& out) : mode_(mode), out_(out) {}

  void convert(std::string_view piece) {
    switch (mode_) {
      case CaseMode::kUpper:
        out_.write(mapCase(piece, u_strToUpper));
        break;
      case CaseMode::kLower:
        out_.write(mapCase(piece, u_strToLower));
        break;
      case CaseMode::kTitle:
        title(piece);
        break;
      case CaseMode::kCamel:
        camel(piece);
        break;
      case CaseMode::kSnake:
        snake(piece);
        break;
    }
    first_ = false;
  }

 private:
  void title(std::string_view piece) {
    std::string converted(piece);
    for (char& c : converted) {
      if (isWordCharacter(c) && !afterWordCharacter_) c = asciiUpper(c);
      afterWordCharacter_ = isWordCharacter(c);
    }
    out_.write(converted);
  }

  void camel(std::string_view piece) {
    const std::string lower = mapCase(piece, u_strToLower);
    std::string converted;
    converted.reserve(lower.size());
    std::size_t at = 0;
    while (at < lower.size()) {
      // The longest run of separators that still leaves a word character after it: its own last
      // underscore may be that character.
      std::size_t runEnd = at;
      std::size_t lastUnderscore = std::string::npos;
      while (runEnd < lower.size()) {
        const std::size_t length = separatorAt(lower, runEnd);
        if (length == 0) break;
        if (lower[runEnd] == '_') lastUnderscore = runEnd;
        runEnd += length;
      }
      std::size_t wordCharacter = std::string::npos;
      if (runEnd > at && runEnd < lower.size() && isWordCharacter(lower[runEnd])) {
        wordCharacter = runEnd;
      } else if (lastUnderscore != std::string::npos && lastUnderscore > at) {
        wordCharacter = lastUnderscore;
      }
      if (wordCharacter != std::string::npos) {
        converted.push_back(asciiUpper(lower[wordCharacter]));
        at = wordCharacter + 1;
      } else if (runEnd > at) {
        converted.append(lower, at, runEnd - at);
        at = runEnd;
      } else {
        converted.push_back(lower[at++]);
      }
    }
    out_.write(converted);
  }

  void snake(std::string_view piece) {
    std::string marked;
    marked.reserve(piece.size() + piece.size() / 4);
    for (std::size_t at = 0; at < piece.size();) {
      if (whitespaceLengthAt(piece, at) > 0) {
        while (at < piece.size()) {
          const std::size_t length = whitespaceLengthAt(piece, at);
          if (length == 0) break;
          at += length;
        }
        marked.push_back('_');
        continue;
      }
      if (piece[at] >= 'A' && piece[at] <= 'Z') marked.push_back('_');
      marked.push_back(piece[at++]);
    }
    const std::string lower = mapCase(marked, u_strToLower);
    const std::string_view converted(lower);
    out_.write(first_ && converted.starts_with('_') ? converted.substr(1) : converted);
  }

  CaseMode mode_;
  TextSink& out_;
  bool afterWordCharacter_ = false;
  bool first_ = true;
};

}  // namespace

Expected<CaseMode> caseModeNamed(std::string_view key) {
  for (const ModeName& name : kModeNames) {
    if (name.key == key) return name.mode;
  }
  return failure("未知的转换方式: " + std::string(key) +
                 "（可选 upper、lower、title、camel、snake）");
}

void convertCase(std::string_view text, CaseMode mode, TextSink& out, std::size_t pieceBytes) {
  PieceConverter converter(mode, out);
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = pieceEnd(text, start, std::max<std::size_t>(pieceBytes, 1));
    converter.convert(text.substr(start, end - start));
    start = end;
  }
}

}  // namespace quillbarn
