#pragma once

#include "core/text/simd_dispatch.h"
#include "tools/encoders/url_escape/escaped_bytes_check.h"

namespace quillbarn {

// Writes [p, end) to `out` (room for end - p bytes) with every escape "%XX" replaced by its
// byte, and hands the escaped bytes to `check`. Returns the end of the output, or nullptr at a
// "%" not followed by two hex digits.
char* percentDecodePortable(const char* p, const char* end, char* out, EscapedBytesCheck& check);

#if QUILLBARN_HAVE_AVX512_PATH
// The same, sixty-four bytes per step; only where cpuHasAvx512().
char* percentDecodeAvx512(const char* p, const char* end, char* out, EscapedBytesCheck& check);
#endif

}  // namespace quillbarn
