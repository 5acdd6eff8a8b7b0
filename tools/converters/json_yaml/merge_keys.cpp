/*
 * Rebuilds a parsed document with its merge members replaced by the members they bring in.
 * expandMergeKeys walks the tree with its own stack of frames and feeds a builder as it goes. When
 * it opens an object, effectiveMembers first works out the full member list, recursing only
 * through merge sources. Values inside those members are expanded later, when the walk reaches
 * them, so ordinary nesting uses no call stack.
 */
#include "tools/converters/json_yaml/merge_keys.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace quillbarn::json_yaml {
namespace {

// Sources that merge sources of their own ("<<: *b" inside b) deeper than this are refused: the
// chain is followed by recursion.
constexpr int kMaxMergeDepth = 100;

bool isMergeKey(const json::Member& member, std::string& scratch) {
  return member.key.string(scratch) == kMergeKey;
}

// An object's members with its merge expanded, in order.
bool effectiveMembers(json::Value object, int depth, std::vector<json::Member>& out) {
  // The object being opened counts as depth 0, so a chain of 100 merges passes and the next one
  // fails.
  if (depth > kMaxMergeDepth) return false;
  std::string scratch;
  std::unordered_set<std::string> present;
  const json::Member* merge = nullptr;
  std::vector<json::Member> own;
  // The list is complete before the next loop takes a pointer into it; adding to it later could
  // leave that pointer dangling.
  for (const json::Member member : object.members()) own.push_back(member);
  for (const json::Member& member : own) {
    if (isMergeKey(member, scratch)) {
      merge = &member;
    } else {
      // Own keys are gathered before anything is inherited, so a key written after the merge still
      // overrides it.
      present.emplace(member.key.string(scratch));
    }
  }
  for (const json::Member& member : own) {
    if (&member != merge) {
      out.push_back(member);
      continue;
    }
    std::vector<json::Value> sources;
    if (member.value.kind() == json::Kind::kObject) {
      sources.push_back(member.value);
    } else {
      for (const json::Value source : member.value.elements()) sources.push_back(source);
    }
    for (const json::Value source : sources) {
      std::vector<json::Member> inherited;
      if (!effectiveMembers(source, depth + 1, inherited)) return false;
      for (const json::Member& candidate : inherited) {
        // The insertion succeeds only for a key not seen yet. With own a:1 and sources {a:2, b:3}
        // and {b:4, c:5}, the result is a:1, b:3, c:5.
        if (present.emplace(candidate.key.string(scratch)).second) out.push_back(candidate);
      }
    }
  }
  return true;
}

void addScalar(json::Value value, json::Builder& builder, std::string& scratch) {
  switch (value.kind()) {
    case json::Kind::kNull:
      builder.null();
      return;
    case json::Kind::kFalse:
    case json::Kind::kTrue:
      builder.boolean(value.kind() == json::Kind::kTrue);
      return;
    case json::Kind::kNumber:
      (void)builder.number(value.numberText());  // the text came from a document: valid
      return;
    default:
      builder.string(value.string(scratch));
      return;
  }
}

// A container being copied: its elements, or its members with merges expanded.
struct Frame {
  bool isObject = false;
  std::vector<json::Member> members;
  std::vector<json::Value> elements;
  std::size_t next = 0;
};

}  // namespace

Expected<json::Document> expandMergeKeys(const json::Document& document) {
  json::Builder builder;
  std::string scratch;
  std::vector<Frame> open;
  // Opens a container, or adds a scalar; false if a merge chain is too deep.
  const auto add = [&](json::Value value) {
    if (!value.isContainer()) {
      addScalar(value, builder, scratch);
      return true;
    }
    Frame frame;
    frame.isObject = value.kind() == json::Kind::kObject;
    if (frame.isObject) {
      builder.beginObject();
      if (!effectiveMembers(value, 0, frame.members)) return false;
    } else {
      builder.beginArray();
      for (const json::Value element : value.elements()) frame.elements.push_back(element);
    }
    open.push_back(std::move(frame));
    return true;
  };
  bool within = add(document.root());
  // A scalar root opens no frame, so the loop is skipped.
  while (within && !open.empty()) {
    Frame& frame = open.back();
    const std::size_t size = frame.isObject ? frame.members.size() : frame.elements.size();
    if (frame.next == size) {
      builder.end();
      open.pop_back();
      continue;
    }
    // Advance before calling add: it may push onto the stack and move the frames, which makes this
    // reference invalid.
    const std::size_t at = frame.next++;
    if (frame.isObject) {
      const json::Member member = frame.members[at];
      builder.key(member.key.string(scratch));
      within = add(member.value);
    } else {
      within = add(frame.elements[at]);
    }
  }
  if (!within) {
    return failure("合并键嵌套超过 " + std::to_string(kMaxMergeDepth) + " 层");
  }
  return std::move(builder).finish();
}

}  // namespace quillbarn::json_yaml
