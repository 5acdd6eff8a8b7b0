#include "tools/converters/json_yaml/yaml_reader.h"

#include <libfyaml.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/owned.h"
#include "tools/converters/json_yaml/block_scalar.h"
#include "tools/converters/json_yaml/flow_depth.h"
#include "tools/converters/json_yaml/merge_keys.h"
#include "tools/converters/json_yaml/node_log.h"
#include "tools/converters/json_yaml/numeric_text.h"
#include "tools/converters/json_yaml/plain_scalar.h"
#include "tools/converters/json_yaml/quoted_scalar.h"
#include "tools/converters/json_yaml/yaml_characters.h"
#include "tools/converters/json_yaml/yaml_messages.h"
#include "tools/converters/json_yaml/yaml_position.h"

namespace quillbarn::json_yaml {
namespace {

constexpr std::string_view kStringTag = "tag:yaml.org,2002:str";

// Flow collections nested deeper than this are refused: no document written by hand comes close,
// and the bound keeps what one line of brackets can cost small.
constexpr std::size_t kMaxFlowDepth = 1000;
constexpr std::string_view kCollectionKey = "JSON 的键只能是标量，不能是映射或序列";

std::string flowTooDeep() { return "流式集合嵌套超过 " + std::to_string(kMaxFlowDepth) + " 层"; }

// Aliases may add at most this much (one unit per node plus one per byte of scalar text), or
// twice the input's size if that is more: a few lines of aliases cannot explode.
constexpr std::size_t kMinAliasBudget = std::size_t{1} << 20;

// The text of a token; a missing token (an empty scalar has none) is the empty text.
std::string_view textOf(fy_token* token) {
  if (token == nullptr) return {};
  std::size_t length = 0;
  const char* text = fy_token_get_text(token, &length);
  return text == nullptr ? std::string_view() : std::string_view(text, length);
}

using Diag = Owned<fy_diag, fy_diag_destroy>;
using Parser = Owned<fy_parser, fy_parser_destroy>;

// Errors are collected, never printed: the first one becomes the user's message.
Diag makeCollectingDiag() {
  fy_diag_cfg config;
  fy_diag_cfg_default(&config);
  config.fp = nullptr;
  config.output_fn = [](fy_diag*, void*, const char*, std::size_t) {};
  config.level = FYET_ERROR;
  Diag diag(fy_diag_create(&config));
  if (diag) fy_diag_set_collect_errors(diag.get(), true);
  return diag;
}

class Event {
 public:
  Event(fy_parser* parser, fy_event* event) : parser_(parser), event_(event) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() {
    if (event_ != nullptr) fy_parser_event_free(parser_, event_);
  }
  explicit operator bool() const { return event_ != nullptr; }
  fy_event* get() const { return event_; }
  fy_event* operator->() const { return event_; }

 private:
  fy_parser* parser_;
  fy_event* event_;
};

class YamlToJson {
 public:
  explicit YamlToJson(std::string_view text)
      : text_(text),
        diag_(makeCollectingDiag()),
        aliasBudget_(std::max(kMinAliasBudget, 2 * text.size())) {
    // A YAML text turns into JSON of about its own size, with a tape word per few bytes.
    builder_.reserve(text.size() + text.size() / 4, text.size() / 4);
    fy_parse_cfg config{};
    // YAML 1.2 unless a %YAML directive says otherwise; JSON texts are read as YAML too.
    config.flags = static_cast<fy_parse_cfg_flags>(FYPCF_QUIET | FYPCF_DEFAULT_VERSION_1_2 |
                                                   FYPCF_JSON_NONE | FYPCF_DISABLE_DEPTH_LIMIT);
    config.diag = diag_.get();
    if (diag_) parser_.reset(fy_parser_create(&config));
    // The parser reads the text in place; it lives as long as the parser.
    if (parser_ && fy_parser_set_string(parser_.get(), text.data(), text.size()) != 0) {
      parser_.reset();
    }
  }

