// Speed of the JSON engine on a generated document of everyday API records.
//   build-json/bench/json_benchmark [--benchmark_filter=...]

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "core/json/json.h"
#include "tools/formatters/json_format/json_format.h"

namespace {

using quillbarn::json::Layout;

// Discards what is written, so only the engine is measured.
class NullSink final : public quillbarn::TextSink {
 public:
  void write(std::string_view chunk) override { benchmark::DoNotOptimize(chunk.data()); }
};

// About `bytes` of compact JSON: records with numbers, text (escapes and Chinese included),
// nested objects and arrays.
std::string generateDocument(std::size_t bytes) {
  // A fixed seed makes every run of one build measure the same document.
  std::uint32_t seed = 20261215;
  const auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    // The low bits of a generator modulo 2^32 repeat after short periods (the lowest merely
    // alternates), and the callers take small remainders, so the bottom 8 bits are dropped.
    // Results stay below 2^24.
    return seed >> 8;
  };
  const char* const words[] = {"alpha", "beta", "quill", "barn", "匠匣", "数据", "café", "river"};
  const auto word = [&] { return std::string(words[next() % 8]); };
  std::string text = "[";
  for (std::uint32_t i = 0; text.size() < bytes; ++i) {
    // A comma goes before each record but the first, so the array has no trailing comma.
    if (i > 0) text += ',';
    // Numbers are joined from two integers: 42 and 7 give 42.7, which is valid JSON because
    // to_string adds no leading zeros. In the raw strings the backslashes reach the document as
    // they stand, so the parser meets real escapes in every bio.
    text += R"({"id":)" + std::to_string(1700000000000ull + i) + R"(,"name":")" + word() + " " +
            word() + R"(","active":)" + (next() % 2 ? "true" : "false") + R"(,"score":)" +
            std::to_string(next() % 10000) + "." + std::to_string(next() % 100) + R"(,"tags":[")" +
            word() + R"(",")" + word() + R"("],"address":{"city":")" + word() + R"(","zip":")" +
            std::to_string(100000 + next() % 899999) + R"(","geo":{"lat":)" +
            std::to_string(next() % 90) + ".25,\"lng\":-" + std::to_string(next() % 180) +
            R"(.5}},"bio":")" + word() + R"( \"quoted\" \\ path\n\tline )" + word() +
            R"(","history":[{"ts":)" + std::to_string(1700000000 + i) +
            R"(,"event":"login","amount":null}],"note":null})";
  }
  return text + "]";
}

const std::string& document() {
  static const std::string text = generateDocument(16 << 20);
  return text;
}

// The same document indented, as text often arrives to be formatted again.
const std::string& prettyDocument() {
  // The temporary ParseResult lives until the end of this full expression, so root() stays valid
  // while toText walks it.
  static const std::string text =
      quillbarn::json::toText(quillbarn::json::parse(document()).document.root(), Layout::kPretty);
  return text;
}

// Takes a function, not a string: captures are registered before main, and this way the document
// is built only when a benchmark first asks for it.
void BM_Parse(benchmark::State& state, const std::string& (*text)()) {
  for (auto _ : state) {
    // Declared inside the loop, so freeing the document is timed along with parsing.
    quillbarn::json::ParseResult parsed = quillbarn::json::parse(text());
    benchmark::DoNotOptimize(parsed.document);
  }
  // The pretty run counts the indented text's bytes, so equal rates in the two runs do not mean
  // equal time per document.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text().size()));
}
BENCHMARK_CAPTURE(BM_Parse, compact, document)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Parse, pretty, prettyDocument)->Unit(benchmark::kMillisecond);

void BM_Write(benchmark::State& state, Layout layout) {
  const std::string& text = document();
  // Parsed once outside the loop, and kept alive through it because root() refers into it.
  const quillbarn::json::ParseResult parsed = quillbarn::json::parse(text);
  NullSink sink;
  for (auto _ : state) quillbarn::json::write(parsed.document.root(), layout, sink);
  // Both layouts are counted in bytes of the compact text, so their rates compare directly
  // although pretty writes more.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK_CAPTURE(BM_Write, pretty, Layout::kPretty)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Write, compact, Layout::kCompact)->Unit(benchmark::kMillisecond);

void BM_FormatCommand(benchmark::State& state, const std::string& (*text)()) {
  NullSink sink;
  // Runs from text to sink in one call, to be set beside BM_Parse and BM_Write.
  for (auto _ : state) benchmark::DoNotOptimize(quillbarn::formatJson(text(), sink));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text().size()));
}
BENCHMARK_CAPTURE(BM_FormatCommand, compact, document)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FormatCommand, pretty, prettyDocument)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
