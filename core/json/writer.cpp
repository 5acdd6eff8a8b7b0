#include <cstring>
#include <memory>
#include <vector>

#include "core/json/byte_scan.h"
#include "core/json/json.h"
#include "core/json/string_codec.h"
#include "core/text/code_point.h"

namespace quillbarn::json {
namespace {

constexpr std::size_t kBufferSize = 1 << 16;
// Room for the longest piece written without a check of its own (an escape, a separator).
constexpr std::size_t kSlack = 16;

class Output {
 public:
  explicit Output(TextSink& sink) : sink_(sink), buffer_(new char[kBufferSize]) {}

  void flush() {
    if (used_ > 0) sink_.write(std::string_view(buffer_.get(), used_));
    used_ = 0;
  }
  void ensure(std::size_t bytes) {
    if (used_ + bytes > kBufferSize) flush();
  }
  void put(char c) { buffer_[used_++] = c; }
  void put(const char* data, std::size_t size) {
    if (used_ + size > kBufferSize) return putAfterFlush(data, size);
    std::memcpy(buffer_.get() + used_, data, size);
    used_ += size;
  }
  // A copy from `data` that may read (not write) up to `readableEnd`: short runs, the usual
  // case, are copied as one fixed sixteen-byte block instead of through a call to memcpy.
  void putRun(const char* data, std::size_t size, const char* readableEnd) {
    if (size <= 16 && readableEnd - data >= 16 && used_ + 16 <= kBufferSize) {
      std::memcpy(buffer_.get() + used_, data, 16);
      used_ += size;
      return;
    }
    put(data, size);
  }
  // A line feed and `indentation` spaces; the usual shallow indentation as one fixed block.
  void lineBreak(std::size_t indentation) {
    constexpr std::size_t kBlock = 64;
    static constexpr char kSpaces[kBlock + 1] =
        "                                                                ";
    if (indentation < kBlock) {
      ensure(kBlock + 1);
      buffer_[used_] = '\n';
      std::memcpy(buffer_.get() + used_ + 1, kSpaces, kBlock);
      used_ += 1 + indentation;
      return;
    }
    ensure(kSlack);
    put('\n');
    spaces(indentation);
  }
  void spaces(std::size_t count) {
    while (count > 0) {
      ensure(kSlack);
      const std::size_t chunk = std::min(count, kBufferSize - used_);
      std::memset(buffer_.get() + used_, ' ', chunk);
      used_ += chunk;
      count -= chunk;
    }
  }
  void unicodeEscape(std::uint32_t unit) {
    ensure(kSlack);
    char escape[6];
    formatUnicodeEscape(unit, escape);
    put(escape, sizeof escape);
  }

 private:
  // Kept apart from put() so that put() stays small enough to be inlined.
  void putAfterFlush(const char* data, std::size_t size);

