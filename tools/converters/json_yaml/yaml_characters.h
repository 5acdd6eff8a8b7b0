#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quillbarn::json_yaml {

struct CharacterFault {
  std::size_t offset;       // byte offset of the offending character
  std::string description;  // what is wrong with it, as the user reads it
};

// The first place where `text` cannot be a YAML stream: bytes that are not UTF-8, or a C0 control
// character other than tab, line feed and carriage return (YAML allows those nowhere, not even
// quoted; escapes such as "\x01" are the way to write them). The parser itself takes both, so
// they are refused before it runs.
std::optional<CharacterFault> findCharacterFault(std::string_view text);

}  // namespace quillbarn::json_yaml
