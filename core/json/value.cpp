/*
 * Reads values back out of a parsed document. A value is a position on the tape, and the tape word
 * there is the offset of the value's first byte in the source. That byte decides the kind, and a
 * number or string is scanned again from it to find its end. A container takes a second word, the
 * count of tape words its contents fill, from which the ranges over its contents are made.
 */
#include <array>

#include "core/json/json.h"
#include "core/json/string_codec.h"

namespace quillbarn::json {
namespace {

// The characters a number is written with, looked up in one step: the writer asks for every
// number's text.
constexpr std::array<bool, 256> kNumberCharacters = [] {
  std::array<bool, 256> table{};
  for (const char c : std::string_view("0123456789-+.eE"))
    table[static_cast<unsigned char>(c)] = true;
  return table;
}();

bool isNumberCharacter(char c) { return kNumberCharacters[static_cast<unsigned char>(c)]; }

}  // namespace

Kind Value::kind() const {
  switch (source_[tape_[index_]]) {
    case '"':
      return Kind::kString;
    case '[':
      return Kind::kArray;
    case '{':
      return Kind::kObject;
    case 't':
      return Kind::kTrue;
    case 'f':
      return Kind::kFalse;
    case 'n':
      return Kind::kNull;
    default:
      return Kind::kNumber;
  }
}

std::string_view Value::numberText() const {
  const char* begin = source_.data() + tape_[index_];
  const char* sourceEnd = source_.data() + source_.size();
  const char* end = begin;
  while (end < sourceEnd && isNumberCharacter(*end)) ++end;
  return {begin, static_cast<std::size_t>(end - begin)};
}

std::string_view Value::rawString() const {
  const char* begin = source_.data() + tape_[index_];
  bool hasEscape = false;
  const char* end = stringLiteralEnd(begin, hasEscape);
  return {begin, static_cast<std::size_t>(end - begin)};
}

std::string_view Value::string(std::string& scratch) const {
  const char* quote = source_.data() + tape_[index_];
  bool hasEscape = false;
  const char* end = stringLiteralEnd(quote, hasEscape);
  // `end` is just past the closing quote, so two bytes come off: a five-byte literal "abc" gives
  // three. This view points into the source; with an escape, the result points into `scratch`
  // instead and lasts only while that is left unchanged.
  if (!hasEscape) return {quote + 1, static_cast<std::size_t>(end - quote - 2)};
  scratch.clear();
  decodeStringLiteral(quote, scratch);
  return scratch;
}

std::string Value::string() const {
  std::string scratch;
  return std::string(string(scratch));
}

Range<Value> Value::elements() const {
  // Contents start after the container's two words: [1,2] at index 0 has length 2 and covers words
  // 2 to 4. Other kinds get an empty range, as their next word is no length.
  const std::uint32_t first = index_ + 2;
  return Range<Value>(tape_, source_, first,
                      kind() == Kind::kArray ? first + tape_[index_ + 1] : first);
}

Range<Member> Value::members() const {
  const std::uint32_t first = index_ + 2;
  return Range<Member>(tape_, source_, first,
                       kind() == Kind::kObject ? first + tape_[index_ + 1] : first);
}

}  // namespace quillbarn::json
