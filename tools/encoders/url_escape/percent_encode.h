#pragma once

#include <cstddef>

#include "core/text/simd_dispatch.h"

namespace quillbarn {

// The bytes past the end of its output that a percent-encoder may write (and later overwrite):
// the output needs room for 3 * (end - p) + kPercentEncodeSlack bytes.
inline constexpr std::size_t kPercentEncodeSlack = 64;

// Writes [p, end) percent-encoded to `out` and returns the end of the output. Letters, digits
// and - _ . ! ~ * ' ( ) stay; every other byte becomes "%" and two upper-case hex digits.
char* percentEncodePortable(const unsigned char* p, const unsigned char* end, char* out);

#if QUILLBARN_HAVE_AVX512_PATH
// The same, sixty-four bytes per step; only where cpuHasAvx512().
char* percentEncodeAvx512(const unsigned char* p, const unsigned char* end, char* out);
#endif

}  // namespace quillbarn
