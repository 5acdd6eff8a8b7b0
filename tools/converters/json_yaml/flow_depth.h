#pragma once

#include <cstddef>
#include <string_view>

namespace quillbarn::json_yaml {

// Where the flow collections of `text` seem to nest deeper than `maxDepth`: the offset just past
// the bracket that opens level maxDepth + 1, or npos. A quick look, without building anything,
// that knows quoted scalars, comments and where a bracket can open a collection; it reads a block
// scalar's lines as YAML and so may be wrong either way: the reader confirms what it finds.
std::size_t deepFlowEnd(std::string_view text, std::size_t maxDepth);

}  // namespace quillbarn::json_yaml
