#include "tools/converters/json_yaml/yaml11_types.h"

#include <array>
#include <cstddef>

namespace quillbarn::json_yaml {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsIgnoringCase(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (lower(text[i]) != word[i]) return false;
  }
  return true;
}

bool isWord(std::string_view text) {
  static constexpr std::array<std::string_view, 13> kWords = {
      "y", "n", "yes", "no", "on", "off", "true", "false", "null", "~", "<<", "=", ""};
  for (const std::string_view word : kWords) {
    if (equalsIgnoringCase(text, word)) return true;
  }
  return false;
}

// Reads the text from left to right; each step takes a run of characters and says whether it
// found at least one.
struct Cursor {
  std::string_view text;
  std::size_t at = 0;

  bool done() const { return at == text.size(); }
  bool take(char c) {
    if (at < text.size() && text[at] == c) {
      ++at;
      return true;
    }
    return false;
  }
  bool takeAny(std::string_view set) {
    if (at < text.size() && set.find(text[at]) != std::string_view::npos) {
      ++at;
      return true;
    }
    return false;
  }
  template <typename Predicate>
  std::size_t takeWhile(Predicate predicate) {
    const std::size_t start = at;
    while (at < text.size() && predicate(text[at])) ++at;
    return at - start;
  }
  std::size_t takeDigits(std::size_t most = std::string_view::npos) {
    const std::size_t start = at;
    while (at < text.size() && at - start < most && isDigit(text[at])) ++at;
    return at - start;
  }
};

bool isPrefixedInteger(std::string_view body) {
  if (body.size() < 3 || body[0] != '0') return false;
  const char base = lower(body[1]);
  if (base != 'b' && base != 'o' && base != 'x') return false;
  for (const char c : body.substr(2)) {
    if (!isDigit(c) && c != '_' && !(lower(c) >= 'a' && lower(c) <= 'f')) return false;
  }
  return true;
}

// Digits with "_" or "," among them, then sexagesimal ":59" parts, a fraction and an exponent,
// each optional, as YAML 1.1's integers and floats allow them. Runs of "_" alone count as digits
// too: ruamel.yaml takes "_" and "._" for numbers and then fails to read them.
bool isDecimal(std::string_view body) {
  if (equalsIgnoringCase(body, ".inf") || equalsIgnoringCase(body, ".nan")) return true;
  Cursor cursor{body};
  const std::size_t whole =
      cursor.takeWhile([](char c) { return isDigit(c) || c == '_' || c == ','; });
  while (whole > 0 && isDigit(body[0]) && cursor.take(':')) {
    if (cursor.takeDigits(2) == 0) return false;
  }
  std::size_t fraction = 0;
  if (cursor.take('.')) fraction = cursor.takeWhile([](char c) { return isDigit(c) || c == '_'; });
  if (whole == 0 && fraction == 0) return false;
  if (cursor.takeAny("eE")) {
    cursor.takeAny("+-");
    if (cursor.takeDigits() == 0) return false;
  }
  return cursor.done();
}

// 2025-01-01, or a date followed by a time: "2025-01-01T00:00:00Z", "2001-12-14 21:59:43.10 -5";
// months, days and the parts of the time may have one digit or two.
bool isTimestamp(std::string_view text) {
  Cursor cursor{text};
  if (cursor.takeDigits(4) != 4 || !cursor.take('-')) return false;
  const std::size_t month = cursor.takeDigits(2);
  if (month == 0 || !cursor.take('-')) return false;
  const std::size_t day = cursor.takeDigits(2);
  if (day == 0) return false;
  if (cursor.done()) return true;
  if (!cursor.takeAny("Tt") && cursor.takeWhile([](char c) { return c == ' ' || c == '\t'; }) == 0)
    return false;
  for (int part = 0; part < 3; ++part) {
    if ((part > 0 && !cursor.take(':')) || cursor.takeDigits(2) == 0) return false;
  }
  if (cursor.take('.')) cursor.takeDigits();
  cursor.takeWhile([](char c) { return c == ' ' || c == '\t'; });
  if (cursor.done() || cursor.take('Z')) return cursor.done();
  if (!cursor.takeAny("+-") || cursor.takeDigits(2) == 0) return false;
  if (cursor.take(':') && cursor.takeDigits(2) != 2) return false;
  return cursor.done();
}

}  // namespace

bool isYaml11Typed(std::string_view text) {
  if (isWord(text) || isTimestamp(text)) return true;
  const std::string_view body =
      !text.empty() && (text[0] == '+' || text[0] == '-') ? text.substr(1) : text;
  return isPrefixedInteger(body) || isDecimal(body);
}

}  // namespace quillbarn::json_yaml
