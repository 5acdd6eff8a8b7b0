#include <new>

#include "core/json/json.h"
#include "core/json/string_codec.h"
#include "core/json/tape_builder.h"
#include "core/text/decimal_number.h"

namespace quillbarn::json {

// The builder writes every value into its own source text as JSON (strings already in the
// writer's escaped form), so a built document is read and written exactly like a parsed one.
Builder::Builder() : tapeBuilder_(std::make_unique<TapeBuilder>(tape_)) {}
Builder::~Builder() = default;

std::uint32_t Builder::offsetOfNext() const {
  // Tape words hold 32-bit offsets; a text past that is refused like one that does not fit.
  if (source_.size() > kMaxSourceSize - 16) throw std::bad_alloc();
  return static_cast<std::uint32_t>(source_.size());
}

std::uint32_t Builder::append(std::string_view text) {
  const std::uint32_t offset = offsetOfNext();
  source_.append(text);
  return offset;
}

void Builder::beginArray() { tapeBuilder_->open(append("["), false); }

void Builder::beginObject() { tapeBuilder_->open(append("{"), true); }

void Builder::end() { tapeBuilder_->close(source_); }

void Builder::key(std::string_view wtf8) {
  const std::uint32_t rawBegin = offsetOfNext();
  appendQuoted(wtf8, source_);
  const std::uint32_t rawEnd = offsetOfNext();
  std::uint32_t arrayIndex = 0;
  const bool isArrayIndex = parseArrayIndex(wtf8, arrayIndex);
  // Equal strings get equal escaped text here, so raw comparison is enough: no key counts as
  // escaped.
  tapeBuilder_->key(rawBegin, rawEnd, keyHash(source_.data() + rawBegin + 1, rawEnd - rawBegin - 2),
                    false, isArrayIndex, arrayIndex);
}

void Builder::string(std::string_view wtf8) {
  const std::uint32_t offset = offsetOfNext();
  appendQuoted(wtf8, source_);
  tapeBuilder_->scalar(offset);
}

bool Builder::number(std::string_view jsonNumberText) {
  if (!isJsonNumber(jsonNumberText)) return false;
  tapeBuilder_->scalar(append(jsonNumberText));
  // Keeps the number's text apart from whatever the source holds next.
  source_.push_back(' ');
  return true;
}

void Builder::boolean(bool value) { tapeBuilder_->scalar(append(value ? "true" : "false")); }

void Builder::null() { tapeBuilder_->scalar(append("null")); }

void Builder::reserve(std::size_t sourceBytes, std::size_t tapeWords) {
  source_.reserve(sourceBytes);
  tape_.reserve(tapeWords);
}

Document Builder::finish() && {
  auto source = std::make_unique<std::string>(std::move(source_));
  const std::string_view view = *source;
  const std::size_t depth = tapeBuilder_->maxDepth();
  return Document(std::move(tape_), view, std::move(source), depth);
}

}  // namespace quillbarn::json
