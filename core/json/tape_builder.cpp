#include "core/json/tape_builder.h"

#include <algorithm>
#include <functional>
#include <numeric>

#include "core/json/string_codec.h"

namespace quillbarn::json {
bool parseArrayIndex(std::string_view key, std::uint32_t& index) {
  if (key.empty() || key.size() > 10 || (key[0] == '0' && key.size() > 1)) return false;
  std::uint64_t value = 0;
  for (const char c : key) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (value > 4294967294u) return false;
  index = static_cast<std::uint32_t>(value);
  return true;
}

namespace {

// Objects up to this many keys find repeated keys through a small bit set; larger ones use a
// hash table.
constexpr std::size_t kSmallObjectKeys = 32;

// Whether any key equals one before it, given each key's hash and a way to read its text. Sets
// firstSeen[j] to the position of the first key equal to key j, j itself when there is none.
template <typename KeyText>
bool markRepeats(const KeyRecord* keys, std::size_t count, KeyText keyText,
                 std::vector<std::uint32_t>& firstSeen, std::vector<std::uint32_t>& hashSlots) {
  // Filled up front: objects come here only with array indices to sort, escaped keys or hashes
  // that meet, each of which costs more than this one write.
  firstSeen.resize(count);
  std::iota(firstSeen.begin(), firstSeen.end(), 0u);
  bool repeated = false;
  if (count <= kSmallObjectKeys) {
    // A 256-bit set of one byte of each hash: only a key whose byte was seen before is compared
    // with the keys before it, so most objects cost one pass.
    std::uint64_t seen[4] = {};
    for (std::size_t j = 0; j < count; ++j) {
      const std::uint32_t hash = keys[j].hash;
      std::uint64_t& bits = seen[(hash >> 6) & 3];
      const std::uint64_t bit = std::uint64_t{1} << (hash & 63);
      if ((bits & bit) == 0) {
        bits |= bit;
        continue;
      }
      for (std::size_t i = 0; i < j; ++i) {
        if (keys[i].hash == hash && keyText(i) == keyText(j)) {
          firstSeen[j] = firstSeen[i];
          repeated = true;
          break;
        }
      }
    }
    return repeated;
  }

  // Large objects hash each key's whole text: keys alike at both ends (long names numbered in
  // the middle) would otherwise all probe the same slots.
  std::size_t slotCount = 16;
  while (slotCount < count * 2) slotCount *= 2;
  constexpr std::uint32_t kEmpty = UINT32_MAX;
  hashSlots.assign(slotCount, kEmpty);
  const std::hash<std::string_view> wholeTextHash;
  for (std::size_t j = 0; j < count; ++j) {
    std::size_t slot = wholeTextHash(keyText(j)) & (slotCount - 1);
    while (hashSlots[slot] != kEmpty) {
      const std::uint32_t other = hashSlots[slot];
      if (keyText(other) == keyText(j)) {
        firstSeen[j] = other;
        repeated = true;
        break;
      }
      slot = (slot + 1) & (slotCount - 1);
    }
    if (firstSeen[j] == j) hashSlots[slot] = static_cast<std::uint32_t>(j);
  }
  return repeated;
}

}  // namespace

bool TapeBuilder::findRepeatedPlainKeys(std::size_t firstKey, std::size_t count,
                                        std::string_view source) {
  const KeyRecord* keys = keys_.data() + firstKey;
  const auto keyText = [&](std::size_t j) {
    return source.substr(keys[j].rawBegin + 1, keys[j].rawEnd - keys[j].rawBegin - 2);
  };
  return markRepeats(keys, count, keyText, firstSeen_, hashSlots_);
}

bool TapeBuilder::findRepeatedKeys(std::size_t firstKey, std::size_t count,
                                   std::string_view source) {
  KeyRecord* keys = keys_.data() + firstKey;
  // Decode every escaped key first: views into decodedKeys_ are taken once it stops growing.
  decodedKeys_.clear();
  std::vector<std::size_t> ends;
  for (std::size_t j = 0; j < count; ++j) {
    if (keys[j].hasEscape) decodeStringLiteral(source.data() + keys[j].rawBegin, decodedKeys_);
    ends.push_back(decodedKeys_.size());
  }
  keyTexts_.clear();
  std::size_t begin = 0;
  for (std::size_t j = 0; j < count; ++j) {
    const KeyRecord& key = keys[j];
    keyTexts_.push_back(key.hasEscape
                            ? std::string_view(decodedKeys_).substr(begin, ends[j] - begin)
                            : source.substr(key.rawBegin + 1, key.rawEnd - key.rawBegin - 2));
    begin = ends[j];
    if (key.hasEscape) keys[j].hash = keyHash(keyTexts_[j].data(), keyTexts_[j].size());
  }
  return markRepeats(
      keys, count, [&](std::size_t j) { return keyTexts_[j]; }, firstSeen_, hashSlots_);
}

void TapeBuilder::arrangeMembers(const OpenContainer& object, std::string_view source) {
  const std::size_t firstKey = object.firstKey;
  const std::size_t count = keys_.size() - firstKey;
  bool anyArrayIndex = false;
  bool anyEscape = false;
  for (std::size_t j = 0; j < count; ++j) {
    KeyRecord& key = keys_[firstKey + j];
    if (key.hasEscape) {
      // "\u0031" names the index 1 just as "1" does.
      decodedKeys_.clear();
      decodeStringLiteral(source.data() + key.rawBegin, decodedKeys_);
      key.isArrayIndex = parseArrayIndex(decodedKeys_, key.arrayIndex);
      anyEscape = true;
    }
    anyArrayIndex |= key.isArrayIndex;
  }
  const bool repeated = anyEscape ? findRepeatedKeys(firstKey, count, source)
                                  : findRepeatedPlainKeys(firstKey, count, source);
  if (anyArrayIndex || repeated) reorderMembers(object, anyArrayIndex);
}

void TapeBuilder::reorderMembers(const OpenContainer& object, bool anyArrayIndex) {
  const std::size_t firstKey = object.firstKey;
  const std::size_t count = keys_.size() - firstKey;

  // Each distinct key keeps its first place and takes the value of its last occurrence.
  memberOrder_.clear();
  chosenValue_.assign(count, 0);
  for (std::size_t j = 0; j < count; ++j) {
    if (firstSeen_[j] == j) memberOrder_.push_back(static_cast<std::uint32_t>(j));
    chosenValue_[firstSeen_[j]] = static_cast<std::uint32_t>(j);
  }
  if (anyArrayIndex) {
    std::stable_partition(memberOrder_.begin(), memberOrder_.end(),
                          [&](std::uint32_t j) { return keys_[firstKey + j].isArrayIndex; });
    const auto indexEnd =
        std::find_if(memberOrder_.begin(), memberOrder_.end(),
                     [&](std::uint32_t j) { return !keys_[firstKey + j].isArrayIndex; });
    std::sort(memberOrder_.begin(), indexEnd, [&](std::uint32_t a, std::uint32_t b) {
      return keys_[firstKey + a].arrayIndex < keys_[firstKey + b].arrayIndex;
    });
  }

  const std::size_t contentStart = object.start + 2;
  content_.assign(tape_.begin() + static_cast<std::ptrdiff_t>(contentStart), tape_.end());
  const auto valueBegin = [&](std::size_t j) {
    return keys_[firstKey + j].tapeIndex + 1 - contentStart;
  };
  const auto valueEnd = [&](std::size_t j) {
    return j + 1 < count ? keys_[firstKey + j + 1].tapeIndex - contentStart : content_.size();
  };
  tape_.resize(contentStart);
  for (const std::uint32_t j : memberOrder_) {
    const std::uint32_t value = chosenValue_[j];
    tape_.push_back(content_[keys_[firstKey + j].tapeIndex - contentStart]);
    tape_.insert(tape_.end(), content_.begin() + static_cast<std::ptrdiff_t>(valueBegin(value)),
                 content_.begin() + static_cast<std::ptrdiff_t>(valueEnd(value)));
  }
  tape_[object.start + 1] = static_cast<std::uint32_t>(tape_.size() - contentStart);
}

}  // namespace quillbarn::json
