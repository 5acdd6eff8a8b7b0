#include "tools/converters/json_yaml/yaml_reader.h"

#include <yaml.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "tools/converters/json_yaml/node_log.h"
#include "tools/converters/json_yaml/numeric_text.h"
#include "tools/converters/json_yaml/plain_scalar.h"
#include "tools/converters/json_yaml/yaml_position.h"

namespace quillbarn::json_yaml {
namespace {

constexpr std::string_view kStringTag = "tag:yaml.org,2002:str";

// libyaml's scanner spends time in proportion to the flow nesting depth on every token, so deep
// flow collections ("[[[[...") are bounded far below block nesting.
constexpr std::size_t kMaxFlowDepth = 1000;

// Aliases may add at most this much (one unit per node plus one per byte of scalar text), or
// twice the input's size if that is more: a few lines of aliases cannot explode.
constexpr std::size_t kMinAliasBudget = std::size_t{1} << 20;

std::string_view viewOf(const yaml_char_t* text, std::size_t length) {
  return {reinterpret_cast<const char*>(text), length};
}

std::string_view viewOf(const yaml_char_t* text) {
  return text == nullptr ? std::string_view()
                         : std::string_view(reinterpret_cast<const char*>(text));
}

class Event {
 public:
  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() { yaml_event_delete(&event_); }
  yaml_event_t* get() { return &event_; }
  const yaml_event_t& operator*() const { return event_; }

 private:
  yaml_event_t event_{};
};

class YamlToJson {
 public:
  explicit YamlToJson(std::string_view text)
      : text_(text), aliasBudget_(std::max(kMinAliasBudget, 2 * text.size())) {
    // A YAML text turns into JSON of about its own size, with a tape word per few bytes.
    builder_.reserve(text.size() + text.size() / 4, text.size() / 4);
    yaml_parser_initialize(&parser_);
    yaml_parser_set_input_string(&parser_, reinterpret_cast<const unsigned char*>(text.data()),
                                 text.size());
  }
  YamlToJson(const YamlToJson&) = delete;
  YamlToJson& operator=(const YamlToJson&) = delete;
  ~YamlToJson() { yaml_parser_delete(&parser_); }

  YamlReadResult read() {
    std::size_t documents = 0;
    for (;;) {
      Event event;
      if (!yaml_parser_parse(&parser_, event.get())) return failed(parserError());
      const yaml_event_t& e = *event;
      switch (e.type) {
        case YAML_DOCUMENT_START_EVENT:
          if (++documents > 1) {
            return failedAt(e.start_mark, "只能有一个 YAML 文档，这里开始了第二个");
          }
          break;
        case YAML_SCALAR_EVENT:
          if (!readScalar(e)) return failed();
          break;
        case YAML_SEQUENCE_START_EVENT:
        case YAML_MAPPING_START_EVENT:
          if (!readCollectionStart(e)) return failed();
          break;
        case YAML_SEQUENCE_END_EVENT:
        case YAML_MAPPING_END_EVENT:
          // Nothing nests inside a flow collection but flow collections.
          if (flowDepth_ > 0) --flowDepth_;
          apply(NodeOp::kEnd, {}, e.start_mark);
          record(NodeOp::kEnd, {});
          log_.finishAnchors(open_.size());
          break;
        case YAML_ALIAS_EVENT:
          if (!repeatAnchor(viewOf(e.data.alias.anchor), e.start_mark)) return failed();
          break;
        case YAML_STREAM_END_EVENT:
          if (documents == 0) {
            builder_.beginObject();
            builder_.end();
          }
          return YamlReadResult{std::move(builder_).finish(), {}};
        default:
          break;
      }
    }
  }

 private:
  struct Open {
    bool isMapping;
    bool expectsKey;
  };

  bool readScalar(const yaml_event_t& e) {
    const auto& scalar = e.data.scalar;
    const std::string_view value = viewOf(scalar.value, scalar.length);
    const std::string_view tag = viewOf(scalar.tag);
    // A plain scalar with no tag, or the non-specific "?" tag, is resolved; every other is text.
    const bool resolved =
        scalar.style == YAML_PLAIN_SCALAR_STYLE && tag != kStringTag && tag != "!";
    const NodeOp op = resolved ? NodeOp::kPlainScalar : NodeOp::kStringScalar;
    if (scalar.anchor != nullptr) log_.startAnchor(viewOf(scalar.anchor), open_.size());
    if (!apply(op, value, e.start_mark)) return false;
    record(op, value);
    log_.finishAnchors(open_.size());
    return true;
  }

  bool readCollectionStart(const yaml_event_t& e) {
    const bool isMapping = e.type == YAML_MAPPING_START_EVENT;
    const yaml_char_t* anchor =
        isMapping ? e.data.mapping_start.anchor : e.data.sequence_start.anchor;
    const bool isFlow = isMapping ? e.data.mapping_start.style == YAML_FLOW_MAPPING_STYLE
                                  : e.data.sequence_start.style == YAML_FLOW_SEQUENCE_STYLE;
    if (isFlow && ++flowDepth_ > kMaxFlowDepth) {
      return fail(e.start_mark, "流式集合嵌套超过 " + std::to_string(kMaxFlowDepth) + " 层");
    }
    if (anchor != nullptr) log_.startAnchor(viewOf(anchor), open_.size());
    const NodeOp op = isMapping ? NodeOp::kBeginMapping : NodeOp::kBeginSequence;
    if (!apply(op, {}, e.start_mark)) return false;
    record(op, {});
    return true;
  }

