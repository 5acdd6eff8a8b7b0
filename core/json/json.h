#pragma once

// The JSON engine: a strict RFC 8259 reader, a builder and a writer sharing one compact value
// model.
//
// Model. A Document holds a "tape" of 32-bit words plus the JSON source text they point into.
// Every scalar is one word: the offset of its first character in the source (the kind follows
// from that character). A container is two words (the offset of its bracket and the number of
// words inside it) followed by its content; an object's content is key, value, key, value, ...
// Values are never copied out of the source: strings stay in their quoted, escaped form and are
// decoded only when asked for, and a number is always the exact text it was written as
// (12345678901234567890 and 1e400 stay as they are).
//
// Strings are WTF-8: UTF-8 in which a lone UTF-16 surrogate (from a \ud800 escape, or raw bytes
// ED A0..BF xx in the source) is kept as its three-byte form. The writer turns lone surrogates
// back into \u escapes with lower-case hex digits.
//
// Key order of an object, applied when the object is closed (by the reader and by the builder):
// keys that are array indices (canonical decimal 0..4294967294: digits only, no leading zero
// unless the key is "0") come first in ascending order, then the other keys in the order they
// first appeared. A repeated key keeps its first place and takes its last value.
//
// Reading:
//   json::ParseResult parsed = json::parse(text);     // `text` must outlive the document
//   if (!parsed.ok()) show(parsed.error->describe(text));   // "第 3 行第 7 列：缺少 ',' 或 '}'"
//   json::Value root = parsed.document.root();
//
// Walking a value:
//   switch (v.kind()) { case json::Kind::kNumber: v.numberText(); ...
//                       case json::Kind::kString: v.string(); ... }
//   for (json::Value element : v.elements()) ...          // arrays, in order
//   for (json::Member member : v.members()) ...           // objects, in key order
//     member.key.string(), member.value
//
// Building (for example from another format's parser):
//   json::Builder b;
//   b.beginObject();
//   b.key("name"); b.string("匠匣");                       // WTF-8 text, unescaped
//   b.key("size"); if (!b.number("12345678901234567890")) {...}  // exact JSON number text
//   b.key("tags"); b.beginArray(); b.boolean(true); b.null(); b.end();
//   b.end();
//   json::Document doc = std::move(b).finish();
// A repeated value (such as a YAML alias) is built again by repeating its calls.
//
// Writing:
//   std::string text = json::toText(doc.root(), json::Layout::kPretty);  // or kCompact
//   json::write(doc.root(), json::Layout::kPretty, sink);                 // in chunks to a sink
// Pretty: two spaces per level, one member or element per line, "key": value, {} and [] for
// empty containers, no final line feed. Compact: no white space at all. Strings escape '"' and
// '\' with a backslash, U+0008/09/0A/0C/0D as \b \t \n \f \r, other control characters and lone
// surrogates as \u00xx / \udxxx; every other character, '/' and non-ASCII included, is written
// as itself. prettyWhitespaceBytes() tells ahead of writing how much the pretty layout adds.
//
// Limits: nothing here recurses, so nesting costs memory, not stack. The reader stops at
// ParseOptions::maxDepth levels (100,000 unless asked otherwise) and at kMaxSourceSize bytes,
// with a SyntaxError like any other.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/text/text_sink.h"

namespace quillbarn::json {

enum class Kind : std::uint8_t { kNull, kFalse, kTrue, kNumber, kString, kArray, kObject };

class Value;
struct Member;
class TapeBuilder;

// Iterates the elements of an array or the members of an object.
template <typename Item>
class Range {
 public:
  class Iterator {
   public:
    Iterator(const std::uint32_t* tape, std::string_view source, std::uint32_t index)
        : tape_(tape), source_(source), index_(index) {}
    Item operator*() const;
    Iterator& operator++();
    bool operator==(const Iterator& other) const { return index_ == other.index_; }

   private:
    const std::uint32_t* tape_;
    std::string_view source_;
    std::uint32_t index_;
  };