  TextSink& sink_;
  std::unique_ptr<char[]> buffer_;  // kBufferSize bytes
  std::size_t used_ = 0;
};

void Output::putAfterFlush(const char* data, std::size_t size) {
  flush();
  if (size > kBufferSize / 2) {
    sink_.write(std::string_view(data, size));
    return;
  }
  std::memcpy(buffer_.get(), data, size);
  used_ = size;
}

// Writes a stored string literal in the normal form: escapes that are not needed are dropped,
// needed ones are written in their short form, lone surrogates as lower-case \u escapes. `p` is
// the first byte of the literal that may need any of that.
void writeStringFrom(const char* quote, const unsigned char* p, const char* sourceEnd,
                     Output& out) {
  const auto* end = reinterpret_cast<const unsigned char*>(sourceEnd);
  out.putRun(quote, static_cast<std::size_t>(reinterpret_cast<const char*>(p) - quote), sourceEnd);
  for (;;) {
    const unsigned char* run = p;
    p = skipPlainWrittenText(p, end);
    out.putRun(reinterpret_cast<const char*>(run), static_cast<std::size_t>(p - run), sourceEnd);
    out.ensure(kSlack);
    if (*p == '"') break;
    if (*p == 0xED) {
      if (p[1] >= 0xA0) {
        out.unicodeEscape(surrogateValue(p));
        p += 3;
      } else {
        out.put(static_cast<char>(*p++));
      }
      continue;
    }
    const char kind = static_cast<char>(p[1]);
    if (kind != 'u') {
      if (kind == '/') {
        out.put('/');
      } else {
        out.put(reinterpret_cast<const char*>(p), 2);
      }
      p += 2;
      continue;
    }
    std::string decoded;
    std::int32_t unit = readHex4(reinterpret_cast<const char*>(p + 2));
    p += 6;
    if (unit >= 0xD800 && unit <= 0xDBFF && p[0] == '\\' && p[1] == 'u') {
      const std::int32_t low = readHex4(reinterpret_cast<const char*>(p + 2));
      if (low >= 0xDC00 && low <= 0xDFFF) {
        appendUtf8(static_cast<std::uint32_t>(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00)),
                   decoded);
        out.put(decoded.data(), decoded.size());
        p += 6;
        continue;
      }
    }
    if (unit >= 0xD800 && unit <= 0xDFFF) {
      out.unicodeEscape(static_cast<std::uint32_t>(unit));
    } else if (unit < 0x20 || unit == '"' || unit == '\\') {
      decoded.push_back(static_cast<char>(unit));
      std::string escaped;
      appendQuoted(decoded, escaped);
      out.put(escaped.data() + 1, escaped.size() - 2);
    } else {
      appendUtf8(static_cast<std::uint32_t>(unit), decoded);
      out.put(decoded.data(), decoded.size());
    }
  }
  out.put('"');
}

// The same for the literal at `quote`; most literals are written as they stand, in one copy.
inline void writeString(const char* quote, const char* sourceEnd, Output& out) {
  const unsigned char* stop =
      skipPlainWrittenText(reinterpret_cast<const unsigned char*>(quote) + 1,
                           reinterpret_cast<const unsigned char*>(sourceEnd));
  if (*stop == '"') {
    out.putRun(quote, static_cast<std::size_t>(reinterpret_cast<const char*>(stop) + 1 - quote),
               sourceEnd);
    return;
  }
  writeStringFrom(quote, stop, sourceEnd, out);
}

void writeScalar(Value value, Output& out) {
  const std::string_view source = value.source();
  const char* text = source.data() + value.tape()[value.tapeIndex()];
  switch (*text) {
    case '"':
      writeString(text, source.data() + source.size(), out);
      return;
    case 't':
      out.put("true", 4);
      return;
    case 'f':
      out.put("false", 5);
      return;
    case 'n':
      out.put("null", 4);
      return;
    default: {
      const std::string_view number = value.numberText();
      out.put(number.data(), number.size());
    }
  }
}

// Writes without recursion: nesting is limited only by memory. Pretty lines inside the value
// are indented by `indentation` more spaces, for a value that stands inside another.
void writeValue(Value root, Layout layout, Output& out, std::size_t indentation = 0) {
  const bool pretty = layout == Layout::kPretty;
  const std::uint32_t* tape = root.tape();
  const std::string_view source = root.source();
  const char* sourceEnd = source.data() + source.size();
  struct Open {
    std::uint32_t end;
    bool isObject;
  };
  std::vector<Open> open;
  std::uint32_t index = root.tapeIndex();
  const auto newline = [&] { out.lineBreak(indentation + open.size() * 2); };
  for (;;) {
    // Write the value at `index` (a member's key first when inside an object).
    if (!open.empty() && open.back().isObject) {
      writeString(source.data() + tape[index], sourceEnd, out);
      out.ensure(kSlack);
      if (pretty) {
        out.put(": ", 2);
      } else {
        out.put(':');
      }
      ++index;
    }
    const char first = source[tape[index]];
    if (first == '[' || first == '{') {
      const std::uint32_t length = tape[index + 1];
      out.ensure(kSlack);
      if (length == 0) {
        out.put(first == '[' ? "[]" : "{}", 2);
        index += 2;
      } else {
        out.put(first);
        open.push_back({index + 2 + length, first == '{'});
        index += 2;
        if (pretty) newline();
        continue;
      }
    } else {
      writeScalar(Value(tape, source, index), out);
      ++index;
    }
    // Close every container that ends here, then separate the next item.
    while (!open.empty() && index == open.back().end) {
      const bool isObject = open.back().isObject;
      open.pop_back();
      if (pretty) newline();
      out.ensure(kSlack);
      out.put(isObject ? '}' : ']');
    }
    if (open.empty()) break;
    out.ensure(kSlack);
    out.put(',');
    if (pretty) newline();
  }
}

// Writes `count` values, the i-th given by valueAt(i), as the elements of one array.
template <typename ValueAt>
void writeValues(std::size_t count, ValueAt valueAt, Layout layout, TextSink& sink) {
  Output out(sink);
  const bool pretty = layout == Layout::kPretty;
  out.ensure(kSlack);
  if (count == 0) {
    out.put("[]", 2);
    out.flush();
    return;
  }
  out.put('[');
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) {
      out.ensure(kSlack);
      out.put(',');
    }
    if (pretty) out.lineBreak(2);
    writeValue(valueAt(i), layout, out, pretty ? 2 : 0);
  }
  if (pretty) out.lineBreak(0);
  out.ensure(kSlack);
  out.put(']');
  out.flush();
}

}  // namespace