  void record(NodeOp op, std::string_view text) {
    if (log_.recording()) log_.record(op, text);
  }

  bool repeatAnchor(std::string_view name, const yaml_mark_t& mark) {
    const NodeSpan* span = log_.find(name);
    if (span == nullptr) return fail(mark, "未定义的别名 \"" + std::string(name) + "\"");
    const NodeSpan nodes = *span;
    for (std::size_t index = nodes.begin; index < nodes.end; ++index) {
      const LoggedNode node = log_.node(index);
      aliasSpent_ += 1 + node.textLength;
      if (aliasSpent_ > aliasBudget_) {
        return fail(mark, "别名展开的内容超过上限（" + std::to_string(aliasBudget_) + "）");
      }
      if (!apply(node.op, log_.text(node), mark)) return false;
      if (log_.recording()) log_.recordRepeated(node);
    }
    return true;
  }

  // Adds one node to the JSON being built, as a key where the open mapping expects one.
  bool apply(NodeOp op, std::string_view text, const yaml_mark_t& mark) {
    const bool isKey = !open_.empty() && open_.back().isMapping && open_.back().expectsKey;
    switch (op) {
      case NodeOp::kBeginSequence:
      case NodeOp::kBeginMapping:
        if (isKey) return fail(mark, "JSON 的键只能是标量，不能是映射或序列");
        if (open_.size() >= maxDepth_) {
          return fail(mark, "嵌套超过 " + std::to_string(maxDepth_) + " 层");
        }
        if (op == NodeOp::kBeginMapping) {
          builder_.beginObject();
        } else {
          builder_.beginArray();
        }
        open_.push_back(Open{op == NodeOp::kBeginMapping, true});
        return true;
      case NodeOp::kEnd:
        builder_.end();
        open_.pop_back();
        break;
      case NodeOp::kPlainScalar:
      case NodeOp::kStringScalar:
        if (isKey) {
          builder_.key(text);
          open_.back().expectsKey = false;
          return true;
        }
        if (!addScalar(op, text, mark)) return false;
        break;
    }
    if (!open_.empty() && open_.back().isMapping) open_.back().expectsKey = true;
    return true;
  }

  bool addScalar(NodeOp op, std::string_view text, const yaml_mark_t& mark) {
    if (op == NodeOp::kStringScalar) {
      builder_.string(text);
      return true;
    }
    const PlainValue value = resolvePlain(text, scratch_);
    switch (value.kind) {
      case PlainKind::kNull:
        builder_.null();
        return true;
      case PlainKind::kTrue:
      case PlainKind::kFalse:
        builder_.boolean(value.kind == PlainKind::kTrue);
        return true;
      case PlainKind::kNumber:
        // resolvePlain gives only RFC 8259 number text, which the builder always takes.
        if (!builder_.number(value.number)) builder_.string(text);
        return true;
      case PlainKind::kString:
        builder_.string(text);
        return true;
      case PlainKind::kNumberTooLong:
        return fail(mark, "整数超过 " + std::to_string(kMaxPrefixedIntegerBits) +
                              " 位二进制，无法精确转换");
    }
    return true;
  }

  bool fail(const yaml_mark_t& mark, const std::string& description) {
    error_ = positionAtLineColumn(text_, mark.line, mark.column) + description;
    return false;
  }

  std::string parserError() const {
    std::string description;
    if (parser_.context != nullptr) description = std::string(parser_.context) + ", ";
    description += parser_.problem != nullptr ? parser_.problem : "out of memory";
    if (parser_.error == YAML_READER_ERROR) {
      return positionAtOffset(text_, parser_.problem_offset) + description;
    }
    return positionAtLineColumn(text_, parser_.problem_mark.line, parser_.problem_mark.column) +
           description;
  }

  YamlReadResult failedAt(const yaml_mark_t& mark, const std::string& description) {
    fail(mark, description);
    return failed();
  }
  YamlReadResult failed(std::string description) {
    error_ = std::move(description);
    return failed();
  }
  YamlReadResult failed() { return YamlReadResult{json::Document(), std::move(error_)}; }

  std::string_view text_;
  yaml_parser_t parser_{};
  json::Builder builder_;
  std::vector<Open> open_;
  NodeLog log_;
  std::string scratch_;
  std::string error_;
  const std::size_t maxDepth_ = json::ParseOptions{}.maxDepth;
  const std::size_t aliasBudget_;
  std::size_t aliasSpent_ = 0;
  std::size_t flowDepth_ = 0;
};

}  // namespace

YamlReadResult readYaml(std::string_view text) { return YamlToJson(text).read(); }

}  // namespace quillbarn::json_yaml
