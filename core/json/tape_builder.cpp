#include "core/json/tape_builder.h"

#include <algorithm>
#include <functional>

#include "core/json/string_codec.h"

namespace quillbarn::json {
namespace {

// Objects up to this many keys find repeated keys through a small bit set; larger ones use a
// hash table.
constexpr std::size_t kSmallObjectKeys = 32;

std::uint8_t smallHash(std::string_view text) {
  if (text.empty()) return 0;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  return static_cast<std::uint8_t>(text.size() * 37 + byte(0) * 11 + byte(text.size() - 1) * 3 +
                                   byte(text.size() / 2));
}

}  // namespace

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

void TapeBuilder::open(std::uint32_t sourceOffset, bool isObject) {
  open_.push_back({tape_.size(), keys_.size(), isObject});
  tape_.push_back(sourceOffset);
  tape_.push_back(0);
}

void TapeBuilder::key(const KeyRecord& key) {
  keys_.push_back(key);
  tape_.push_back(key.rawBegin);
}

void TapeBuilder::close(std::string_view source) {
  const OpenContainer container = open_.back();
  open_.pop_back();
  tape_[container.start + 1] = static_cast<std::uint32_t>(tape_.size() - container.start - 2);
  if (container.isObject) {
    if (keys_.size() - container.firstKey > 1) arrangeMembers(container, source);
    keys_.resize(container.firstKey);
  }
}

bool TapeBuilder::findRepeatedKeys(std::size_t firstKey, std::size_t count,
                                   std::string_view source) {
  keyTexts_.clear();
  decodedKeys_.clear();
  bool anyEscape = false;
  for (std::size_t j = 0; j < count; ++j) anyEscape |= keys_[firstKey + j].hasEscape;
  if (anyEscape) {
    // Decode every escaped key first: views into decodedKeys_ are taken once it stops growing.
    std::vector<std::size_t> ends;
    for (std::size_t j = 0; j < count; ++j) {
      const KeyRecord& key = keys_[firstKey + j];
      if (key.hasEscape) decodeStringLiteral(source.data() + key.rawBegin, decodedKeys_);
      ends.push_back(decodedKeys_.size());
    }
    std::size_t begin = 0;
    for (std::size_t j = 0; j < count; ++j) {
      const KeyRecord& key = keys_[firstKey + j];
      keyTexts_.push_back(key.hasEscape
                              ? std::string_view(decodedKeys_).substr(begin, ends[j] - begin)
                              : source.substr(key.rawBegin + 1, key.rawEnd - key.rawBegin - 2));
      begin = ends[j];
    }
  } else {
    for (std::size_t j = 0; j < count; ++j) {
      const KeyRecord& key = keys_[firstKey + j];
      keyTexts_.push_back(source.substr(key.rawBegin + 1, key.rawEnd - key.rawBegin - 2));
    }
  }

  firstSeen_.resize(count);
  bool repeated = false;
  if (count <= kSmallObjectKeys) {
    // A 256-bit set of one-byte key hashes: only a key whose hash was seen before is compared
    // with the keys before it, so most objects cost one pass.
    std::uint64_t seen[4] = {};
    smallHashes_.resize(count);
    for (std::size_t j = 0; j < count; ++j) {
      const std::string_view text = keyTexts_[j];
      const std::uint8_t hash = smallHash(text);
      smallHashes_[j] = hash;
      firstSeen_[j] = static_cast<std::uint32_t>(j);
      std::uint64_t& bits = seen[hash >> 6];
      const std::uint64_t bit = std::uint64_t{1} << (hash & 63);
      if ((bits & bit) == 0) {
        bits |= bit;
        continue;
      }
      for (std::size_t i = 0; i < j; ++i) {
        if (smallHashes_[i] == hash && keyTexts_[i] == text) {
          firstSeen_[j] = firstSeen_[i];
          repeated = true;
          break;
        }
      }
    }
    return repeated;
  }

  std::size_t slotCount = 16;
  while (slotCount < count * 2) slotCount *= 2;
  constexpr std::uint32_t kEmpty = UINT32_MAX;
  hashSlots_.assign(slotCount, kEmpty);
  const std::hash<std::string_view> hash;
  for (std::size_t j = 0; j < count; ++j) {
    std::size_t slot = hash(keyTexts_[j]) & (slotCount - 1);
    firstSeen_[j] = static_cast<std::uint32_t>(j);
    while (hashSlots_[slot] != kEmpty) {
      if (keyTexts_[hashSlots_[slot]] == keyTexts_[j]) {
        firstSeen_[j] = hashSlots_[slot];
        repeated = true;
        break;
      }
      slot = (slot + 1) & (slotCount - 1);
    }
    if (firstSeen_[j] == j) hashSlots_[slot] = static_cast<std::uint32_t>(j);
  }
  return repeated;
}

void TapeBuilder::arrangeMembers(const OpenContainer& object, std::string_view source) {
  const std::size_t firstKey = object.firstKey;
  const std::size_t count = keys_.size() - firstKey;
  bool anyArrayIndex = false;
  for (std::size_t j = 0; j < count; ++j) {
    KeyRecord& key = keys_[firstKey + j];
    if (key.hasEscape) {
      // "\u0031" names the index 1 just as "1" does.
      decodedKeys_.clear();
      decodeStringLiteral(source.data() + key.rawBegin, decodedKeys_);
      key.isArrayIndex = parseArrayIndex(decodedKeys_, key.arrayIndex);
    }
    anyArrayIndex |= key.isArrayIndex;
  }
  const bool repeated = findRepeatedKeys(firstKey, count, source);
  if (!anyArrayIndex && !repeated) return;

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
