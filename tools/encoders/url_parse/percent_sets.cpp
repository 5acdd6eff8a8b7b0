/*
 * Builds the percent-encode sets from one another and converts bytes to and from their "%XX" form.
 * The sets are namespace-scope objects initialised from top to bottom, so a set must stay below
 * the one it extends. Decoding is lenient: malformed escapes pass through and ill-formed UTF-8 is
 * replaced, so neither direction reports failure.
 */
#include "tools/encoders/url_parse/percent_sets.h"

#include <initializer_list>

#include "core/text/text_sink.h"
#include "core/text/utf8_decode.h"
#include "tools/encoders/common/hex_digit.h"

namespace quillbarn {
namespace {

PercentEncodeSet with(PercentEncodeSet set, std::initializer_list<char> added) {
  for (const char c : added) set.set(static_cast<unsigned char>(c));
  return set;
}

// Both ends are included. The last character must be below the maximum of char, or the loop could
// not end.
PercentEncodeSet withRange(PercentEncodeSet set, char first, char last) {
  for (char c = first; c <= last; ++c) set.set(static_cast<unsigned char>(c));
  return set;
}

PercentEncodeSet c0Controls() {
  PercentEncodeSet set;
  for (unsigned c = 0; c < 0x20; ++c) set.set(c);
  set.set(0x7F);
  return set;
}

}  // namespace

const PercentEncodeSet kC0ControlSet = c0Controls();
const PercentEncodeSet kFragmentSet = with(kC0ControlSet, {' ', '"', '<', '>', '`'});
const PercentEncodeSet kQuerySet = with(kC0ControlSet, {' ', '"', '#', '<', '>'});
const PercentEncodeSet kSpecialQuerySet = with(kQuerySet, {'\''});
const PercentEncodeSet kPathSet = with(kQuerySet, {'?', '^', '`', '{', '}'});
// The range adds the brackets and the backslash; "^" is already in the path set.
const PercentEncodeSet kUserinfoSet =
    withRange(with(kPathSet, {'/', ':', ';', '=', '@', '|'}), '[', '^');
// The ranges add "$", "%", "&" and the quote with both parentheses. Of the punctuation, "*", "-",
// "." and "_" stay out.
const PercentEncodeSet kFormUrlencodedSet =
    withRange(withRange(with(kUserinfoSet, {'+', ',', '!', '~'}), '$', '&'), '\'', ')');

void percentEncode(std::string_view utf8, const PercentEncodeSet& set, std::string& out,
                   bool spaceAsPlus) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    // Tested before the set, which may contain the space and would turn it into "%20".
    if (spaceAsPlus && byte == ' ') {
      out += '+';
    } else if (inSet(byte, set)) {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += c;
    }
  }
}

std::string percentDecode(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Two more characters must follow: "%41" at the end still qualifies, "%4" does not.
    const bool escape = text[i] == '%' && i + 2 < text.size();
    const int high = escape ? hexDigitValue(text[i + 1]) : -1;
    const int low = escape ? hexDigitValue(text[i + 2]) : -1;
    if (high >= 0 && low >= 0) {
      bytes += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      // Copies one character and moves on by one, so what follows a bad "%" is examined afresh:
      // "%%41" becomes "%A".
      bytes += text[i];
    }
  }
  return bytes;
}

std::string decodeUtf8WithoutBom(std::string_view bytes) {
  // The decoder drops a leading mark; a byte before the text keeps one in place.
  std::string marked = "a";
  marked += bytes;
  StringSink decoded;
  decodeUtf8Lossy(marked, decoded);
  // Removes the byte put in front, leaving any byte-order mark.
  return decoded.text.substr(1);
}

}  // namespace quillbarn
