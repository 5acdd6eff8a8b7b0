#include "tools/converters/json_yaml/yaml_writer.h"

#include <string>
#include <string_view>
#include <vector>

#include "tools/converters/json_yaml/yaml_quoting.h"

namespace quillbarn::json_yaml {
namespace {

// A written key longer than this is written as an explicit "? key" entry: YAML readers accept
// an implicit key of at most 1024 characters.
constexpr std::size_t kMaxImplicitKeyBytes = 1000;

class YamlWriter {
 public:
  YamlWriter(std::string& out, std::size_t maxOutputBytes)
      : buffer_(out), maxOutputBytes_(maxOutputBytes) {}

  YamlWriteStatus write(json::Value root) {
    if (root.isContainer() && !root.empty()) {
      open(root, 0, false);
      run();
    } else {
      appendLeaf(root);
      buffer_ += '\n';
    }
    return status_;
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
    while (!stack_.empty() && status_ == YamlWriteStatus::kOk) {
      Frame& frame = stack_.back();
      const bool done =
          frame.isObject ? frame.member == frame.membersEnd : frame.element == frame.elementsEnd;
      if (done) {
        stack_.pop_back();
        // The empty line that follows a mapping or sequence written as a sequence item.
        if (!stack_.empty() && !stack_.back().isObject) buffer_ += '\n';
        continue;
      }
      if (frame.firstLineIndented) buffer_.append(2 * frame.indent, ' ');
      frame.firstLineIndented = true;
      const std::size_t indent = frame.indent;
      if (frame.isObject) {
        const json::Member member = *frame.member;
        ++frame.member;
        writeMember(member, indent);
      } else {
        const json::Value element = *frame.element;
        ++frame.element;
        buffer_ += "- ";
        writeValueAfterIndicator(element, indent, true);
      }
      if (buffer_.size() > maxOutputBytes_) status_ = YamlWriteStatus::kTooLarge;
    }
  }

  void writeMember(const json::Member& member, std::size_t indent) {
    const std::size_t keyStart = buffer_.size();
    if (!appendString(member.key, ScalarRole::kKey)) return;
    if (buffer_.size() - keyStart > kMaxImplicitKeyBytes) {
      buffer_.insert(keyStart, "? ");
      buffer_ += '\n';
      buffer_.append(2 * indent, ' ');
    }
    buffer_ += ':';
    if (member.value.isContainer() && !member.value.empty()) {
      buffer_ += '\n';
      open(member.value, indent + 1, false);
      return;
    }
    buffer_ += ' ';
    writeValueAfterIndicator(member.value, indent, false);
  }

  // Writes what follows "- " or ": ": a leaf on the same line, or a nested container.
  void writeValueAfterIndicator(json::Value value, std::size_t indent, bool isItem) {
    if (isItem && value.isContainer() && !value.empty()) {
      open(value, indent + 1, true);
      return;
    }
    appendLeaf(value);
    buffer_ += '\n';
  }

  void appendLeaf(json::Value value) {
    switch (value.kind()) {
      case json::Kind::kNull:
        buffer_ += "null";
        return;
      case json::Kind::kFalse:
        buffer_ += "false";
        return;
      case json::Kind::kTrue:
        buffer_ += "true";
        return;
      case json::Kind::kNumber:
        buffer_ += value.numberText();
        return;
      case json::Kind::kString:
        appendString(value, ScalarRole::kValue);
        return;
      case json::Kind::kArray:
        buffer_ += "[]";
        return;
      case json::Kind::kObject:
        buffer_ += "{}";
        return;
    }
  }

  bool appendString(json::Value string, ScalarRole role) {
    if (appendYamlString(buffer_, string.string(scratch_), role)) return true;
    status_ = YamlWriteStatus::kLoneSurrogate;
    return false;
  }

  std::string& buffer_;
  const std::size_t maxOutputBytes_;
  std::string scratch_;
  std::vector<Frame> stack_;
  YamlWriteStatus status_ = YamlWriteStatus::kOk;
};

}  // namespace

YamlWriteStatus writeYaml(json::Value value, std::string& out, std::size_t maxOutputBytes) {
  return YamlWriter(out, maxOutputBytes).write(value);
}

}  // namespace quillbarn::json_yaml
