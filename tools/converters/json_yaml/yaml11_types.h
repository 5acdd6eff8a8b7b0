#pragma once

#include <string_view>

namespace quillbarn::json_yaml {

// Whether a YAML 1.1 reader (PyYAML, ruamel in 1.1 mode, Go's yaml.v2, Ruby's Psych) would read
// this text, written as a plain scalar, as something other than a string: a boolean in any
// letter case (y, No, ON, ...), a null form, an integer or float as YAML 1.1 writes them
// (underscores and commas as separators, leading zeros, 0b / 0o / 0x prefixes, sexagesimal
// "1:30"), an infinity or NaN, a timestamp, or the merge and value keys "<<" and "=".
bool isYaml11Typed(std::string_view text);

}  // namespace quillbarn::json_yaml