  Range(const std::uint32_t* tape, std::string_view source, std::uint32_t begin, std::uint32_t end)
      : tape_(tape), source_(source), begin_(begin), end_(end) {}
  Iterator begin() const { return Iterator(tape_, source_, begin_); }
  Iterator end() const { return Iterator(tape_, source_, end_); }
  bool empty() const { return begin_ == end_; }

 private:
  const std::uint32_t* tape_;
  std::string_view source_;
  std::uint32_t begin_;
  std::uint32_t end_;
};

// A view of one value inside a Document. Cheap to copy; valid while its Document lives.
class Value {
 public:
  Value(const std::uint32_t* tape, std::string_view source, std::uint32_t index)
      : tape_(tape), source_(source), index_(index) {}

  Kind kind() const;
  bool isContainer() const { return kind() == Kind::kArray || kind() == Kind::kObject; }

  // A number's text exactly as written (valid RFC 8259 number syntax).
  std::string_view numberText() const;
  // A string's value as WTF-8.
  std::string string() const;
  // The same without copying when the string has no escapes; otherwise decoded into `scratch`.
  std::string_view string(std::string& scratch) const;
  // A string as it stands in the source: quotes and escapes included.
  std::string_view rawString() const;

  // Content of a container (empty ranges for scalars).
  Range<Value> elements() const;
  Range<Member> members() const;
  bool empty() const { return !isContainer() || tape_[index_ + 1] == 0; }

  // Tape words taken by this value: 1 for a scalar, 2 + content for a container.
  std::uint32_t width() const { return isContainer() ? 2 + tape_[index_ + 1] : 1; }
  std::uint32_t tapeIndex() const { return index_; }
  // Byte offset of the value's first character (its quote, bracket, digit...) in source().
  std::size_t sourceOffset() const { return tape_[index_]; }
  const std::uint32_t* tape() const { return tape_; }
  std::string_view source() const { return source_; }

 private:
  const std::uint32_t* tape_;
  std::string_view source_;
  std::uint32_t index_;
};

struct Member {
  Value key;  // always a string
  Value value;
};

// Parsed or built JSON. Move-only owner of the tape (and of the source, when built).
class Document {
 public:
  Document() = default;
  Document(Document&&) noexcept = default;
  Document& operator=(Document&&) noexcept = default;
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

  // Made by the reader and the builder: `tape` points into `source`, which `ownedSource` holds
  // when the document owns its text; `depth` is the deepest nesting of containers in it.
  Document(std::vector<std::uint32_t> tape, std::string_view source,
           std::unique_ptr<std::string> ownedSource, std::size_t depth)
      : tape_(std::move(tape)),
        ownedSource_(std::move(ownedSource)),
        source_(source),
        depth_(depth) {}

  // The top-level value. Not for a default-constructed document.
  Value root() const { return Value(tape_.data(), source_, 0); }
  // Containers nested at the deepest point: 0 for a scalar, 1 for a flat array or object.
  std::size_t depth() const { return depth_; }

 private:
  std::vector<std::uint32_t> tape_;
  std::unique_ptr<std::string> ownedSource_;  // the builder's text (a stable address); or none
  std::string_view source_;                   // what the tape points into
  std::size_t depth_ = 0;
};

enum class SyntaxFault : std::uint8_t {
  kExpectedValue,
  kUnexpectedEnd,
  kTrailingComma,
  kExpectedCommaOrBracket,
  kExpectedCommaOrBrace,
  kExpectedColon,
  kExpectedKey,
  kSingleQuotes,
  kComment,
  kInvalidLiteral,
  kInvalidNumber,
  kUnterminatedString,
  kControlCharacter,
  kInvalidEscape,
  kInvalidUnicodeEscape,
  kInvalidUtf8,
  kTrailingContent,
  kTooDeep,
  kTooLarge,
};

struct SyntaxError {
  SyntaxFault fault;
  std::size_t offset;  // byte offset in the parsed text where the fault was found
  std::size_t limit;   // the limit, for kTooDeep and kTooLarge

