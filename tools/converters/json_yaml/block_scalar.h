#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillbarn::json_yaml {

// The value of a literal ("|") or folded (">") YAML block scalar, read as YAML 1.2 says, from
// `text` (the whole document) and the place of its content, [begin, end), as the parser gives
// it. The parser's own value of a folded scalar is wrong in places (an empty line before a more
// indented line is lost, and stray bytes appear), so block scalars are read here, from text the
// parser has already checked. Writes into `out`; false where this reader leaves the value to
// the parser: an explicit indentation indicator (its base lies outside the scalar's text) or a
// header it cannot find.
bool readBlockScalar(std::string_view text, std::size_t begin, std::size_t end, std::string& out);

}  // namespace quillbarn::json_yaml
