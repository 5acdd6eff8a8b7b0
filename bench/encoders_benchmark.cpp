// Speed of the encoders' operations on 100 MB of everyday text (words, punctuation, some
// Chinese, line breaks), measured in the operation itself with the output discarded.
//   build/bench/encoders_benchmark [--benchmark_filter=...]
// bench/encoders_compare.sh sets the same work beside GNU base64 and gzip.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "core/text/base64.h"
#include "tools/encoders/base64_text/base64_text.h"
#include "tools/encoders/gzip/gzip_codec.h"
#include "tools/encoders/html_escape/html_escape.h"
#include "tools/encoders/url_escape/url_escape.h"

namespace {

constexpr std::size_t kTextBytes = 100'000'000;

// Discards what is written, so only the operation is measured.
class NullSink final : public quillbarn::TextSink {
 public:
  void write(std::string_view chunk) override { benchmark::DoNotOptimize(chunk.data()); }
};

// About `bytes` of prose: words and spaces, punctuation that HTML and URLs escape, one word in
// eight Chinese, a line break every dozen words.
std::string generateText(std::size_t bytes) {
  std::uint32_t seed = 20261215;
  const auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return seed >> 8;
  };
  const char* const words[] = {"the",  "quill", "barn",  "river", "tools",   "匠匣",
                               "data", "a&b",   "<tag>", "open",  "encoder", "数据"};
  std::string text;
  text.reserve(bytes + 64);
  for (std::uint32_t i = 1; text.size() < bytes; ++i) {
    text += words[next() % 12];
    text += i % 12 == 0 ? ".\n" : " ";
  }
  text.resize(bytes);
  // The cut may split a Chinese word: end on a whole character.
  while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0x80) != 0) text.pop_back();
  return text;
}

const std::string& text() {
  static const std::string value = generateText(kTextBytes);
  return value;
}

template <typename Operation>
void run(benchmark::State& state, const std::string& input, Operation operation) {
  for (auto _ : state) {
    NullSink sink;
    benchmark::DoNotOptimize(operation(input, sink));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
}

void Base64Encode(benchmark::State& state) { run(state, text(), quillbarn::encodeBase64Text); }

void Base64Decode(benchmark::State& state) {
  static const std::string encoded = quillbarn::encodeBase64(text());
  run(state, encoded, quillbarn::decodeBase64Text);
}

void UrlEncode(benchmark::State& state) { run(state, text(), quillbarn::encodeUrl); }

void UrlDecode(benchmark::State& state) {
  static const std::string encoded = [] {
    quillbarn::StringSink out;
    (void)quillbarn::encodeUrl(text(), out);
    return out.text;
  }();
  run(state, encoded, quillbarn::decodeUrl);
}

void HtmlEncode(benchmark::State& state) { run(state, text(), quillbarn::encodeHtml); }

void HtmlDecode(benchmark::State& state) {
  static const std::string encoded = [] {
    quillbarn::StringSink out;
    (void)quillbarn::encodeHtml(text(), out);
    return out.text;
  }();
  run(state, encoded, quillbarn::decodeHtml);
}

void GzipCompress(benchmark::State& state) {
  std::size_t compressed = 0;
  for (auto _ : state) compressed = quillbarn::gzipBytes(text()).view().size();
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text().size()));
  state.counters["ratio"] = static_cast<double>(compressed) / static_cast<double>(text().size());
}

void GzipDecompress(benchmark::State& state) {
  static const std::string compressed(quillbarn::gzipBytes(text()).view());
  for (auto _ : state) benchmark::DoNotOptimize(quillbarn::gunzipBytes(compressed));
  // Counted in the bytes it gives back, as gzip -d's speed is usually quoted.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text().size()));
}

}  // namespace

BENCHMARK(Base64Encode)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Base64Decode)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(UrlEncode)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(UrlDecode)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(HtmlEncode)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(HtmlDecode)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(GzipCompress)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(GzipDecompress)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