  // "第 L 行第 C 列：…" with L and C counted in `text`, the text this error's offset points into
  // (columns in UTF-16 code units, as the page counts them). Pass a larger text with `base`, the
  // parsed text's offset inside it, so that positions match what the user sees.
  std::string describe(std::string_view text, std::size_t base = 0) const;
};

struct ParseOptions {
  std::size_t maxDepth = 100000;
};

struct ParseResult {
  Document document;  // meaningful only when ok()
  std::optional<SyntaxError> error;
  bool ok() const { return !error.has_value(); }
};

// Largest text the reader accepts: tape words hold 32-bit source offsets.
inline constexpr std::size_t kMaxSourceSize = 0xFFFFFFFFu;

// Reads one JSON text (strict RFC 8259; no byte-order mark, no comments). The document points
// into `text`, which must outlive it.
ParseResult parse(std::string_view text, const ParseOptions& options = {});

// Builds a Document value by value, in document order. Every begin is closed by end(). A document
// whose text would pass kMaxSourceSize throws std::bad_alloc, as running out of memory does.
class Builder {
 public:
  Builder();
  ~Builder();
  Builder(const Builder&) = delete;
  Builder& operator=(const Builder&) = delete;
  void beginArray();
  void beginObject();
  void end();
  void key(std::string_view wtf8);
  void string(std::string_view wtf8);
  // Adds a number from its exact text; false (and nothing added) if the text is not an RFC 8259
  // number.
  [[nodiscard]] bool number(std::string_view jsonNumberText);
  void boolean(bool value);
  void null();
  // Room for a document of about this size, when the caller can tell: spares the copying of
  // growing buffers. Untouched room costs address space only.
  void reserve(std::size_t sourceBytes, std::size_t tapeWords);
  Document finish() &&;

 private:
  std::uint32_t offsetOfNext() const;
  std::uint32_t append(std::string_view text);

  std::vector<std::uint32_t> tape_;
  std::string source_;
  std::unique_ptr<TapeBuilder> tapeBuilder_;  // fills tape_
};

enum class Layout : std::uint8_t { kPretty, kCompact };

// Writes `value` as JSON text to `sink` in chunks.
void write(Value value, Layout layout, TextSink& sink);
// Writes `values`, which may come from different places or documents, as the elements of one
// array, laid out as if it were a document of its own.
void writeArray(std::span<const Value> values, Layout layout, TextSink& sink);
// The same for the values at `tapeIndices` (Value::tapeIndex) of one document, which `document`
// is any value of: spares building a Value for each of many values.
void writeArray(Value document, std::span<const std::uint32_t> tapeIndices, Layout layout,
                TextSink& sink);
// The same, as one string.
std::string toText(Value value, Layout layout);
// Bytes of line breaks, indentation and spaces that the pretty layout adds to the compact one,
// counted without writing: deep nesting multiplies indentation, and a caller can refuse a result
// too large to show before writing any of it.
std::uint64_t prettyWhitespaceBytes(Value value);
// A bound on prettyWhitespaceBytes(document.root()) found without walking the document: when it
// is small enough, the exact count is not needed.
std::uint64_t prettyWhitespaceBound(const Document& document);
// The same for values of `words` tape words in all, nested no deeper than `depth`.
std::uint64_t prettyWhitespaceBound(std::uint64_t words, std::size_t depth);
// A string as a JSON string literal (quoted and escaped as the writer does it).
std::string quote(std::string_view wtf8);

// Template members, defined here because Value is complete only now.
template <>
inline Value Range<Value>::Iterator::operator*() const {
  return Value(tape_, source_, index_);
}
template <>
inline Range<Value>::Iterator& Range<Value>::Iterator::operator++() {
  index_ += Value(tape_, source_, index_).width();
  return *this;
}
template <>
inline Member Range<Member>::Iterator::operator*() const {
  return Member{Value(tape_, source_, index_), Value(tape_, source_, index_ + 1)};
}
template <>
inline Range<Member>::Iterator& Range<Member>::Iterator::operator++() {
  index_ += 1 + Value(tape_, source_, index_ + 1).width();
  return *this;
}

}  // namespace quillbarn::json
