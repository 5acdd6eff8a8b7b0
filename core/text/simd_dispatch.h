#pragma once

// Code for wider vector units is compiled for them function by function and chosen at run time,
// so the program still runs on any x86-64 (or other) processor.
//
// QUILLBARN_SIMD=avx2 or QUILLBARN_SIMD=none in the environment caps the choice, so that the
// narrower paths are tested on a processor that has the wider ones too.

#include <cstdlib>
#include <string_view>

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#define QUILLBARN_HAVE_AVX2_PATH 1
#define QUILLBARN_TARGET_AVX2 __attribute__((target("avx2")))
// AVX-512 with the byte permutes and byte compress/expand (Ice Lake and later, Zen 4).
#define QUILLBARN_HAVE_AVX512_PATH 1
#define QUILLBARN_TARGET_AVX512 \
  __attribute__((target("avx512f,avx512bw,avx512vl,avx512vbmi,avx512vbmi2,bmi2")))
#endif

namespace quillbarn {

enum class SimdCap { kNone, kAvx2, kAvx512 };

// The widest vector code the environment allows: asked once.
inline SimdCap simdCap() {
  static const SimdCap cap = [] {
    const char* value = std::getenv("QUILLBARN_SIMD");
    const std::string_view name = value == nullptr ? "" : value;
    return name == "none" ? SimdCap::kNone : name == "avx2" ? SimdCap::kAvx2 : SimdCap::kAvx512;
  }();
  return cap;
}

// Whether this processor runs AVX2 code: asked once.
inline bool cpuHasAvx2() {
#if QUILLBARN_HAVE_AVX2_PATH
  static const bool has = simdCap() >= SimdCap::kAvx2 && __builtin_cpu_supports("avx2");
  return has;
#else
  return false;
#endif
}

// Whether this processor runs the QUILLBARN_TARGET_AVX512 code: asked once.
inline bool cpuHasAvx512() {
#if QUILLBARN_HAVE_AVX512_PATH
  static const bool has = simdCap() >= SimdCap::kAvx512 && __builtin_cpu_supports("avx512f") &&
                          __builtin_cpu_supports("avx512bw") &&
                          __builtin_cpu_supports("avx512vl") &&
                          __builtin_cpu_supports("avx512vbmi") &&
                          __builtin_cpu_supports("avx512vbmi2") && __builtin_cpu_supports("bmi2");
  return has;
#else
  return false;
#endif
}

}  // namespace quillbarn
