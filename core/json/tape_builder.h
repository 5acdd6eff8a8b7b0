#pragma once

#include <cstddef>
#include <cstdint>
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
  bool isArrayIndex;
  bool hasEscape;  // raw text may differ from the value: compare decoded values
};

// Array index value of a key's text (canonical decimal 0..4294967294), or false.
bool parseArrayIndex(std::string_view key, std::uint32_t& index);

// Lays values onto a tape in document order (the reader and the Builder share it) and puts the
// members of each object in key order when the object closes.
class TapeBuilder {
 public:
  explicit TapeBuilder(std::vector<std::uint32_t>& tape) : tape_(tape) {}

  void scalar(std::uint32_t sourceOffset) { tape_.push_back(sourceOffset); }
  void open(std::uint32_t sourceOffset, bool isObject);
  void key(const KeyRecord& key);
  std::uint32_t nextIndex() const { return static_cast<std::uint32_t>(tape_.size()); }
  // Closes the innermost container; `source` is the text the tape points into.
  void close(std::string_view source);
  std::size_t depth() const { return open_.size(); }
  bool insideObject() const { return !open_.empty() && open_.back().isObject; }

 private:
  struct OpenContainer {
    std::size_t start;
    std::size_t firstKey;
    bool isObject;
  };

  void arrangeMembers(const OpenContainer& object, std::string_view source);
  // Sets firstSeen_[j] to the position of the first key equal to key j.
  bool findRepeatedKeys(std::size_t firstKey, std::size_t count, std::string_view source);

  std::vector<std::uint32_t>& tape_;
  std::vector<OpenContainer> open_;
  std::vector<KeyRecord> keys_;
  // Scratch space reused from object to object.
  std::vector<std::string_view> keyTexts_;
  std::vector<std::uint8_t> smallHashes_;
  std::string decodedKeys_;
  std::vector<std::uint32_t> firstSeen_;
  std::vector<std::uint32_t> hashSlots_;
  std::vector<std::uint32_t> memberOrder_;
  std::vector<std::uint32_t> chosenValue_;
  std::vector<std::uint32_t> content_;
};

}  // namespace quillbarn::json
