// Speed of "JSON <> YAML" on a generated 20 MB document of everyday API records, and of the
// parsers alone on the same YAML: libfyaml's events (the floor under YAML -> JSON) and, as a
// peer, libyaml's (when libyaml-dev was there at build time).
//   build-yaml/bench/yaml_benchmark [--benchmark_filter=...]

#include <benchmark/benchmark.h>
#include <libfyaml.h>
#ifdef QUILLBARN_BENCH_LIBYAML
#include <yaml.h>
#endif

#include <cstdint>
#include <string>

#include "tools/converters/json_yaml/json_yaml.h"

namespace {

class NullSink final : public quillbarn::TextSink {
 public:
  void write(std::string_view chunk) override { benchmark::DoNotOptimize(chunk.data()); }
};

// About `bytes` of compact JSON: records with big identifiers, exact decimals, text that YAML
// must quote (": ", "#", leading "- ", "true", numeric text, line breaks), Chinese, nesting.
std::string generateJson(std::size_t bytes) {
  // The fixed seed keeps the document the same from run to run of one build.
  std::uint32_t seed = 20261215;
  const auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    // Drops the 8 low bits, which repeat soonest in this kind of generator, before callers take
    // small remainders.
    return seed >> 8;
  };
  // The doubled backslash leaves a JSON escape in the document, so the parsed value holds a real
  // line break. Unquoted, "true" and "0x1F" would read as a boolean and a number in YAML.
  const char* const words[] = {"alpha", "beta: x", "#tag",         "- item", "true",  "0x1F",
                               "匠匣",  "café",    "line\\nbreak", "it's",   "river", "数据"};
  const auto word = [&] { return std::string(words[next() % 12]); };
  std::string text = "[";
  for (std::uint32_t i = 0; text.size() < bytes; ++i) {
    if (i > 0) text += ',';
    // Identifiers start at 17000000000000000000, above the signed 64-bit maximum of
    // 9223372036854775807 yet within the unsigned one, and far past what a double holds exactly.
    text += R"({"id":)" + std::to_string(17000000000000000000ull + i) + R"(,"name":")" + word() +
            " " + word() + R"(","active":)" + (next() % 2 ? "true" : "false") + R"(,"score":)" +
            std::to_string(next() % 10000) + "." + std::to_string(next() % 100) + R"(,"tags":[")" +
            word() + R"(",")" + word() + R"("],"address":{"city":")" + word() + R"(","zip":")" +
            std::to_string(100000 + next() % 899999) + R"(","geo":{"lat":)" +
            std::to_string(next() % 90) + ".25,\"lng\":-" + std::to_string(next() % 180) +
            R"(.5e0}},"history":[{"ts":)" + std::to_string(1700000000 + i) +
            R"(,"event":"login","amount":null},[1,2]],"empty":{},"note":null})";
  }
  return text + "]";
}

const std::string& jsonDocument() {
  // 20 << 20 is 20,971,520 bytes; the text may pass that by part of a record.
  static const std::string text = generateJson(20 << 20);
  return text;
}

const std::string& yamlDocument() {
  static const std::string text = [] {
    quillbarn::StringSink yaml;
    if (!quillbarn::jsonToYaml(jsonDocument(), yaml)) std::abort();
    return yaml.text;
  }();
  return text;
}

void BM_JsonToYaml(benchmark::State& state) {
  // Fetched before the loop, so generating the document is not timed.
  const std::string& text = jsonDocument();
  NullSink sink;
  for (auto _ : state) benchmark::DoNotOptimize(quillbarn::jsonToYaml(text, sink));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonToYaml)->Unit(benchmark::kMillisecond);

void BM_YamlToJson(benchmark::State& state) {
  const std::string& text = yamlDocument();
  NullSink sink;
  for (auto _ : state) benchmark::DoNotOptimize(quillbarn::yamlToJson(text, sink));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_YamlToJson)->Unit(benchmark::kMillisecond);

#ifdef QUILLBARN_BENCH_LIBYAML
void BM_LibyamlEventsOnly(benchmark::State& state) {
  const std::string& text = yamlDocument();
  for (auto _ : state) {
    yaml_parser_t parser;
    yaml_parser_initialize(&parser);
    yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(text.data()),
                                 text.size());
    for (bool more = true; more;) {
      yaml_event_t event;
      if (!yaml_parser_parse(&parser, &event)) std::abort();
      more = event.type != YAML_STREAM_END_EVENT;
      yaml_event_delete(&event);
    }
    yaml_parser_delete(&parser);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
#else
// The row stays, with a notice in place of a time.
void BM_LibyamlEventsOnly(benchmark::State& state) {
  state.SkipWithError("built without libyaml (libyaml-dev): no peer column");
}
#endif
BENCHMARK(BM_LibyamlEventsOnly)->Unit(benchmark::kMillisecond);

void BM_LibfyamlEventsOnly(benchmark::State& state) {
  const std::string& text = yamlDocument();
  for (auto _ : state) {
    fy_parse_cfg config{};
    // The reader's own settings.
    config.flags = static_cast<fy_parse_cfg_flags>(FYPCF_QUIET | FYPCF_DEFAULT_VERSION_1_2 |
                                                   FYPCF_JSON_NONE | FYPCF_DISABLE_DEPTH_LIMIT);
    fy_parser* parser = fy_parser_create(&config);
    // A zero return means the input was accepted; the null test comes first so that the call never
    // gets a missing parser.
    if (parser == nullptr || fy_parser_set_string(parser, text.data(), text.size()) != 0) {
      std::abort();
    }
    while (fy_event* event = fy_parser_parse(parser)) {
      // The text of each scalar is what the reader takes from the parser.
      if (event->type == FYET_SCALAR) {
        // The text comes as a pointer and a length, and need not end in a null byte.
        std::size_t length = 0;
        benchmark::DoNotOptimize(fy_token_get_text(event->scalar.value, &length));
      }
      // Freed only after its text has been used, because the text belongs to the event's token.
      fy_parser_event_free(parser, event);
    }
    // fy_parser_parse returns null at the end of the stream and on an error alike, so this check
    // tells a full pass from one cut short.
    if (fy_parser_get_stream_error(parser)) std::abort();
    fy_parser_destroy(parser);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LibfyamlEventsOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
