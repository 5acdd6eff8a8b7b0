#pragma once

#include <string>
#include <string_view>

namespace quillbarn::json_yaml {

// Appends a string (WTF-8) as a YAML scalar that YAML 1.2 and YAML 1.1 readers read back as the
// same string: bare when that is safe, else between single quotes ("'" doubled), or between
// double quotes with escapes when it holds line breaks, control or other non-printable
// characters. Keys follow the same rules: "1" as a key is quoted, as YAML reads a bare one as
// an integer. The text must be writable (see isYamlWritable).
void appendYamlString(std::string& out, std::string_view text);

// False for text holding a lone surrogate: YAML text cannot carry one, neither raw nor escaped.
bool isYamlWritable(std::string_view text);

}  // namespace quillbarn::json_yaml