  Expected<json::Document> read() {
    if (!parser_) return failed(positionAtOffset(text_, 0) + "无法启动 YAML 解析器");
    if (const auto fault = findCharacterFault(text_)) {
      return failed(positionAtOffset(text_, fault->offset) + fault->description);
    }
    std::size_t documents = 0;
    bool secondDocument = false;
    for (;;) {
      const Event event(parser_.get(), fy_parser_parse(parser_.get()));
      if (!event) return failed(parserError());
      event_ = event.get();
      if (event->type == FYET_DOCUMENT_START && ++documents > 1) secondDocument = true;
      // A document begun without "---" has no place of its own: it is named where it begins.
      if (secondDocument &&
          (fy_event_start_mark(event_) != nullptr || event->type == FYET_STREAM_END)) {
        fail("只能有一个 YAML 文档，这里开始了第二个");
        return failed();
      }
      switch (event->type) {
        case FYET_SCALAR:
          if (!readScalar(event->scalar)) return failed();
          break;
        case FYET_SEQUENCE_START:
          if (!readCollectionStart(NodeOp::kBeginSequence, event->sequence_start.anchor,
                                   event->sequence_start.sequence_start)) {
            return failed();
          }
          break;
        case FYET_MAPPING_START:
          if (!readCollectionStart(NodeOp::kBeginMapping, event->mapping_start.anchor,
                                   event->mapping_start.mapping_start)) {
            return failed();
          }
          break;
        case FYET_SEQUENCE_END:
        case FYET_MAPPING_END:
          if (open_.back().isFlow) --flowDepth_;
          apply(NodeOp::kEnd, {});
          record(NodeOp::kEnd, {});
          finishAnchors();
          break;
        case FYET_ALIAS:
          if (!repeatAnchor(textOf(event->alias.anchor))) return failed();
          break;
        case FYET_STREAM_END:
          if (documents == 0) {
            builder_.beginObject();
            builder_.end();
          }
          if (hasMerges_) return expandMergeKeys(std::move(builder_).finish());
          return std::move(builder_).finish();
        default:
          break;
      }
    }
  }

 private:
  struct Open {
    bool isMapping;
    bool expectsKey;
    bool isFlow;
    bool holdsMergeSources;  // the sequence after "<<:"
  };

  bool readScalar(const fy_event_scalar_data& scalar) {
    const fy_scalar_style style = fy_token_scalar_style(scalar.value);
    const std::string_view value =
        style == FYSS_PLAIN ? textOf(scalar.value) : ownValue(scalar.value, style);
    const std::string_view tag = textOf(scalar.tag);
    // A plain scalar with no tag, or the non-specific "?" tag, is resolved; every other is text.
    const bool resolved = style == FYSS_PLAIN && tag != kStringTag && tag != "!";
    const NodeOp op = resolved ? NodeOp::kPlainScalar : NodeOp::kStringScalar;
    if (scalar.anchor != nullptr) log_.startAnchor(textOf(scalar.anchor), open_.size());
    if (!apply(op, value)) return false;
    record(op, value);
    finishAnchors();
    return true;
  }

  // The value of a quoted or block scalar, read from its text here rather than taken from the
  // parser, whose values are wrong in places.
  std::string_view ownValue(fy_token* value, fy_scalar_style style) {
    const fy_mark* start = fy_token_start_mark(value);
    const fy_mark* end = fy_token_end_mark(value);
    if (start == nullptr || end == nullptr || end->input_pos < start->input_pos ||
        end->input_pos > text_.size()) {
      return textOf(value);
    }
    const std::string_view raw = text_.substr(start->input_pos, end->input_pos - start->input_pos);
    // Most quoted scalars are one line without escapes: their value is their text.
    const bool quoted = style == FYSS_SINGLE_QUOTED || style == FYSS_DOUBLE_QUOTED;
    if (quoted && raw.find_first_of(style == FYSS_SINGLE_QUOTED ? "'\r\n" : "\\\r\n") ==
                      std::string_view::npos) {
      return raw;
    }
    bool read = false;
    switch (style) {
      case FYSS_SINGLE_QUOTED:
        read = readSingleQuoted(raw, unquoted_);
        break;
      case FYSS_DOUBLE_QUOTED:
        read = readDoubleQuoted(raw, unquoted_);
        break;
      case FYSS_LITERAL:
      case FYSS_FOLDED:
        read = readBlockScalar(text_, start->input_pos, end->input_pos, unquoted_);
        break;
      default:
        break;
    }
    return read ? std::string_view(unquoted_) : textOf(value);
  }

