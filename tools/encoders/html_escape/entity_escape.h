#pragma once

#include <cstddef>

#include "core/text/simd_dispatch.h"

namespace quillbarn {

// The bytes past the end of its output that an HTML escaper may write (and later overwrite): the
// output needs room for 5 * (end - p) + kEntityEscapeSlack bytes.
inline constexpr std::size_t kEntityEscapeSlack = 64;

// Writes [p, end) to `out` with "&", "<", ">" and the no-break space (C2 A0) as "&amp;", "&lt;",
// "&gt;" and "&nbsp;"; returns the end of the output. The caller never cuts a no-break space
// between two calls.
char* escapeHtmlPortable(const char* p, const char* end, char* out);

#if QUILLBARN_HAVE_AVX512_PATH
// The same, sixty-four bytes per step; only where cpuHasAvx512().
char* escapeHtmlAvx512(const char* p, const char* end, char* out);
#endif

}  // namespace quillbarn
