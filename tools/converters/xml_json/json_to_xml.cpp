/*
 * Turns a one-key JSON object into XML text and hands it to the sink only after it has been read
 * back as XML. The writer appends markup to one string: beginning an element writes its start tag
 * and either finishes it at once or pushes it on a stack of open elements. The main loop takes the
 * next child from the top of that stack and writes the end tag when none is left. Failures from
 * name and text checks pass up unchanged, and the half-written string is then dropped, so a
 * refused input leaves the sink untouched.
 */
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/json/json.h"
#include "core/json/typed_json.h"
#include "core/xml/xml_document.h"
#include "tools/converters/xml_json/xml_json.h"

namespace quillbarn {
namespace {

constexpr std::string_view kNotWritable = "无法转换为 XML: ";
// Indentation grows with depth: a small but deeply nested document can need a far larger text.
constexpr std::size_t kMaxXmlBytes = std::size_t{1} << 30;

using Result = Expected<>;

Result notWritable(std::string_view why) {
  return failure(std::string(kNotWritable) + std::string(why));
}

// xmlValidateQName returns 0 for a valid name but reads only up to the first NUL, so a name such
// as "b\0" would pass as "b" without the search before it.
Result checkName(const std::string& name) {
  if (name.find('\0') == std::string::npos &&
      xmlValidateQName(reinterpret_cast<const xmlChar*>(name.c_str()), 0) == 0) {
    return {};
  }
  return notWritable("“" + name + "” 不是有效的 XML 名称");
}

// The text of a scalar; nullopt for a container. null is no text.
std::optional<std::string> scalarText(json::Value value) {
  switch (value.kind()) {
    case json::Kind::kNull:
      return std::string();
    case json::Kind::kFalse:
      return std::string("false");
    case json::Kind::kTrue:
      return std::string("true");
    case json::Kind::kNumber:
      return std::string(value.numberText());
    case json::Kind::kString:
      return value.string();
    default:
      return std::nullopt;
  }
}

// Appends `text` escaped; fails on characters XML 1.0 cannot hold (control characters but tab,
// line feed and carriage return; lone surrogates).
Result appendEscaped(std::string_view text, bool attribute, std::string& out) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // Surrogates U+D800 to U+DFFF are encoded as ED A0 80 to ED BF BF, while ordinary characters
    // under ED end at ED 9F BF; the second byte alone tells them apart.
    if (c == 0xED && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0xA0) {
      return notWritable("文本含有单独的 UTF-16 代理项（\\ud800 到 \\udfff），XML 无法表示");
    }
    // Every character the switch handles lies below 0x3F ('>' is 0x3E), so letters and the bytes
    // of multi-byte characters are copied without further tests.
    if (c >= 0x3F) {
      out += static_cast<char>(c);
      continue;
    }
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += attribute ? "&quot;" : "\"";
        break;
      // An XML reader turns a literal carriage return into a line feed, so it is written as a
      // reference in text and attributes alike. In attributes a literal tab or line feed would
      // likewise be read as a space.
      case '\r':
        out += "&#13;";
        break;
      case '\t':
        out += attribute ? "&#9;" : "\t";
        break;
      case '\n':
        out += attribute ? "&#10;" : "\n";
        break;
      default:
        if (c < 0x20) {
          char code[8];
          std::snprintf(code, sizeof code, "U+%04X", c);
          return notWritable(std::string("文本含有 XML 无法表示的控制字符 ") + code);
        }
        out += static_cast<char>(c);
    }
  }
  return {};
}

// An element to write: its name and the JSON value that is its content.
struct Element {
  std::string name;
  json::Value value;
};

class Writer {
 public:
  Result write(json::Value root) {
    // The emptiness test must come first: stepping past the first member is valid only when there
    // is one.
    if (root.kind() != json::Kind::kObject || root.members().empty() ||
        ++root.members().begin() != root.members().end()) {
      return notWritable("JSON 须是只有一个键的对象，键是根元素的名称");
    }
    const json::Member member = *root.members().begin();
    if (member.value.kind() == json::Kind::kArray) {
      return notWritable("根元素只能有一个，其值不能是数组");
    }
    text_ = R"(<?xml version="1.0" encoding="UTF-8"?>)";
    if (Result begun = beginElement({member.key.string(), member.value}, false); !begun) {
      return begun;
    }
    // Elements with children are open on the stack, so that nesting costs no stack.
    while (!open_.empty()) {
      // This reference holds only until beginElement pushes onto open_, which may move the
      // elements. That is why the child is moved out and the compact flag copied before the call.
      Open& element = open_.back();
      if (element.next == element.children.size()) {
        // The start tag was indented before this element was pushed, when the stack was one
        // shorter; subtracting one lines the end tag up with it. The root gets 0 spaces, its
        // children 2.
        if (!element.compact) newLine(open_.size() - 1);
        text_ += element.text;
        text_ += "</";
        text_ += element.name;
        text_ += '>';
        open_.pop_back();
        continue;
      }
      Element child = std::move(element.children[element.next++]);
      const bool compact = element.compact;
      if (Result begun = beginElement(std::move(child), compact); !begun) return begun;
      // Spaces grow with the square of the depth: 32768 nested start tags alone take 2 × (0 + … +
      // 32767), about 2^30 bytes.
      if (text_.size() > kMaxXmlBytes) {
        return notWritable("转换结果将超过 " + std::to_string(kMaxXmlBytes) + " 字节");
      }
    }
    return {};
  }

