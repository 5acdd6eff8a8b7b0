/*
 * Turns JSON text into TOML by walking the parsed tree depth first and appending to one buffer,
 * which reaches the caller's sink only after the whole walk has succeeded. Objects become tables
 * under headers, and values inside arrays or plain keys are written inline. During the walk,
 * scoped Step objects keep two paths in step with the position: the keys that headers repeat and
 * the JSON path that messages quote. A Step therefore has to exist before the key or value it
 * names is written or refused.
 */
#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "core/json/json.h"
#include "core/json/typed_json.h"
#include "core/text/utf8.h"
#include "tools/converters/json_toml/json_toml.h"
#include "tools/converters/json_toml/toml_dates.h"

namespace quillbarn {
namespace {

constexpr std::string_view kNotWritable = "无法转换为 TOML: ";
// An array and not a view, so that it can be added to a std::string with +.
constexpr char kLoneSurrogate[] = "含有单独的 UTF-16 代理项（\\ud800 到 \\udfff），TOML 无法表示";
// Longest number the TOML reader reads back: it looks at no more characters to tell its kind.
constexpr std::size_t kMaxTomlNumberChars = 126;
// Headers repeat the path of their table: a small but deep document can need a far larger text.
constexpr std::size_t kMaxTomlBytes = std::size_t{1} << 30;

// An empty key is not bare, so it comes out as "" in quotes.
bool isBareKey(std::string_view key) {
  return !key.empty() && key.find_first_not_of(
                             "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                             "0123456789_-") == std::string_view::npos;
}

// Whether `key` may follow a "." in a JSON path: a letter or "_", then letters, digits and "_".
bool isPathName(std::string_view key) {
  // isBareKey goes first because it rules out the empty key, for which key[0] would be invalid.
  return isBareKey(key) && key.find('-') == std::string_view::npos &&
         !(key[0] >= '0' && key[0] <= '9');
}

// A basic string, escaped as TOML needs (control characters, '"' and '\'); valid UTF-8.
void appendQuoted(std::string_view text, std::string& out) {
  constexpr char kHex[] = "0123456789ABCDEF";
  out += '"';
  for (const char c : text) {
    // Where char is signed, the bytes of non-ASCII characters are negative and would pass the "<
    // 0x20" test below, so the comparison uses the unsigned value.
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        if (byte < 0x20 || byte == 0x7F) {
          out += "\\u00";
          out += kHex[byte >> 4];
          out += kHex[byte & 0xF];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

// The power of ten of a JSON number's first significant digit, saturated.
std::int64_t magnitudeOf(std::string_view number) {
  // Works on the text alone, without converting it. For -0.00001e314 the exponent is 314, the
  // point is at index 2 and the first nonzero digit at index 7, so the result is 314 - 5 = 309.
  const std::size_t exponentAt = number.find_first_of("eE");
  std::int64_t exponent = 0;
  if (exponentAt != std::string_view::npos) {
    std::string_view digits = number.substr(exponentAt + 1);
    const bool negative = digits.starts_with('-');
    if (digits.starts_with('-') || digits.starts_with('+')) digits.remove_prefix(1);
    for (const char digit : digits) {
      // Capping after each digit keeps the next multiplication by ten far inside 64 bits, however
      // long the exponent is.
      exponent = std::min<std::int64_t>(exponent * 10 + (digit - '0'), INT32_MAX);
    }
    if (negative) exponent = -exponent;
  }
  const std::string_view mantissa = number.substr(0, exponentAt);
  const std::size_t first = mantissa.find_first_of("123456789");
  // Zero has no significant digit; the very low value keeps 0e999 from looking too large.
  if (first == std::string_view::npos) return INT32_MIN;  // zero
  // Without a point, find returns npos and the minimum puts the point after the last digit: "125"
  // gives 3 - 0 - 1 = 2.
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  return exponent + (first < point ? static_cast<std::int64_t>(point - first) - 1
                                   : -static_cast<std::int64_t>(first - point));
}

// Good for one document: write() moves the buffer out. It keeps a reference to the options, which
// must outlive it.
class Writer {
 public:
  explicit Writer(const TomlWriteOptions& options) : options_(options) {}

  Expected<std::string> write(json::Value root) {
    if (root.kind() != json::Kind::kObject) {
      return failure(std::string(kNotWritable) + "TOML 文档须是 JSON 对象（表），这里是" +
                     kindName(root.kind()));
    }
    if (Expected<> done = table(root); !done) return failure(done.error());
    return std::move(out_);
  }

 private:
  static std::string kindName(json::Kind kind) {
    switch (kind) {
      case json::Kind::kArray:
        return "数组";
      case json::Kind::kString:
        return "字符串";
      case json::Kind::kNumber:
        return "数";
      case json::Kind::kNull:
        // The leading space separates the Latin word from the Chinese text before it.
        return " null";
      // Reached for true and false; write() asks for a name only when the root is not an object.
      default:
        return "布尔值";
    }
  }

  static bool isArrayOfTables(json::Value value) {
    // An empty array has no element to carry a "[[...]]" header, so it must be written inline as
    // [] or its key would be lost.
    if (value.kind() != json::Kind::kArray || value.empty()) return false;
    for (const json::Value element : value.elements()) {
      // One element of another kind makes the whole array inline: [{"a": 1}, 2] becomes [{ a = 1
      // }, 2].
      if (element.kind() != json::Kind::kObject) return false;
    }
    return true;
  }

  // Both loops of table() and the header test of subtable() rely on this one answer, so that each
  // member is written exactly once and under the right header.
  static bool isTableLike(json::Value value) {
    return value.kind() == json::Kind::kObject || isArrayOfTables(value);
  }

  // The object's plain keys, then its tables and arrays of tables under headers.
  Expected<> table(json::Value object) {
    std::string scratch;
    for (const json::Member member : object.members()) {
      if (isTableLike(member.value)) continue;
      // Step copies the key, so the scratch buffer can be reused for the next member.
      const Step step(*this, member.key.string(scratch));
      if (Expected<> done = appendKey(step.key); !done) return done;
      out_ += " = ";
      if (Expected<> done = inlineValue(member.value, 0); !done) return done;
      out_ += '\n';
    }
    // Must follow the plain keys: once a header is written, any "key = value" line below it
    // belongs to that table and not to this one.
    for (const json::Member member : object.members()) {
      if (!isTableLike(member.value)) continue;
      const Step step(*this, member.key.string(scratch));
      if (member.value.kind() == json::Kind::kObject) {
        if (Expected<> done = subtable(member.value, "[", "]"); !done) return done;
        continue;
      }
      std::size_t index = 0;
      for (const json::Value element : member.value.elements()) {
        // The index enters the JSON path but not the header, since TOML addresses the elements of
        // an array of tables by the array's key.
        const Step item(*this, index++);
        if (Expected<> done = subtable(element, "[[", "]]"); !done) return done;
      }
    }
    return {};
  }

  // A table under its header: left out for a table holding tables only, which they define.
  Expected<> subtable(json::Value object, std::string_view open, std::string_view close) {
    // Checked before going deeper, so it also bounds the recursion between table() and subtable():
    // the 1001st level of keys is refused.
    if (keys_.size() > kMaxTomlKeyLevels) {
      return failure(std::string(kNotWritable) + jsonPath_ + " 处的表嵌套超过 " +
                     std::to_string(kMaxTomlKeyLevels) + " 层");
    }
    // "[[" is needed even for an element without plain keys, because the header itself creates the
    // element. An empty table would vanish without one. By contrast {"a": {"b": {"c": 1}}} needs
    // just [a.b].
    bool header = open == "[[" || object.empty();
    for (const json::Member member : object.members()) header |= !isTableLike(member.value);
    if (header) {
      if (!out_.empty()) out_ += '\n';
      out_ += open;
      for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (i > 0) out_ += '.';
        if (Expected<> done = appendKey(keys_[i]); !done) return done;
      }
      out_ += close;
      out_ += '\n';
    }
    // Tested once per table, after its header, as the repeated paths are what can make the output
    // outgrow the input.
    if (out_.size() > kMaxTomlBytes) {
      return failure(std::string(kNotWritable) + "转换结果将超过 " + std::to_string(kMaxTomlBytes) +
                     " 字节");
    }
    return table(object);
  }

  // `nesting` counts the arrays and inline tables already open around the value; a value directly
  // after "key = " starts at 0.
  Expected<> inlineValue(json::Value value, std::size_t nesting) {
    switch (value.kind()) {
      case json::Kind::kNull:
        return refuse("是 null，TOML 没有 null");
      case json::Kind::kFalse:
        out_ += "false";
        return {};
      case json::Kind::kTrue:
        out_ += "true";
        return {};
      case json::Kind::kNumber:
        return number(value.numberText());
      case json::Kind::kString:
        return string(value);
      case json::Kind::kArray:
      case json::Kind::kObject:
        break;
    }
    // Refuses the 257th level before its bracket is written, which also limits this recursion.
    if (nesting == kMaxTomlNestedValues) {
      return refuse("的数组与内联表嵌套超过 " + std::to_string(kMaxTomlNestedValues) + " 层");
    }
    const bool array = value.kind() == json::Kind::kArray;
    out_ += array ? "[" : "{";
    std::size_t index = 0;
    std::string scratch;
    if (array) {
      for (const json::Value element : value.elements()) {
        if (index > 0) out_ += ", ";
        const Step item(*this, index++);
        if (Expected<> done = inlineValue(element, nesting + 1); !done) return done;
      }
    } else {
      for (const json::Member member : value.members()) {
        // Gives { a = 1, b = 2 }; with no members neither this space nor the closing one is
        // written, leaving {}.
        out_ += index++ > 0 ? ", " : " ";
        const Step step(*this, member.key.string(scratch));
        if (Expected<> done = appendKey(step.key); !done) return done;
        out_ += " = ";
        if (Expected<> done = inlineValue(member.value, nesting + 1); !done) return done;
      }
      if (index > 0) out_ += ' ';
    }
    out_ += array ? "]" : "}";
    return {};
  }

  Expected<> number(std::string_view text) {
    if (text.size() > kMaxTomlNumberChars) {
      return refuse("的数有 " + std::to_string(text.size()) + " 个字符，TOML 读取器最多读取 " +
                    std::to_string(kMaxTomlNumberChars) + " 个");
    }
    // TOML tells integers from floats by spelling, so a number without point or exponent has to
    // fit 64 bits: 9223372036854775807 passes and one more is refused.
    if (text.find_first_of(".eE") == std::string_view::npos) {
      std::int64_t integer = 0;
      if (std::from_chars(text.data(), text.data() + text.size(), integer).ec != std::errc{}) {
        return refuse("的整数 " + std::string(text) +
                      " 超出 TOML 整数的范围（-9223372036854775808 到 9223372036854775807）");
      }
    } else if (magnitudeOf(text) >= 308) {
      // from_chars reports a value too small for a double with the same error as one too large.
      // Parsing just the numbers of magnitude 308 and up lets 1e-400 through, while
      // 1.7976931348623157e308 passes and 1e309 is refused.
      double value = 0;
      if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{}) {
        return refuse("的数 " + std::string(text) + " 超出 TOML 浮点数（64 位）的范围");
      }
    }
    // The source text goes out as it is, so 1.50 keeps its final zero.
    out_ += text;
    return {};
  }

  Expected<> string(json::Value value) {
    std::string scratch;
    const std::string_view text = value.string(scratch);
    // A lone surrogate from a JSON escape has no valid UTF-8 form, so this check catches it.
    if (!isValidUtf8(text)) {
      return refuse(std::string("的字符串") + kLoneSurrogate);
    }
    if (options_.dates && json_toml::isTomlDate(text)) {
      out_ += text;
    } else {
      appendQuoted(text, out_);
    }
    return {};
  }

  // `why` continues the sentence after the path, which is that of the innermost Step alive at the
  // call.
  Expected<> refuse(std::string_view why) {
    return failure(std::string(kNotWritable) + jsonPath_ + " " + std::string(why));
  }

  Expected<> appendKey(std::string_view key) {
    if (!isValidUtf8(key)) return refuse(std::string("的键") + kLoneSurrogate);
    if (isBareKey(key)) {
      out_ += key;
    } else {
      appendQuoted(key, out_);
    }
    return {};
  }

  // One key or array index further down, in the TOML path (keys only) and in the JSON path of
  // messages; back up on leaving.
  struct Step {
    // The path length is taken before anything is appended, so the destructor can cut back to it.
    // Keys that are not plain names go in brackets: $.a["b c"].
    Step(Writer& owner, std::string_view name)
        : writer(owner), pathSize(owner.jsonPath_.size()), key(name) {
      writer.keys_.push_back(key);
      if (isPathName(key)) {
        writer.jsonPath_ += '.';
        writer.jsonPath_ += key;
      } else {
        writer.jsonPath_ += '[';
        writer.jsonPath_ += json::quote(key);
        writer.jsonPath_ += ']';
      }
    }
    Step(Writer& owner, std::size_t index)
        : writer(owner), pathSize(owner.jsonPath_.size()), isKey(false) {
      writer.jsonPath_ += '[';
      writer.jsonPath_ += std::to_string(index);
      writer.jsonPath_ += ']';
    }
    // Runs on early returns as well; by then refuse() has already copied the path into its
    // message. Steps must end in reverse order of creation, which their block scopes ensure.
    ~Step() {
      if (isKey) writer.keys_.pop_back();
      writer.jsonPath_.resize(pathSize);
    }
    // A copy would pop the key a second time when destroyed.
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

    Writer& writer;
    std::size_t pathSize;
    std::string key;
    bool isKey = true;
  };

  const TomlWriteOptions& options_;
  std::string out_;
  std::vector<std::string> keys_;  // of the table being written
  std::string jsonPath_ = "$";
};

}  // namespace

Expected<> jsonToToml(std::string_view input, const TomlWriteOptions& options, TextSink& out) {
  // The document stays alive in this scope while the writer reads values from it.
  const Expected<json::Document> document = json::parseTyped(input);
  if (!document) return failure(document.error());
  Expected<std::string> toml = Writer(options).write(document->root());
  if (!toml) return failure(toml.error());
  out.write(*toml);
  return {};
}

}  // namespace quillbarn
