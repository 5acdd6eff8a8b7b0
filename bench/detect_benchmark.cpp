// Detection of 1 MB of each kind of text the clipboard suggestions know, and of prose: the
// answer the window waits for when the user asks what is on the clipboard.
//   build/bench/detect_benchmark [--benchmark_filter=...]

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "core/text/base64.h"
#include "tools/detect/detect.h"

namespace {

// Taken from the detector's own constant, so the samples follow it when it changes.
constexpr std::size_t kBytes = quillbarn::kDetectedBytes;

// `piece` again and again until the text is `kBytes` long, `head` before it and `tail` after.
std::string repeated(std::string_view head, std::string_view piece, std::string_view tail = "") {
  // Only whole pieces are added, with room kept for `tail`, so the result stays within kBytes
  // unless head and tail alone exceed it. With a limit of 100, "0x" and 16-byte pieces would stop
  // at 98. An empty piece would loop forever.
  std::string text(head);
  while (text.size() + piece.size() + tail.size() <= kBytes) text += piece;
  return text += tail;
}

// Base64 of about `kBytes * 3 / 4` bytes that start with `magic`.
std::string base64Of(std::string_view magic) {
  // A literal passed as `magic` ends at its first zero byte, so a signature containing one would
  // need an explicit length.
  std::string bytes(magic);
  // A fixed seed gives the same bytes in each run, which keeps timings comparable.
  std::uint32_t seed = 20270104;
  // Base64 turns 3 bytes into 4 characters. Dividing first keeps the count a multiple of 3, so no
  // padding is needed: 1000000 would give 750000 bytes.
  while (bytes.size() < kBytes / 4 * 3) {
    seed = seed * 1103515245u + 12345u;
    // The top byte is taken because the low bits of such a generator repeat quickly; the lowest
    // merely alternates.
    bytes.push_back(static_cast<char>(seed >> 24));
  }
  return quillbarn::encodeBase64(bytes);
}

void BM_Detect(benchmark::State& state, const std::string& text) {
  for (auto _ : state) benchmark::DoNotOptimize(quillbarn::detectTools(text, 1704067200));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// Each piece ends in a comma, so the tail's 0 supplies a last element and keeps the array valid.
const std::string kJson = repeated("[", R"({"id": 1, "name": "匠匣", "tags": ["a", "b"]}, )", "0]");
const std::string kYaml = repeated("", "- id: 1\n  name: 匠匣\n  tags: [a, b]\n");
// Header and signature are added outside `repeated`, so this text can run up to 34 bytes past
// kBytes.
const std::string kJwt =
    "eyJhbGciOiJIUzI1NiJ9." + repeated("", "eyJzdWIiOiI0MiJ9") + ".c2lnbmF0dXJl";
const std::string kPng = base64Of("\x89PNG\r\n\x1a\n");
const std::string kGzip = base64Of("\x1f\x8b\x08");
const std::string kUrlEncoded = repeated("", "name%3D%E5%8C%A0%E5%8C%A3%26page%3D2%20");
const std::string kEntities = repeated("", "&lt;p&gt;Tom &amp; Jerry&lt;/p&gt; ");
const std::string kTimestamps = repeated("", "1717000000\n");
const std::string kSql = repeated("", "SELECT id, name FROM users WHERE id = 1;\n");
const std::string kXml =
    repeated("<?xml version=\"1.0\"?><notes>", "<note id=\"1\">匠匣</note>", "</notes>");
const std::string kMarkdown =
    repeated("# 标题\n\n", "- 一项 [链接](https://example.com) **粗体**\n");
const std::string kHex = repeated("0x", "0123456789abcdef");
// Whole pieces only, so the chain never stops inside a certificate block.
const std::string kPem = repeated("",
                                  "-----BEGIN CERTIFICATE-----\nMIIBszCCAVmgAwIBAgIUQ\n"
                                  "-----END CERTIFICATE-----\n");
const std::string kProse =
    repeated("", "The quick brown fox jumps over the lazy dog. 我们明天再见面吧，好吗？\n");

// The samples above are globals built before main() runs, so building them is not timed.
BENCHMARK_CAPTURE(BM_Detect, json, kJson);
BENCHMARK_CAPTURE(BM_Detect, yaml, kYaml);
BENCHMARK_CAPTURE(BM_Detect, jwt, kJwt);
BENCHMARK_CAPTURE(BM_Detect, base64_png, kPng);
BENCHMARK_CAPTURE(BM_Detect, gzip_base64, kGzip);
BENCHMARK_CAPTURE(BM_Detect, url_encoded, kUrlEncoded);
BENCHMARK_CAPTURE(BM_Detect, html_entities, kEntities);
BENCHMARK_CAPTURE(BM_Detect, timestamps, kTimestamps);
BENCHMARK_CAPTURE(BM_Detect, sql, kSql);
BENCHMARK_CAPTURE(BM_Detect, xml, kXml);
BENCHMARK_CAPTURE(BM_Detect, markdown, kMarkdown);
BENCHMARK_CAPTURE(BM_Detect, hex, kHex);
BENCHMARK_CAPTURE(BM_Detect, pem_chain, kPem);
BENCHMARK_CAPTURE(BM_Detect, prose, kProse);

}  // namespace

BENCHMARK_MAIN();
