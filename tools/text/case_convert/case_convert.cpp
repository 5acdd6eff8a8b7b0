#include "tools/text/case_convert/case_convert.h"

#include <unicode/ustring.h>

#include <array>
#include <new>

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

// Full case mapping of the whole text under the root locale (no language tailoring). Final sigma
// needs the surrounding text, so the text is mapped in one call.
std::string mapCase(std::string_view text, CaseMapping mapping) {
  const std::u16string units = wtf8ToUtf16(text);
  // ICU counts in 32-bit lengths; a longer text is more than the tool can hold anyway.
  if (units.size() > INT32_MAX / 3) throw std::bad_alloc();
  const auto length = static_cast<int32_t>(units.size());
  // Most texts keep their length; one that grows (ß becomes SS) is mapped again at the size ICU
  // asks for.
  std::u16string mapped(units.size(), u'\0');
  UErrorCode status = U_ZERO_ERROR;
  int32_t mappedLength = mapping(mapped.data(), length, units.data(), length, "", &status);
  if (status == U_BUFFER_OVERFLOW_ERROR) {
    mapped.resize(static_cast<std::size_t>(mappedLength));
    status = U_ZERO_ERROR;
    mappedLength = mapping(mapped.data(), mappedLength, units.data(), length, "", &status);
  }
  if (U_FAILURE(status)) throw std::bad_alloc();
  mapped.resize(static_cast<std::size_t>(mappedLength));
  return utf16ToWtf8(mapped);
}

bool isWordCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

char asciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Length in bytes of the separator (hyphen, underscore or white space) at `at`, or 0.
std::size_t separatorAt(std::string_view text, std::size_t at) {
  if (text[at] == '-' || text[at] == '_') return 1;
  return whitespaceLengthAt(text, at);
}

std::string titleCase(std::string_view text) {
  std::string out(text);
  bool afterWordCharacter = false;
  for (char& c : out) {
    if (isWordCharacter(c) && !afterWordCharacter) c = asciiUpper(c);
    afterWordCharacter = isWordCharacter(c);
  }
  return out;
}

std::string camelCase(std::string_view text) {
  const std::string lower = mapCase(text, u_strToLower);
  std::string out;
  out.reserve(lower.size());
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
      out.push_back(asciiUpper(lower[wordCharacter]));
      at = wordCharacter + 1;
    } else if (runEnd > at) {
      out.append(lower, at, runEnd - at);
      at = runEnd;
    } else {
      out.push_back(lower[at++]);
    }
  }
  return out;
}

std::string snakeCase(std::string_view text) {
  std::string marked;
  marked.reserve(text.size() + text.size() / 4);
  for (std::size_t at = 0; at < text.size();) {
    if (whitespaceLengthAt(text, at) > 0) {
      while (at < text.size()) {
        const std::size_t length = whitespaceLengthAt(text, at);
        if (length == 0) break;
        at += length;
      }
      marked.push_back('_');
      continue;
    }
    if (text[at] >= 'A' && text[at] <= 'Z') marked.push_back('_');
    marked.push_back(text[at++]);
  }
  std::string out = mapCase(marked, u_strToLower);
  if (out.starts_with('_')) out.erase(0, 1);
  return out;
}

}  // namespace

Expected<CaseMode> caseModeNamed(std::string_view key) {
  for (const ModeName& name : kModeNames) {
    if (name.key == key) return name.mode;
  }
  return failure("未知的转换方式: " + std::string(key) +
                 "（可选 upper、lower、title、camel、snake）");
}

std::string convertCase(std::string_view text, CaseMode mode) {
  switch (mode) {
    case CaseMode::kUpper:
      return mapCase(text, u_strToUpper);
    case CaseMode::kLower:
      return mapCase(text, u_strToLower);
    case CaseMode::kTitle:
      return titleCase(text);
    case CaseMode::kCamel:
      return camelCase(text);
    case CaseMode::kSnake:
      return snakeCase(text);
  }
  return std::string(text);
}

}  // namespace quillbarn
