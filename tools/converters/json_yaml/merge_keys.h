#pragma once

#include <string_view>

#include "core/failure.h"
#include "core/json/json.h"

namespace quillbarn::json_yaml {

// The key under which the reader files a merge ("<<: *base", "<<: [*a, *b]") until the merges
// are expanded: a lone surrogate, which no YAML text can hold, so no key of the user's is taken.
inline constexpr std::string_view kMergeKey = "\xED\xA0\x80<<";

// The document with every mapping's merge expanded in place of its kMergeKey member: the
// members of each source mapping that the mapping does not have itself, earlier sources before
// (and winning over) later ones. The value under kMergeKey is a mapping or a sequence of them.
Expected<json::Document> expandMergeKeys(const json::Document& document);

}  // namespace quillbarn::json_yaml
