#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace quillbarn::json {

// One key of an object that is still open.
struct KeyRecord {
  std::uint32_t tapeIndex;   // the key's word on the tape
  std::uint32_t rawBegin;    // its opening quote in the source
  std::uint32_t rawEnd;      // just past its closing quote
  std::uint32_t arrayIndex;  // its numeric value when it is an array index
  std::uint32_t hash;        // keyHash of its value; for a key with an escape, filled in by
                             // findRepeatedKeys once it has decoded the key
  bool isArrayIndex;
  bool hasEscape;  // raw text may differ from the value: compare decoded values
};

// Array index value of a key's text (canonical decimal 0..4294967294), or false.
bool parseArrayIndex(std::string_view key, std::uint32_t& index);

// A hash of a key's value that reads at most its first and last eight bytes: keys are mostly
// short, and keys that differ only in the middle are told apart by comparing their text.
inline std::uint32_t keyHash(const char* text, std::size_t size) {
  std::uint64_t head = 0;
  std::uint64_t tail = 0;
  if (size >= 8) {
    std::memcpy(&head, text, 8);
    std::memcpy(&tail, text + size - 8, 8);
  } else if (size >= 4) {
    std::uint32_t first;
    std::uint32_t last;
    std::memcpy(&first, text, 4);
    std::memcpy(&last, text + size - 4, 4);
    head = first;
    tail = last;
  } else if (size > 0) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    head = byte(0) | (std::uint64_t{byte(size / 2)} << 8) | (std::uint64_t{byte(size - 1)} << 16);
  }
  std::uint64_t hash = (head * 0x9E3779B97F4A7C15u) ^ ((tail + size) * 0xC2B2AE3D27D4EB4Fu);
  hash ^= hash >> 29;
  return static_cast<std::uint32_t>(hash >> 32);
}

// Lays values onto a tape in document order (the reader and the Builder share it) and puts the
// members of each object in key order when the object closes.
class TapeBuilder {
 public:
  explicit TapeBuilder(std::vector<std::uint32_t>& tape) : tape_(tape) {}

  void scalar(std::uint32_t sourceOffset) { tape_.push_back(sourceOffset); }
  void open(std::uint32_t sourceOffset, bool isObject) {
    open_.push_back({tape_.size(), keys_.size(), {}, isObject, false, false});
    maxDepth_ = std::max(maxDepth_, open_.size());
    tape_.push_back(sourceOffset);
    tape_.push_back(0);
  }
  // Adds a key: the string literal at [rawBegin, rawEnd) of the source, whose value hashes to
  // `hash` (keyHash) unless it has an escape.
  void key(std::uint32_t rawBegin, std::uint32_t rawEnd, std::uint32_t hash, bool hasEscape,
           bool isArrayIndex, std::uint32_t arrayIndex) {
    // Filled in place: a record built aside and copied in costs a stalled load per key.
    KeyRecord& key = keys_.emplace_back();
    key.tapeIndex = nextIndex();
    key.rawBegin = rawBegin;
    key.rawEnd = rawEnd;
    key.arrayIndex = arrayIndex;
    key.hash = hash;
    key.isArrayIndex = isArrayIndex;
    key.hasEscape = hasEscape;
    // Objects whose keys are all plain names in an order of their own, with no byte of their
    // hashes in common, are left as they are when they close.
    OpenContainer& object = open_.back();
    object.mayReorder |= isArrayIndex || hasEscape;
    std::uint64_t& bits = object.hashBytesSeen[(hash >> 6) & 3];
    const std::uint64_t bit = std::uint64_t{1} << (hash & 63);
    object.hashesMeet |= (bits & bit) != 0;
    bits |= bit;
    tape_.push_back(rawBegin);
  }
  std::uint32_t nextIndex() const { return static_cast<std::uint32_t>(tape_.size()); }
  // Closes the innermost container; `source` is the text the tape points into.
  void close(std::string_view source) {
    const OpenContainer container = open_.back();
    open_.pop_back();
    tape_[container.start + 1] = static_cast<std::uint32_t>(tape_.size() - container.start - 2);
    if (container.isObject) {
      if (container.mayReorder || container.hashesMeet) arrangeMembers(container, source);
      keys_.resize(container.firstKey);
    }
  }
  std::size_t depth() const { return open_.size(); }
  // The deepest nesting of containers so far.
  std::size_t maxDepth() const { return maxDepth_; }
  bool insideObject() const { return !open_.empty() && open_.back().isObject; }

 private:
  struct OpenContainer {
    std::size_t start;
    std::size_t firstKey;
    std::array<std::uint64_t, 4> hashBytesSeen;  // a set of one byte of each key's hash
    bool isObject;
    bool mayReorder;  // a key is an array index or has an escape
    bool hashesMeet;  // two keys' hashes share that byte: they may be equal
  };

  void arrangeMembers(const OpenContainer& object, std::string_view source);
  // Whether any key is repeated; sets firstSeen_[j] to the position of the first key equal to
  // key j (j itself for the first of its kind).
  bool findRepeatedKeys(std::size_t firstKey, std::size_t count, std::string_view source);
  // The same for keys without escapes, told apart by their hashes first.
  bool findRepeatedPlainKeys(std::size_t firstKey, std::size_t count, std::string_view source);
  // Puts the members in key order (array indices first when `anyArrayIndex`) and keeps one
  // member for each repeated key.
  void reorderMembers(const OpenContainer& object, bool anyArrayIndex);

  std::vector<std::uint32_t>& tape_;
  std::vector<OpenContainer> open_;
  std::vector<KeyRecord> keys_;
  std::size_t maxDepth_ = 0;
  // Scratch space reused from object to object.
  std::vector<std::string_view> keyTexts_;
  std::string decodedKeys_;
  std::vector<std::uint32_t> firstSeen_;
  std::vector<std::uint32_t> hashSlots_;
  std::vector<std::uint32_t> memberOrder_;
  std::vector<std::uint32_t> chosenValue_;
  std::vector<std::uint32_t> content_;
};

}  // namespace quillbarn::json
