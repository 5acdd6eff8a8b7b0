// Speed of the crypto tools' operations, in process: AES and HMAC throughput, RSA-2048 key
// generation, bcrypt at cost 10 beside libxcrypt's own crypt_rn, and JWT signing and
// verification per algorithm.
//   build/bench/crypto_benchmark [--benchmark_filter=...]

#include <benchmark/benchmark.h>
#include <crypt.h>

#include <memory>
#include <string>

#include "tools/crypto/aes/aes.h"
#include "tools/crypto/bcrypt/bcrypt.h"
#include "tools/crypto/hmac/hmac.h"
#include "tools/crypto/jwt_sign/jwt_sign.h"
#include "tools/crypto/jwt_sign/tests/test_vectors.h"
#include "tools/crypto/rsa/rsa.h"

namespace {

// Passing the chunk's pointer to DoNotOptimize makes the compiler treat the output as used, while
// the bytes themselves are dropped, so no copy is timed.
class NullSink final : public quillbarn::TextSink {
 public:
  void write(std::string_view chunk) override { benchmark::DoNotOptimize(chunk.data()); }
};

// Appends chunk after chunk, since one operation may call write() more than once; AesDecrypt needs
// the whole sealed text as its input.
class KeepSink final : public quillbarn::TextSink {
 public:
  void write(std::string_view chunk) override { text.append(chunk); }
  std::string text;
};

// 16 MiB of text: ASCII with some Chinese, as typed texts are.
const std::string& text() {
  // Built at the first call and shared from then on. The loop adds whole lines of 48 bytes in
  // UTF-8, so 349526 of them give 16777248 bytes, 32 over 16 MiB, and no character is cut.
  static const std::string value = [] {
    std::string s;
    while (s.size() < (16u << 20)) s += "The quick brown fox 跳过了懒狗 0123456789.\n";
    return s;
  }();
  return value;
}

void AesEncrypt(benchmark::State& state) {
  for (auto _ : state) {
    NullSink out;
    benchmark::DoNotOptimize(quillbarn::encryptAes("benchmark key", text(), out));
  }
  // SetBytesProcessed takes the total over all iterations, from which the library works out bytes
  // per second.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text().size()));
}
BENCHMARK(AesEncrypt)->Unit(benchmark::kMillisecond);

void AesDecrypt(benchmark::State& state) {
  // Sealed once, before the timed loop, and with the same password that decryptAes is given below.
  KeepSink sealed;
  (void)quillbarn::encryptAes("benchmark key", text(), sealed);
  for (auto _ : state) {
    NullSink out;
    benchmark::DoNotOptimize(quillbarn::decryptAes("benchmark key", sealed.text, out));
  }
  // Counts the plain text rather than sealed.text, so the rate compares directly with AesEncrypt.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text().size()));
}
BENCHMARK(AesDecrypt)->Unit(benchmark::kMillisecond);

void HmacSha256(benchmark::State& state) {
  for (auto _ : state) {
    NullSink out;
    benchmark::DoNotOptimize(quillbarn::computeHmac("SHA-256", "benchmark key", text(), out));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text().size()));
}
BENCHMARK(HmacSha256)->Unit(benchmark::kMillisecond);

void RsaGenerate2048(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(quillbarn::generateRsaKeyPair(2048));
}
// The search for random primes takes a different time for each key, so a fixed count of 20
// averages over the same number of keys in each run.
BENCHMARK(RsaGenerate2048)->Unit(benchmark::kMillisecond)->Iterations(20);

// Password and cost must match those in LibxcryptCost10, or the two times no longer compare.
void BcryptHashCost10(benchmark::State& state) {
  for (auto _ : state) {
    NullSink out;
    benchmark::DoNotOptimize(quillbarn::hashBcryptPassword("correct horse", 10, out));
  }
}
BENCHMARK(BcryptHashCost10)->Unit(benchmark::kMillisecond);

// libxcrypt alone, with a fixed salt: the floor for the tool's bcrypt.
void LibxcryptCost10(benchmark::State& state) {
  // Allocated and zeroed once, so the loop times the hashing and not the setup of this large
  // structure.
  const auto data = std::make_unique<crypt_data>();
  for (auto _ : state) {
    // "$2b$10$" selects bcrypt at cost 10, that is 2^10 = 1024 rounds; the 22 characters after it
    // are the salt.
    benchmark::DoNotOptimize(
        crypt_rn("correct horse", "$2b$10$abcdefghijklmnopqrstuu", data.get(), sizeof *data));
  }
}
BENCHMARK(LibxcryptCost10)->Unit(benchmark::kMillisecond);

// A token of the usual size: a few claims.
constexpr std::string_view kJwtPayload =
    R"({"sub":"1234567890","name":"张三","iat":1516239022,"exp":1900000000,"scope":"read write"})";

// `alg` goes in unescaped, so it must hold no quote or backslash: HS256 gives
// {"alg":"HS256","typ":"JWT"}.
std::string jwtHeader(std::string_view alg) {
  return R"({"alg":")" + std::string(alg) + R"(","typ":"JWT"})";
}

// The public key is accepted but unused, so that JWT_BENCHMARKS can pass the same arguments to
// both functions.
void JwtSign(benchmark::State& state, std::string_view alg, std::string_view privateKey,
             std::string_view) {
  const std::string header = jwtHeader(alg);
  for (auto _ : state)
    benchmark::DoNotOptimize(quillbarn::signJwt(header, kJwtPayload, privateKey));
}

void JwtVerify(benchmark::State& state, std::string_view alg, std::string_view privateKey,
               std::string_view publicKey) {
  // Signing must succeed here, as the result is dereferenced unchecked: the private key has to
  // suit `alg`.
  const std::string token = *quillbarn::signJwt(jwtHeader(alg), kJwtPayload, privateKey);
  for (auto _ : state) {
    // 1700000000 lies between the payload's iat, 1516239022, and its exp, 1900000000; keep it
    // there if the payload changes.
    benchmark::DoNotOptimize(quillbarn::verifyJwt(token, publicKey, 1700000000));
  }
}

namespace keys = quillbarn::jwt_test_vectors;
// `alg` serves as the case name and, through #alg, as the string argument: RS256 registers
// JwtSign/RS256 and JwtVerify/RS256.
#define JWT_BENCHMARKS(alg, privateKey, publicKey)                                             \
  BENCHMARK_CAPTURE(JwtSign, alg, #alg, privateKey, publicKey)->Unit(benchmark::kMicrosecond); \
  BENCHMARK_CAPTURE(JwtVerify, alg, #alg, privateKey, publicKey)->Unit(benchmark::kMicrosecond)
// HMAC is symmetric, so both sides get the same key.
JWT_BENCHMARKS(HS256, "benchmark key", "benchmark key");
JWT_BENCHMARKS(RS256, keys::kRsaPrivate, keys::kRsaPublic);
JWT_BENCHMARKS(PS256, keys::kRsaPrivate, keys::kRsaPublic);
JWT_BENCHMARKS(ES256, keys::kEcPrivate, keys::kEcPublic);
JWT_BENCHMARKS(EdDSA, keys::kEdPrivate, keys::kEdPublic);

}  // namespace

BENCHMARK_MAIN();
