// Reads the input as a JSONPath query, a line feed and a JSON document, and runs the query the
// way the tool does (trimmed, prefixed, evaluated, written) and once more with small limits, so
// that runaway queries end quickly. Nothing may crash; a refusal is always a message.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "core/json/json.h"
#include "core/text/text_sink.h"
#include "tools/testers/jsonpath/evaluate.h"
#include "tools/testers/jsonpath/jsonpath.h"
#include "tools/testers/jsonpath/query.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find('\n');
  const std::string_view expression = input.substr(0, split);
  const std::string_view document =
      split == std::string_view::npos ? std::string_view("{}") : input.substr(split + 1);

  const auto query = quillbarn::jsonpath::parseQuery(expression);
  const quillbarn::json::ParseResult parsed = quillbarn::json::parse(document);
  if (const auto* read = std::get_if<quillbarn::jsonpath::Query>(&query); read && parsed.ok()) {
    try {
      const quillbarn::jsonpath::EvaluationLimits limits{.maxSteps = 100000, .maxNodes = 10000};
      quillbarn::jsonpath::select(*read, parsed.document.root(), limits);
    } catch (const quillbarn::jsonpath::EvaluationFailure& failure) {
      if (std::string_view(failure.what()).empty()) std::abort();
    }
  } else if (const auto* error = std::get_if<quillbarn::jsonpath::QuerySyntaxError>(&query)) {
    if (error->what.empty() || error->offset > expression.size()) std::abort();
  }

  // Small inputs only: the tool's own limits allow a long run.
  if (size <= 256) {
    quillbarn::StringSink out;
    const quillbarn::Expected<> result = quillbarn::queryJsonPath(document, expression, out);
    if (result ? out.text.empty() : (result.error().message.empty() || !out.text.empty())) {
      std::abort();
    }
  }
  return 0;
}