  std::string& text() { return text_; }

 private:
  struct Open {
    std::string name;
    std::vector<Element> children;
    std::string text;  // escaped, written before the end tag
    bool compact;      // no white space added inside
    // Index of the first child not yet begun; the element is closed once it equals the number of
    // children.
    std::size_t next = 0;
  };

  void newLine(std::size_t depth) {
    text_ += '\n';
    text_.append(2 * depth, ' ');
  }

  // Writes the start tag, and the whole element when it holds no child elements.
  Result beginElement(Element element, bool compact) {
    if (Result named = checkName(element.name); !named) return named;
    if (!compact) newLine(open_.size());
    text_ += '<';
    text_ += element.name;
    std::string text;
    std::vector<Element> children;
    if (element.value.kind() == json::Kind::kObject) {
      // Attributes go straight into the still open start tag, while text and children are
      // collected for later. An attribute may therefore follow a child: {"a": {"b": 1, "@x": 2}}
      // still gives x="2" in the tag of a.
      for (const json::Member member : element.value.members()) {
        std::string key = member.key.string();
        if (key == "#text") {
          const std::optional<std::string> content = scalarText(member.value);
          if (!content) return notWritable("“#text” 的值须是字符串、数字、布尔值或 null");
          if (Result escaped = appendEscaped(*content, false, text); !escaped) return escaped;
        } else if (key.starts_with('@')) {
          const std::optional<std::string> content = scalarText(member.value);
          if (!content)
            return notWritable("属性 “" + key + "” 的值须是字符串、数字、布尔值或 null");
          // A key of "@" alone leaves an empty name, which checkName refuses.
          key.erase(0, 1);
          if (Result named = checkName(key); !named) return named;
          text_ += ' ';
          text_ += key;
          text_ += "=\"";
          if (Result escaped = appendEscaped(*content, true, text_); !escaped) return escaped;
          text_ += '"';
        } else if (member.value.kind() == json::Kind::kArray) {
          // Each item becomes a sibling under the same name, and an empty array adds nothing:
          // {"a": {"b": []}} gives <a/>.
          for (const json::Value item : member.value.elements()) {
            if (item.kind() == json::Kind::kArray) {
              return notWritable("“" + key + "” 的数组中不能再有数组");
            }
            children.push_back({key, item});
          }
        } else {
          children.push_back({std::move(key), member.value});
        }
      }
    } else {
      // Arrays are taken apart by the element around them.
      if (Result escaped = appendEscaped(*scalarText(element.value), false, text); !escaped) {
        return escaped;
      }
    }
    if (children.empty()) {
      if (text.empty()) {
        text_ += "/>";
        return {};
      }
      text_ += '>';
      text_ += text;
      text_ += "</";
      text_ += element.name;
      text_ += '>';
      return {};
    }
    text_ += '>';
    // White space added beside text would become part of it, so text here turns indentation off
    // for all descendants too. This element's own start tag has already followed its parent's
    // setting.
    const bool compactInside = compact || !text.empty();
    open_.push_back({std::move(element.name), std::move(children), std::move(text), compactInside});
    return {};
  }

  std::string text_;
  std::vector<Open> open_;
};

}  // namespace

Expected<> jsonToXml(std::string_view input, TextSink& out) {
  const Expected<json::Document> document = json::parseTyped(input);
  if (!document) return failure(document.error());
  Writer writer;
  if (Result written = writer.write(document->root()); !written) return written;
  // Prefixes must be declared where they are used: the text read back says whether they are.
  if (const xml::ParseResult check = xml::parseDocument(writer.text()); check.error) {
    // Only the message is passed on, since a line and column would refer to the generated XML and
    // not to the JSON the user gave.
    return notWritable(check.error->message);
  }
  out.write(writer.text());
  return {};
}

}  // namespace quillbarn
