#pragma once

#include <string>
#include <string_view>

namespace quillbarn::json_yaml {

// The value of a quoted YAML scalar from its text between the quotes, `raw`, as YAML 1.2 reads
// it: line breaks fold (white space around a break goes, one break becomes a space, each further
// break a line feed); in single quotes "''" is one "'"; in double quotes backslash escapes are
// read, and an escaped line break joins the lines. The parser's own values are wrong in places
// ('a''''b' and "a\\" followed by an escaped line break lose text), so quoted scalars are read
// here, from text the parser has already checked. Writes into `out`; false if `raw` holds an
// escape this reader does not know.
bool readSingleQuoted(std::string_view raw, std::string& out);
bool readDoubleQuoted(std::string_view raw, std::string& out);

}  // namespace quillbarn::json_yaml
