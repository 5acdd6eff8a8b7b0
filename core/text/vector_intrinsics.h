#pragma once

// The x86 vector intrinsics, for every file with vector code. GCC 12's AVX-512 headers fill unused
// operands from a deliberately uninitialized value and then warn of it where they are inlined;
// newer GCC no longer does.

#include "core/text/simd_dispatch.h"

#if QUILLBARN_HAVE_AVX2_PATH
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <immintrin.h>
#pragma GCC diagnostic pop
#endif
