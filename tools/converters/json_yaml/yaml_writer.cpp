#include "tools/converters/json_yaml/yaml_writer.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/converters/json_yaml/yaml_quoting.h"

namespace quillbarn::json_yaml {
namespace {

// A written key longer than this is written as an explicit "? key" entry: YAML readers accept
// an implicit key of at most 1024 characters.
constexpr std::size_t kMaxImplicitKeyBytes = 1000;
constexpr std::size_t kChunkBytes = std::size_t{1} << 16;

class YamlWriter {
 public:
  explicit YamlWriter(TextSink& sink) : sink_(sink) { out_.reserve(2 * kChunkBytes); }

  void write(json::Value root) {
    if (root.isContainer() && !root.empty()) {
      open(root, 0, false);
      run();
    } else {
      appendLeaf(root);
      out_ += '\n';
    }
    sink_.write(out_);
  }

 private:
  // One open container: where its walk stands, and how its lines are indented.
  struct Frame {
    json::Range<json::Value>::Iterator element;
    json::Range<json::Value>::Iterator elementsEnd;
    json::Range<json::Member>::Iterator member;
    json::Range<json::Member>::Iterator membersEnd;
    bool isObject;
    bool firstLineIndented;  // false when the first line continues an item's "- "
    std::size_t indent;
  };

  void open(json::Value container, std::size_t indent, bool continuesItem) {
    const json::Range<json::Value> elements = container.elements();
    const json::Range<json::Member> members = container.members();
    stack_.push_back(Frame{elements.begin(), elements.end(), members.begin(), members.end(),
                           container.kind() == json::Kind::kObject, !continuesItem, indent});
  }

  void run() {
    while (!stack_.empty()) {
      Frame& frame = stack_.back();
      const bool done =
          frame.isObject ? frame.member == frame.membersEnd : frame.element == frame.elementsEnd;
      if (done) {
        stack_.pop_back();
        // The empty line that follows a mapping or sequence written as a sequence item.
        if (!stack_.empty() && !stack_.back().isObject) out_ += '\n';
        continue;
      }
      if (frame.firstLineIndented) out_.append(2 * frame.indent, ' ');
      frame.firstLineIndented = true;
      const std::size_t indent = frame.indent;
      if (frame.isObject) {
        const json::Member member = *frame.member;
        ++frame.member;
        writeMember(member, indent);
      } else {
        const json::Value element = *frame.element;
        ++frame.element;
        out_ += "- ";
        writeItem(element, indent);
      }
      if (out_.size() >= kChunkBytes) {
        sink_.write(out_);
        out_.clear();
      }
    }
  }

  void writeMember(const json::Member& member, std::size_t indent) {
    const std::size_t keyStart = out_.size();
    appendString(member.key);
    if (out_.size() - keyStart > kMaxImplicitKeyBytes) {
      out_.insert(keyStart, "? ");
      out_ += '\n';
      out_.append(2 * indent, ' ');
    }
    out_ += ':';
    if (member.value.isContainer() && !member.value.empty()) {
      out_ += '\n';
      open(member.value, indent + 1, false);
      return;
    }
    out_ += ' ';
    appendLeaf(member.value);
    out_ += '\n';
  }

  // Writes what follows an item's "- ": a leaf, or a container begun on the same line.
  void writeItem(json::Value value, std::size_t indent) {
    if (value.isContainer() && !value.empty()) {
      open(value, indent + 1, true);
      return;
    }
    appendLeaf(value);
    out_ += '\n';
  }

  void appendLeaf(json::Value value) {
    switch (value.kind()) {
      case json::Kind::kNull:
        out_ += "null";
        return;
      case json::Kind::kFalse:
        out_ += "false";
        return;
      case json::Kind::kTrue:
        out_ += "true";
        return;
      case json::Kind::kNumber:
        out_ += value.numberText();
        return;
      case json::Kind::kString:
        appendString(value);
        return;
      case json::Kind::kArray:
        out_ += "[]";
        return;
      case json::Kind::kObject:
        out_ += "{}";
        return;
    }
  }

  void appendString(json::Value string) { appendYamlString(out_, string.string(scratch_)); }

  TextSink& sink_;
  std::string out_;
  std::string scratch_;
  std::vector<Frame> stack_;
};

}  // namespace

YamlObstacle findYamlObstacle(json::Value value, std::uint64_t maxIndentationBytes) {
  // YAML indents a line no deeper than pretty JSON does, except for the ":" line of an explicit
  // key; twice the JSON's white space bounds both.
  if (json::prettyWhitespaceBytes(value) > maxIndentationBytes / 2) {
    return {YamlObstacleKind::kTooLarge, 0};
  }
  // Every value follows the one before it on the tape, a container's content right after its
  // two header words; keys are strings there too.
  const std::uint32_t end = value.tapeIndex() + value.width();
  std::string scratch;
  for (std::uint32_t at = value.tapeIndex(); at < end;) {
    const json::Value item(value.tape(), value.source(), at);
    if (item.isContainer()) {
      at += 2;
      continue;
    }
    ++at;
    if (item.kind() != json::Kind::kString) continue;
    // Only an escape or a raw 0xED byte can make a surrogate; most strings have neither.
    const std::string_view raw = item.rawString();
    if (raw.find('\\') == std::string_view::npos && raw.find('\xED') == std::string_view::npos) {
      continue;
    }
    if (!isYamlWritable(item.string(scratch))) {
      return {YamlObstacleKind::kLoneSurrogate, item.sourceOffset()};
    }
  }
  return {YamlObstacleKind::kWritable, 0};
}

void writeYaml(json::Value value, TextSink& out) { YamlWriter(out).write(value); }

}  // namespace quillbarn::json_yaml