std::uint64_t prettyWhitespaceBytes(Value value) {
  const std::uint32_t* tape = value.tape();
  const std::string_view source = value.source();
  struct Open {
    std::uint32_t end;
    bool isObject;
  };
  std::vector<Open> open;
  std::uint64_t bytes = 0;
  std::uint32_t index = value.tapeIndex();
  const std::uint32_t end = index + value.width();
  while (index < end) {
    if (!open.empty()) {
      bytes += 1 + 2 * open.size();  // the line break and indentation before an item
      if (open.back().isObject) {
        bytes += 1;  // the space after the member's ':'
        ++index;
      }
    }
    const char first = source[tape[index]];
    const bool isContainer = first == '[' || first == '{';
    if (isContainer && tape[index + 1] > 0) {
      open.push_back({index + 2 + tape[index + 1], first == '{'});
      index += 2;
      continue;
    }
    index += isContainer ? 2 : 1;
    while (!open.empty() && index == open.back().end) {
      open.pop_back();
      bytes += 1 + 2 * open.size();  // the line break and indentation before the bracket
    }
  }
  return bytes;
}

std::uint64_t prettyWhitespaceBound(const Document& document) {
  return prettyWhitespaceBound(document.root().width(), document.depth());
}

std::uint64_t prettyWhitespaceBound(std::uint64_t words, std::size_t depth) {
  // Each tape word starts at most one line (a member takes two words), and each container ends
  // at most one more; no line is indented deeper than the values nest, and a member adds one
  // space after its ':'.
  const std::uint64_t line = 2 + 2 * static_cast<std::uint64_t>(depth);
  return 2 * words * line;
}

void write(Value value, Layout layout, TextSink& sink) {
  Output out(sink);
  writeValue(value, layout, out);
  out.flush();
}

void writeArray(std::span<const Value> values, Layout layout, TextSink& sink) {
  writeValues(
      values.size(), [&](std::size_t i) { return values[i]; }, layout, sink);
}

void writeArray(Value document, std::span<const std::uint32_t> tapeIndices, Layout layout,
                TextSink& sink) {
  const std::uint32_t* tape = document.tape();
  const std::string_view source = document.source();
  writeValues(
      tapeIndices.size(), [&](std::size_t i) { return Value(tape, source, tapeIndices[i]); },
      layout, sink);
}

std::string toText(Value value, Layout layout) {
  StringSink sink;
  write(value, layout, sink);
  return std::move(sink.text);
}

std::string quote(std::string_view wtf8) {
  std::string text;
  appendQuoted(wtf8, text);
  return text;
}

}  // namespace quillbarn::json
