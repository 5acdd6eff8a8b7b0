#pragma once

#include <libxml/tree.h>

#include <cstdint>

namespace quillbarn {

// The bytes of text the document holds once every entity reference in it (in content and in
// attribute values) is replaced by the entity's text, counted without expanding anything, and
// no more than `bound` + 1: a few lines of nested entities can stand for gigabytes.
std::uint64_t expandedTextBytes(const xmlDoc* document, std::uint64_t bound);

}  // namespace quillbarn
