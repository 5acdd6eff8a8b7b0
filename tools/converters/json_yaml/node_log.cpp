/*
 * Logs nodes in one flat list and their text in one shared string, so an anchor is just an index
 * range [begin, end) of that list. startAnchor opens a range, and finishAnchors closes it and
 * makes it findable by name.
 */
#include "tools/converters/json_yaml/node_log.h"

namespace quillbarn::json_yaml {

void NodeLog::startAnchor(std::string_view name, std::size_t depth) {
  open_.push_back(OpenAnchor{std::string(name), nodes_.size(), depth});
}

void NodeLog::finishAnchors(std::size_t depth) {
  // Only the top of the stack is tested, so an inner anchor must be finished before the outer ones
  // can close.
  while (!open_.empty() && open_.back().depth == depth) {
    anchors_[std::move(open_.back().name)] = NodeSpan{open_.back().begin, nodes_.size()};
    open_.pop_back();
  }
}

void NodeLog::record(NodeOp op, std::string_view text) {
  nodes_.push_back(LoggedNode{op, text_.size(), text.size()});
  text_ += text;
}

// The pointer survives growth of the map, but finishing another anchor of the same name changes
// the span it points to.
const NodeSpan* NodeLog::find(std::string_view name) const {
  const auto found = anchors_.find(std::string(name));
  return found == anchors_.end() ? nullptr : &found->second;
}

}  // namespace quillbarn::json_yaml
