/*
 * Trims the input and refuses it, before anything is written to `out`, when nothing is left.
 * Otherwise formatSql passes the text to the layout engine, while minifySql collapses its white
 * space.
 */
#include "tools/formatters/sql_format/sql_format.h"

#include <cstddef>

#include "core/text/whitespace.h"
#include "tools/formatters/collapse_spaces.h"
#include "tools/formatters/sql_format/sql_layout.h"
#include "tools/formatters/sql_format/sql_scanner.h"

namespace quillbarn {

Expected<> formatSql(std::string_view input, TextSink& out) {
  const std::string_view text = trimWhitespace(input);
  if (text.empty()) return failure("请输入 SQL");
  out.write(layOutSql(text));
  return {};
}

Expected<> minifySql(std::string_view input, TextSink& out) {
  const std::string_view text = trimWhitespace(input);
  if (text.empty()) return failure("请输入 SQL");
  // Tells collapseSpaces what begins at `at`: a default piece for ordinary code, else the whole
  // opaque span, with comments flagged apart from the other kinds.
  const auto scan = [](std::string_view code, std::size_t at) {
    const SqlOpaqueSpan opaque = scanSqlOpaque(code, at);
    if (opaque.kind == SqlOpaque::kNone) return CodePiece{};
    const bool comment =
        opaque.kind == SqlOpaque::kBlockComment || opaque.kind == SqlOpaque::kLineComment;
    return CodePiece{opaque.length, comment, true};
  };
  const auto always = [](const std::string&, std::string_view, std::size_t, const CodePiece&) {
    return true;
  };
  out.write(collapseSpaces(text, scan, always));
  return {};
}

}  // namespace quillbarn
