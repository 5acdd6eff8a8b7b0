// Reads arbitrary bytes as SQL. Format and minify never crash, each written text, formatted or
// minified again, comes back unchanged, and format keeps every token, literal and comment.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "core/text/whitespace.h"
#include "fuzz/formatter_fuzz.h"
#include "tools/formatters/sql_format/sql_format.h"
#include "tools/formatters/sql_format/sql_scanner.h"

namespace {

void expectTokensKept(std::string_view text) {
  quillbarn::StringSink out;
  if (!quillbarn::formatSql(text, out)) return;
  const std::vector<quillbarn::SqlToken> in =
      quillbarn::tokenizeSql(quillbarn::trimWhitespace(text));
  const std::vector<quillbarn::SqlToken> formatted = quillbarn::tokenizeSql(out.text);
  if (in.size() != formatted.size()) std::abort();
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (in[i].kind != formatted[i].kind || in[i].text != formatted[i].text) std::abort();
    if (!in[i].gap().empty() && formatted[i].gap().empty()) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  quillbarn::expectStableRewrite(quillbarn::formatSql, text);
  quillbarn::expectStableRewrite(quillbarn::minifySql, text);
  expectTokensKept(text);
  return 0;
}