  bool readCollectionStart(NodeOp op, fy_token* anchor, fy_token* start) {
    // Whatever nests inside a flow collection is flow too, a single-pair mapping ("[a: b]")
    // included, which starts without a bracket of its own.
    const fy_token_type startType = start == nullptr ? FYTT_NONE : fy_token_get_type(start);
    const bool isFlow = startType == FYTT_FLOW_SEQUENCE_START ||
                        startType == FYTT_FLOW_MAPPING_START ||
                        (!open_.empty() && open_.back().isFlow);
    if (isFlow && ++flowDepth_ > kMaxFlowDepth) {
      return fail(flowTooDeep());
    }
    if (anchor != nullptr) log_.startAnchor(textOf(anchor), open_.size());
    if (!apply(op, {}, isFlow)) return false;
    record(op, {});
    return true;
  }

  void record(NodeOp op, std::string_view text) {
    if (log_.recording()) log_.record(op, text);
  }

  void finishAnchors() {
    if (log_.recording()) log_.finishAnchors(open_.size());
  }

  bool repeatAnchor(std::string_view name) {
    const NodeSpan* span = log_.find(name);
    if (span == nullptr) return fail("未定义的别名 \"" + std::string(name) + "\"");
    const NodeSpan nodes = *span;
    for (std::size_t index = nodes.begin; index < nodes.end; ++index) {
      const LoggedNode node = log_.node(index);
      aliasSpent_ += 1 + node.textLength;
      if (aliasSpent_ > aliasBudget_) {
        return fail("别名展开的内容超过上限（" + std::to_string(aliasBudget_) + "）");
      }
      if (!apply(node.op, log_.text(node))) return false;
      if (log_.recording()) log_.recordRepeated(node);
    }
    return true;
  }

  // Adds one node to the JSON being built, as a key where the open mapping expects one. A plain
  // "<<" key is a merge, as YAML 1.1 and the common readers have it: its value is filed under
  // kMergeKey, and expanded once the document is read.
  bool apply(NodeOp op, std::string_view text, bool isFlow = false) {
    const bool isKey = !open_.empty() && open_.back().isMapping && open_.back().expectsKey;
    const bool mergeValue = mergeValueNext_;
    if (!isKey && op != NodeOp::kEnd) {
      mergeValueNext_ = false;
      const bool isSource = !open_.empty() && open_.back().holdsMergeSources;
      if ((mergeValue || isSource) && op != NodeOp::kBeginMapping &&
          !(mergeValue && op == NodeOp::kBeginSequence)) {
        return fail("合并键 << 的值只能是映射，或由映射组成的序列");
      }
    }
    switch (op) {
      case NodeOp::kBeginSequence:
      case NodeOp::kBeginMapping:
        if (isKey) return fail(std::string(kCollectionKey));
        if (open_.size() >= maxDepth_) {
          return fail("嵌套超过 " + std::to_string(maxDepth_) + " 层");
        }
        if (op == NodeOp::kBeginMapping) {
          builder_.beginObject();
        } else {
          builder_.beginArray();
        }
        open_.push_back(Open{op == NodeOp::kBeginMapping, true, isFlow,
                             mergeValue && op == NodeOp::kBeginSequence});
        return true;
      case NodeOp::kEnd:
        builder_.end();
        open_.pop_back();
        break;
      case NodeOp::kPlainScalar:
      case NodeOp::kStringScalar:
        if (isKey) {
          const bool isMerge = op == NodeOp::kPlainScalar && text == "<<";
          builder_.key(isMerge ? kMergeKey : text);
          mergeValueNext_ = isMerge;
          hasMerges_ = hasMerges_ || isMerge;
          open_.back().expectsKey = false;
          return true;
        }
        if (!addScalar(op, text)) return false;
        break;
    }
    if (!open_.empty() && open_.back().isMapping) open_.back().expectsKey = true;
    return true;
  }

