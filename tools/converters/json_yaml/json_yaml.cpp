#include "tools/converters/json_yaml/json_yaml.h"

#include <cstdint>

#include "core/json/json.h"
#include "core/text/text_position.h"
#include "core/text/whitespace.h"
#include "tools/converters/json_yaml/yaml_reader.h"
#include "tools/converters/json_yaml/yaml_writer.h"

namespace quillbarn {
namespace {

constexpr std::string_view kEmptyInput = "请输入要转换的数据";
constexpr std::string_view kInvalidJson = "输入不是有效的 JSON 格式";
constexpr std::string_view kInvalidYaml = "输入不是有效的 YAML 格式: ";
constexpr std::string_view kNotWritable = "无法转换为 YAML: ";

// Largest JSON text written: its indentation grows with depth, so a small but deeply nested
// document can need a text far larger than itself.
constexpr std::size_t kMaxJsonOutputBytes = std::size_t{1} << 30;

Expected<> writePrettyJson(json::Value value, TextSink& out) {
  // The document's text holds every key and scalar as written; brackets, commas and colons take
  // at most two bytes per tape word.
  const std::uint64_t compactBound = value.source().size() + 2 * std::uint64_t{value.width()};
  if (compactBound + json::prettyWhitespaceBytes(value) > kMaxJsonOutputBytes) {
    return failure(std::string(kInvalidYaml) + "转换结果将超过 " +
                   std::to_string(kMaxJsonOutputBytes) + " 字节");
  }
  json::write(value, json::Layout::kPretty, out);
  return {};
}

}  // namespace

Expected<> jsonToYaml(std::string_view input, TextSink& out) {
  const std::string_view text = trimWhitespace(input);
  if (text.empty()) return failure(std::string(kEmptyInput));
  const json::ParseResult parsed = json::parse(text);
  // Positions count from the start of what the user typed, not of the trimmed text.
  const std::size_t base = static_cast<std::size_t>(text.data() - input.data());
  if (!parsed.ok()) {
    // Valid JSON past the reader's limits is not invalid: say which limit stands in the way.
    const json::SyntaxFault fault = parsed.error->fault;
    if (fault == json::SyntaxFault::kTooDeep || fault == json::SyntaxFault::kTooLarge) {
      return failure(std::string(kNotWritable) + parsed.error->describe(input, base));
    }
    return failure(std::string(kInvalidJson));
  }
  const json_yaml::YamlObstacle obstacle = json_yaml::findYamlObstacle(parsed.document.root());
  switch (obstacle.kind) {
    case json_yaml::YamlObstacleKind::kWritable:
      break;
    case json_yaml::YamlObstacleKind::kLoneSurrogate:
      return failure(std::string(kNotWritable) + describePosition(input, base + obstacle.offset) +
                     "：字符串含有单独的 UTF-16 代理项（\\ud800 到 \\udfff），YAML 无法表示");
    case json_yaml::YamlObstacleKind::kTooLarge:
      return failure(std::string(kNotWritable) + "嵌套过深，YAML 的缩进将超过 " +
                     std::to_string(json_yaml::kMaxYamlIndentationBytes) + " 字节");
  }
  json_yaml::writeYaml(parsed.document.root(), out);
  return {};
}

Expected<> yamlToJson(std::string_view input, TextSink& out) {
  // Only the emptiness check trims: trimming the text read would take the indentation of its
  // first line and so break an indented document.
  if (trimWhitespace(input).empty()) return failure(std::string(kEmptyInput));
  if (input.size() > kMaxYamlInputBytes) {
    return failure(std::string(kInvalidYaml) + "文本超过 " + std::to_string(kMaxYamlInputBytes) +
                   " 字节");
  }
  // JSON is YAML: a JSON text reads the same either way, and the JSON reader is faster and has
  // no trouble with deep nesting.
  if (const json::ParseResult parsed = json::parse(input); parsed.ok()) {
    return writePrettyJson(parsed.document.root(), out);
  }
  const Expected<json::Document> read = json_yaml::readYaml(input);
  if (!read) return failure(std::string(kInvalidYaml) + read.error().message);
  return writePrettyJson(read->root(), out);
}

}  // namespace quillbarn
