#include "tools/testers/jsonpath/jsonpath.h"

#include <algorithm>
#include <cstdint>
#include <variant>

#include "core/json/json.h"
#include "core/text/whitespace.h"
#include "tools/testers/capped_sink.h"
#include "tools/testers/jsonpath/evaluate.h"
#include "tools/testers/jsonpath/query.h"

namespace quillbarn {
namespace {

constexpr std::string_view kNoMatch = "无匹配";

// The column of byte `offset` of `text` as the page counts it: UTF-16 code units from 1.
std::size_t utf16Column(std::string_view text, std::size_t offset) {
  std::size_t column = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if ((byte & 0xC0) != 0x80) column += byte >= 0xF0 ? 2 : 1;
  }
  return column;
}

void writeNodes(const jsonpath::Query& query, const std::vector<std::uint32_t>& nodes,
                json::Value root, TextSink& out) {
  if (nodes.empty()) {
    out.write(kNoMatch);
  } else if (query.singular()) {
    json::write(json::Value(root.tape(), root.source(), nodes.front()), json::Layout::kPretty, out);
  } else {
    json::writeArray(root, nodes, json::Layout::kPretty, out);
  }
}

// How large the result of `nodes` can be, found from the tape alone before anything is written.
struct ResultSize {
  // Each tape word is written as one byte at least: more words than CappedSink's cap holds bytes
  // cannot fit. Nested nodes, as "$..*" gives, repeat all they hold, so a small but deep
  // document can reach this at once.
  bool surelyTooLarge;
  // Whether the result is sure to stay within the cap without being collected first. Nodes in
  // document order that do not nest take disjoint parts of the source, and each is written in at
  // most twice its source bytes (a raw surrogate becomes a six-byte escape), plus line breaks and
  // indentation: some per tape word, none deeper than the document nests inside the array that
  // gathers several nodes.
  bool surelyFits;
};

ResultSize measureResult(const std::vector<std::uint32_t>& nodes, const json::Document& document) {
  const json::Value root = document.root();
  std::uint64_t words = 0;
  bool disjoint = true;
  std::uint32_t previousEnd = 0;
  for (const std::uint32_t node : nodes) {
    disjoint = disjoint && node >= previousEnd;
    const std::uint32_t width = json::Value(root.tape(), root.source(), node).width();
    previousEnd = std::max(previousEnd, node + width);
    words += width;
  }
  if (words > CappedSink::kDefaultCap) return {true, false};
  const std::uint64_t bound = 2 * root.source().size() +
                              json::prettyWhitespaceBound(words, document.depth() + 1) +
                              4 * nodes.size() + 2;
  return {false, disjoint && bound <= CappedSink::kDefaultCap};
}

}  // namespace

Expected<> queryJsonPath(std::string_view jsonText, std::string_view expression, TextSink& out) {
  const std::string_view document = trimWhitespace(jsonText);
  const std::string_view path = trimWhitespace(expression);
  if (document.empty()) return failure("请输入 JSON 数据");
  if (path.empty()) return failure("请输入 JSONPath 表达式");
  const json::ParseResult parsed = json::parse(document);
  if (!parsed.ok()) {
    const auto base = static_cast<std::size_t>(document.data() - jsonText.data());
    return failure("JSON 解析失败: " + parsed.error->describe(jsonText, base));
  }

  const std::string_view prefix = path.starts_with('$')                            ? ""
                                  : path.starts_with('.') || path.starts_with('[') ? "$"
                                                                                   : "$.";
  const std::string query = std::string(prefix) + std::string(path);
  std::variant<jsonpath::Query, jsonpath::QuerySyntaxError> read = jsonpath::parseQuery(query);
  if (const auto* error = std::get_if<jsonpath::QuerySyntaxError>(&read)) {
    // Columns count in what the user typed, leading white space included, without the prefix.
    const std::size_t typedOffset = static_cast<std::size_t>(path.data() - expression.data()) +
                                    (error->offset - std::min(error->offset, prefix.size()));
    return failure("JSONPath 表达式无效: 第 " +
                   std::to_string(utf16Column(expression, typedOffset)) + " 列：" + error->what);
  }
  const jsonpath::Query& parsedQuery = std::get<jsonpath::Query>(read);

  try {
    const json::Value root = parsed.document.root();
    const std::vector<std::uint32_t> nodes = jsonpath::select(parsedQuery, root);
    const ResultSize size = measureResult(nodes, parsed.document);
    if (size.surelyTooLarge) throw ResultTooLarge();
    if (size.surelyFits) {
      writeNodes(parsedQuery, nodes, root, out);
    } else {
      CappedSink result;
      writeNodes(parsedQuery, nodes, root, result);
      out.write(result.text);
    }
  } catch (const jsonpath::EvaluationFailure& evaluation) {
    return failure(std::string("JSONPath 查询失败: ") + evaluation.what());
  } catch (const ResultTooLarge&) {
    return failure("JSONPath 查询失败: 结果过大（超过 1 GiB）");
  }
  return {};
}

}  // namespace quillbarn
