/*
 * Scans TOML text once, without parsing it, for a line whose keys nest too deeply. A small state
 * machine tells code from comments and from the four kinds of strings, so that only dots in code
 * count. The scan stops at the first line over the limit.
 */
#include "tools/converters/json_toml/toml_key_levels.h"

#include "tools/converters/json_toml/json_toml.h"

namespace quillbarn::json_toml {
namespace {

enum class Place { kCode, kComment, kBasic, kLiteral, kMultiBasic, kMultiLiteral };

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// How many times `c` stands in a row from `at`.
std::size_t runOf(std::string_view text, std::size_t at, char c) {
  std::size_t count = 0;
  while (at + count < text.size() && text[at + count] == c) ++count;
  return count;
}

}  // namespace

std::optional<std::size_t> findDeepKeyLine(std::string_view toml) {
  Place place = Place::kCode;
  std::size_t lineStart = 0;
  std::size_t levels = 0;
  std::size_t runDots = 0;  // dots in the current run of digits and dots
  for (std::size_t i = 0; i < toml.size(); ++i) {
    const char c = toml[i];
    if (c == '\n') {
      lineStart = i + 1;
      levels = runDots = 0;
      // Only multi-line strings go on past the end of a line.
      if (place != Place::kMultiBasic && place != Place::kMultiLiteral) place = Place::kCode;
      continue;
    }
    switch (place) {
      case Place::kComment:
        break;
      case Place::kBasic:
        if (c == '\\') {
          ++i;
        } else if (c == '"') {
          place = Place::kCode;
        }
        break;
      case Place::kLiteral:
        if (c == '\'') place = Place::kCode;
        break;
      case Place::kMultiBasic:
      case Place::kMultiLiteral: {
        const char quote = place == Place::kMultiBasic ? '"' : '\'';
        // A backslash escapes only in basic strings; between ''' it is plain text and must not
        // hide a closing quote.
        if (c == '\\' && quote == '"') {
          ++i;
        } else if (c == quote) {
          // Up to two quotes before the closing three belong to the string.
          const std::size_t quotes = runOf(toml, i, quote);
          // A run of five closes the string and leaves two quotes as content; a run of one or two
          // stays inside. Either way the whole run is passed, its last quote by the loop's own
          // step.
          if (quotes >= 3) place = Place::kCode;
          i += quotes - 1;
        }
        break;
      }
      case Place::kCode:
        if (c == '#') {
          place = Place::kComment;
        } else if (c == '"' || c == '\'') {
          // An empty string "" is a run of two, so it opens as a single-line string that the next
          // quote closes.
          const bool multi = runOf(toml, i, c) >= 3;
          if (multi) i += 2;
          place = c == '"' ? (multi ? Place::kMultiBasic : Place::kBasic)
                           : (multi ? Place::kMultiLiteral : Place::kLiteral);
        } else if (c == '.') {
          const bool betweenDigits =
              i > 0 && isDigit(toml[i - 1]) && i + 1 < toml.size() && isDigit(toml[i + 1]);
          if (!betweenDigits || runDots > 0) ++levels;
          ++runDots;
          if (levels > kMaxTomlKeyLevels) return lineStart;
        }
        if (c != '.' && !isDigit(c)) runDots = 0;
        break;
    }
  }
  return std::nullopt;
}

}  // namespace quillbarn::json_toml
