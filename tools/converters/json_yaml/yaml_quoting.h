#pragma once

#include <string>
#include <string_view>

namespace quillbarn::json_yaml {

enum class ScalarRole { kValue, kKey };

// Appends a string (WTF-8) as a YAML scalar that a YAML 1.2 reader reads back as the same
// string: bare when that is safe, else between single quotes ("'" doubled), or between double
// quotes with escapes when it holds line breaks, control or other non-printable characters.
// Keys that are plain decimal integers ("1", "42") stay bare, as every reader reads them back
// as the same text. The text must be writable (see isYamlWritable).
void appendYamlString(std::string& out, std::string_view text, ScalarRole role);

// False for text holding a lone surrogate: YAML text cannot carry one, neither raw nor escaped.
bool isYamlWritable(std::string_view text);

}  // namespace quillbarn::json_yaml