  bool addScalar(NodeOp op, std::string_view text) {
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
        return fail("整数超过 " + std::to_string(kMaxPrefixedIntegerBits) +
                    " 位二进制，无法精确转换");
    }
    return true;
  }

  // Fails at the start of the event being read. Marks are looked up only here: most texts
  // never need one. Only the end of the stream and empty scalars have none.
  bool fail(const std::string& description) {
    const fy_mark* mark = fy_event_start_mark(event_);
    std::size_t at = mark != nullptr ? mark->input_pos : text_.size();
    // An alias is placed after its "*"; the user looks for the "*".
    if (event_->type == FYET_ALIAS && at > 0 && text_[at - 1] == '*') --at;
    error_ = positionAtOffset(text_, at) + description;
    return false;
  }

  // The parser's first error, at the line and column (both counted from 1) it names.
  std::string parserError() const {
    void* iterator = nullptr;
    while (const fy_diag_error* error = fy_diag_errors_iterate(diag_.get(), &iterator)) {
      if (error->type != FYET_ERROR || error->msg == nullptr) continue;
      const auto line = static_cast<std::size_t>(std::max(error->line, 1) - 1);
      const auto column = static_cast<std::size_t>(std::max(error->column, 1) - 1);
      return positionAtLineColumn(text_, line, column) + describeParserError(error->msg);
    }
    return positionAtOffset(text_, text_.size()) + "YAML 解析器意外停止";
  }

  Unexpected failed(std::string description) {
    error_ = std::move(description);
    return failed();
  }
  // Fails with the message that the step which stopped the reading left.
  Unexpected failed() { return failure(std::move(error_)); }

  std::string_view text_;
  Diag diag_;
  Parser parser_;
  json::Builder builder_;
  std::vector<Open> open_;
  NodeLog log_;
  std::string scratch_;
  std::string unquoted_;
  std::string error_;
  fy_event* event_ = nullptr;  // the event being read
  const std::size_t maxDepth_ = json::ParseOptions{}.maxDepth;
  const std::size_t aliasBudget_;
  std::size_t aliasSpent_ = 0;
  std::size_t flowDepth_ = 0;
  bool mergeValueNext_ = false;  // the node that comes next is the value of a merge key
  bool hasMerges_ = false;
};

}  // namespace

Expected<json::Document> readYaml(std::string_view text) {
  // The parser reads a flow collection's tokens ahead, at about 350 bytes each, before it hands
  // over the events inside: a line of brackets would cost hundreds of times its size before the
  // depth is refused. So the text up to a bracket that looks too deep is read first; when that
  // is refused for its depth, or for a collection as a key ("{{{{"), which a bracket's place
  // decides before anything after it, so is the whole, at the same place.
  if (const std::size_t end = deepFlowEnd(text, kMaxFlowDepth);
      end != std::string_view::npos && !findCharacterFault(text)) {
    Expected<json::Document> start = YamlToJson(text.substr(0, end)).read();
    if (!start && (start.error().message.ends_with(flowTooDeep()) ||
                   start.error().message.ends_with(kCollectionKey))) {
      return start;
    }
  }
  return YamlToJson(text).read();
}

}  // namespace quillbarn::json_yaml
