#include <toml++/toml.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/json/json.h"
#include "core/text/text_position.h"
#include "core/text/whitespace.h"
#include "tools/converters/json_toml/json_toml.h"
#include "tools/converters/json_toml/toml_dates.h"
#include "tools/converters/json_toml/toml_key_levels.h"
#include "tools/converters/json_toml/toml_messages.h"

namespace quillbarn {
namespace {

constexpr std::string_view kInvalidToml = "无效的 TOML 格式: ";
constexpr std::string_view kNotConvertible = "无法转换 TOML: ";
// The reader counts lines and columns in 32 bits; the JSON built holds about as much again.
constexpr std::size_t kMaxTomlInputBytes = std::size_t{512} << 20;
constexpr std::uint64_t kMaxJsonBytes = std::uint64_t{1} << 30;

// Byte offsets of the reader's source positions: lines from 1, columns from 1 in code points
// (a byte-order mark not counted). Positions asked for in document order are found by walking
// on from the last one, so that a long line of floats is walked once.
class SourceOffsets {
 public:
  explicit SourceOffsets(std::string_view text) : text_(text) {
    lineStarts_.push_back(text.starts_with("\xEF\xBB\xBF") ? 3 : 0);
    for (std::size_t at = text.find('\n'); at != std::string_view::npos;
         at = text.find('\n', at + 1)) {
      lineStarts_.push_back(at + 1);
    }
  }

  std::size_t offsetOf(const toml::source_position& position) {
    const std::size_t line = std::clamp<std::size_t>(position.line, 1, lineStarts_.size());
    if (line != line_ || position.column < column_) {
      line_ = line;
      column_ = 1;
      offset_ = lineStarts_[line - 1];
    }
    for (; column_ < position.column && offset_ < text_.size() && text_[offset_] != '\n';
         ++column_) {
      const auto lead = static_cast<unsigned char>(text_[offset_]);
      offset_ += lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    }
    offset_ = std::min(offset_, text_.size());
    return offset_;
  }

 private:
  std::string_view text_;
  std::vector<std::size_t> lineStarts_;
  std::size_t line_ = 0;
  std::size_t column_ = 1;
  std::size_t offset_ = 0;
};

class Converter {
 public:
  explicit Converter(std::string_view input) : input_(input), offsets_(input) {}

  // Tables and arrays nest as deep as the lines of keys allow: walked with a stack of their own.
  Expected<json::Document> convert(const toml::table& root) {
    open(root);
    while (!open_.empty()) {
      Open& container = open_.back();
      if (container.next == container.members.size()) {
        builder_.end();
        open_.pop_back();
        continue;
      }
      const auto [key, node] = container.members[container.next++];
      if (key != nullptr) builder_.key(key->str());
      if (node->is_table() || node->is_array()) {
        open(*node);  // moves `container`
      } else if (Expected<> done = scalar(*node); !done) {
        return failure(done.error());
      }
    }
    return std::move(builder_).finish();
  }

 private:
  // A table or array being written: its members (keys left null for an array) and the next.
  struct Open {
    std::vector<std::pair<const toml::key*, const toml::node*>> members;
    std::size_t next = 0;
  };

  // Begins a table, its members in the order their keys first appear (the reader keeps them
  // sorted by key), or an array.
  void open(const toml::node& node) {
    Open& container = open_.emplace_back();
    if (const toml::array* array = node.as_array()) {
      builder_.beginArray();
      container.members.reserve(array->size());
      for (const toml::node& element : *array) container.members.emplace_back(nullptr, &element);
      return;
    }
    builder_.beginObject();
    const toml::table& table = *node.as_table();
    container.members.reserve(table.size());
    for (const auto& [key, value] : table) container.members.emplace_back(&key, &value);
    std::sort(container.members.begin(), container.members.end(), [](const auto& a, const auto& b) {
      const toml::source_position& x = a.first->source().begin;
      const toml::source_position& y = b.first->source().begin;
      return x.line != y.line ? x.line < y.line : x.column < y.column;
    });
  }

  Expected<> scalar(const toml::node& node) {
    switch (node.type()) {
      case toml::node_type::string:
        builder_.string(node.as_string()->get());
        return {};
      case toml::node_type::integer:
        (void)builder_.number(std::to_string(node.as_integer()->get()));
        return {};
      case toml::node_type::floating_point:
        return floatingPoint(node);
      case toml::node_type::boolean:
        builder_.boolean(node.as_boolean()->get());
        return {};
      case toml::node_type::date:
        builder_.string(json_toml::dateNotation(node.as_date()->get()));
        return {};
      case toml::node_type::time:
        builder_.string(json_toml::timeNotation(node.as_time()->get()));
        return {};
      case toml::node_type::date_time:
        builder_.string(json_toml::dateTimeNotation(node.as_date_time()->get()));
        return {};
      default:  // tables and arrays are opened
        break;
    }
    return {};
  }

  // The digits as written: "+1_000.5e-3" is 1000.5e-3.
  Expected<> floatingPoint(const toml::node& node) {
    const std::size_t begin = offsets_.offsetOf(node.source().begin);
    const std::size_t end = input_.find_first_not_of("0123456789+-._eEinfa", begin);
    std::string number;
    for (const char c : input_.substr(begin, end - begin)) {
      if (c != '_' && !(c == '+' && number.empty())) number += c;
    }
    if (builder_.number(number)) return {};
    return failure(std::string(kNotConvertible) + describePosition(input_, begin) + "：" +
                   "JSON 无法表示 inf 与 nan");
  }

  std::string_view input_;
  SourceOffsets offsets_;
  json::Builder builder_;
  std::vector<Open> open_;
};

}  // namespace

Expected<> tomlToJson(std::string_view input, TextSink& out) {
  if (trimWhitespace(input).empty()) return failure("请输入 TOML");
  if (input.size() > kMaxTomlInputBytes) {
    return failure(std::string(kNotConvertible) + "文本超过 " + std::to_string(kMaxTomlInputBytes) +
                   " 字节");
  }
  if (const std::optional<std::size_t> deep = json_toml::findDeepKeyLine(input)) {
    return failure(std::string(kNotConvertible) + describePosition(input, *deep) +
                   "：这一行的键超过 " + std::to_string(kMaxTomlKeyLevels) + " 层");
  }
  toml::table root;
  try {
    root = toml::parse(input);
  } catch (const toml::parse_error& error) {
    return failure(std::string(kInvalidToml) +
                   describePosition(input, SourceOffsets(input).offsetOf(error.source().begin)) +
                   "：" + json_toml::describeTomlError(error.description()));
  }
  Expected<json::Document> document = Converter(input).convert(root);
  if (!document) return failure(document.error());
  const json::Value json = document->root();
  if (json.source().size() + 2 * std::uint64_t{json.width()} + json::prettyWhitespaceBytes(json) >
      kMaxJsonBytes) {
    return failure(std::string(kNotConvertible) + "转换结果将超过 " +
                   std::to_string(kMaxJsonBytes) + " 字节");
  }
  json::write(json, json::Layout::kPretty, out);
  return {};
}

}  // namespace quillbarn
