#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace quillbarn::json_toml {

// Where the first line of `toml` starts that opens more than kMaxTomlKeyLevels levels of keys,
// counting the dots between keys (in headers, dotted keys and inline tables) outside strings and
// comments; nullopt when there is none. A dot between two digits is counted from the second in
// a run of digits and dots, since one belongs to a float or a time: a chain of digit keys still
// counts at least half of its dots.
std::optional<std::size_t> findDeepKeyLine(std::string_view toml);

}  // namespace quillbarn::json_toml
