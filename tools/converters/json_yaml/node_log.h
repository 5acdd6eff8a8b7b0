#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quillbarn::json_yaml {

enum class NodeOp : std::uint8_t {
  kBeginSequence,
  kBeginMapping,
  kEnd,
  kPlainScalar,   // resolved by the plain-scalar rules when used
  kStringScalar,  // quoted, block or tagged as a string
};

struct LoggedNode {
  NodeOp op;
  std::size_t textOffset;
  std::size_t textLength;
};

struct NodeSpan {
  std::size_t begin;
  std::size_t end;
};

// Keeps the nodes of anchored YAML nodes so that aliases can repeat them. Nodes are recorded
// only while an anchored node is open, and the text of a repeated node is shared, not copied.
class NodeLog {
 public:
  bool recording() const { return !open_.empty(); }

  // Starts recording the node about to be read, at nesting depth `depth`.
  void startAnchor(std::string_view name, std::size_t depth);
  // Ends the anchors whose node, at nesting depth `depth`, has just been read completely.
  void finishAnchors(std::size_t depth);

  void record(NodeOp op, std::string_view text);
  void recordRepeated(const LoggedNode& node) { nodes_.push_back(node); }

  // The nodes of the latest anchor of that name; nullptr if there is none (yet).
  const NodeSpan* find(std::string_view name) const;
  LoggedNode node(std::size_t index) const { return nodes_[index]; }
  std::string_view text(const LoggedNode& node) const {
    return std::string_view(text_).substr(node.textOffset, node.textLength);
  }

 private:
  struct OpenAnchor {
    std::string name;
    std::size_t begin;
    std::size_t depth;
  };
  std::vector<LoggedNode> nodes_;
  std::string text_;
  std::vector<OpenAnchor> open_;
  std::unordered_map<std::string, NodeSpan> anchors_;
};

}  // namespace quillbarn::json_yaml
