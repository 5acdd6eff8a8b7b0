#include "tools/formatters/xml_format/xml_format.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "core/owned.h"
#include "core/text/whitespace.h"
#include "tools/formatters/formatted_size.h"
#include "tools/formatters/markup/markup_minify.h"
#include "tools/formatters/xml_format/gap_list.h"
#include "tools/formatters/xml_format/xml_sax_pass.h"

namespace quillbarn {
namespace {

using Chars = const xmlChar*;

std::string_view view(Chars text) { return reinterpret_cast<const char*>(text); }
std::string_view view(Chars text, int length) {
  return {reinterpret_cast<const char*>(text), static_cast<std::size_t>(length)};
}

bool isXmlSpace(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

// Writes the document in normal form in one streaming read. Whether an element's content is
// laid out (child nodes on lines of their own) is known only at its end, or at the end of an
// element around it that turns out to hold text; so the white space before each child node and
// before each end tag is kept aside as a gap, and the gaps are settled once the read is done.
class Writer final : public XmlSaxPass {
 public:
  explicit Writer(std::size_t inputSize) {
    handler_.startElementNs = start;
    handler_.endElementNs = end;
    handler_.characters = handler_.ignorableWhitespace = characters;
    handler_.cdataBlock = cdata;
    handler_.reference = reference;
    handler_.comment = comment;
    handler_.processingInstruction = instruction;
    handler_.externalSubset = documentType;
    // Reserved, not touched: pages are used only as they fill, and for everyday documents
    // (a gap of a few bytes per 16 bytes or fewer) nothing is moved while the text is read.
    text_.reserve(inputSize + inputSize / 4);
    gaps_.reserve(inputSize / 2 + 16);
  }

  // The XML declaration, on the first line.
  void writeDeclaration(std::string_view declaration) {
    beginNode();
    text_.append(declaration);
  }

  // The size of the text once every gap is settled.
  std::uint64_t finishedSize() const {
    std::uint64_t size = text_.size();
    gaps_.forEach([&](const Gap& gap) {
      if (hasChild_[gap.element]) size += 1 + 2 * std::uint64_t{gap.depth} - gap.length;
    });
    return size;
  }

  // Settles every gap and hands the text on: short stretches gathered into chunks, long ones
  // straight from the text, so that it is never copied whole.
  void finish(TextSink& out) {
    std::string chunk;
    chunk.reserve(kChunk + 4096);
    const auto pass = [&](std::string_view stretch) {
      if (chunk.size() + stretch.size() >= kChunk) {
        out.write(chunk);
        chunk.clear();
        if (stretch.size() >= kChunk) return out.write(stretch);
      }
      chunk.append(stretch);
    };
    const std::string_view text = text_;
    std::size_t done = 0;
    gaps_.forEach([&](const Gap& gap) {
      if (!hasChild_[gap.element]) return;  // its white space stays in the text
      pass(text.substr(done, gap.at - done));
      chunk += '\n';
      chunk.append(2 * gap.depth, ' ');
      done = gap.at + gap.length;
    });
    pass(text.substr(done));
    out.write(chunk);
  }

 private:
  static constexpr std::uint32_t kMaxElements = UINT32_MAX;
  static constexpr std::size_t kChunk = std::size_t{1} << 20;
  static constexpr std::size_t kNoSpace = static_cast<std::size_t>(-1);

  struct Open {
    std::uint32_t element;   // index into hasChild_
    GapList::Mark firstGap;  // gaps_ from here on lie inside this element
    bool frozen;             // this element or one around it holds text: written as read
  };

  static void start(void* context, Chars localName, Chars prefix, Chars, int namespaceCount,
                    Chars* namespaces, int attributeCount, int, Chars* attributes) {
    guarded<Writer>(context, [&](Writer& writer) {
      if (!xml::ParseGuard::enterElement(context)) return;
      writer.beginNode();
      if (writer.hasChild_.size() >= kMaxElements) throw std::bad_alloc();
      bool frozen = !writer.open_.empty() && writer.open_.back().frozen;
      std::string& text = writer.text_;
      text += '<';
      writer.writeName(prefix, localName);
      for (int i = 0; i < namespaceCount; ++i) {
        text += namespaces[2 * i] == nullptr ? " xmlns" : " xmlns:";
        if (namespaces[2 * i] != nullptr) text += view(namespaces[2 * i]);
        text += "=\"";
        writer.writeEscaped(view(namespaces[2 * i + 1]), true);
        text += '"';
      }
      for (int i = 0; i < attributeCount; ++i) {
        Chars* attribute = attributes + 5 * i;
        const std::string_view value =
            view(attribute[3], static_cast<int>(attribute[4] - attribute[3]));
        if (attribute[1] != nullptr && view(attribute[1]) == "xml" &&
            view(attribute[0]) == "space" && value == "preserve") {
          frozen = true;
        }
        text += ' ';
        writer.writeName(attribute[1], attribute[0]);
        text += "=\"";
        writer.writeAttributeValue(value);
        text += '"';
      }
      writer.open_.push_back(
          {static_cast<std::uint32_t>(writer.hasChild_.size()), writer.gaps_.mark(), frozen});
      writer.hasChild_.push_back(false);
      writer.tagOpen_ = true;
    });
  }

  static void end(void* context, Chars localName, Chars prefix, Chars) {
    guarded<Writer>(context, [&](Writer& writer) {
      const Open element = writer.open_.back();
      writer.open_.pop_back();
      if (writer.tagOpen_) {
        writer.tagOpen_ = false;
        writer.text_ += "/>";
        return;
      }
      writer.closeTag();
      writer.addGap(element, writer.open_.size());
      writer.text_ += "</";
      writer.writeName(prefix, localName);
      writer.text_ += '>';
    });
  }

  static void characters(void* context, Chars text, int length) {
    guarded<Writer>(context, [&](Writer& writer) {
      const std::string_view chars = view(text, length);
      if (isXmlSpace(chars)) {
        writer.closeTag();
        if (writer.spaceStart_ == kNoSpace) writer.spaceStart_ = writer.text_.size();
        writer.text_ += chars;
        return;
      }
      writer.beginText();
      writer.writeEscaped(chars, false);
    });
  }

  static void cdata(void* context, Chars text, int length) {
    guarded<Writer>(context, [&](Writer& writer) {
      writer.beginText();
      writer.text_ += "<![CDATA[";
      writer.text_ += view(text, length);
      writer.text_ += "]]>";
    });
  }

  // References are written as typed: their text is the entity's, declared once.
  static void reference(void* context, Chars name) {
    guarded<Writer>(context, [&](Writer& writer) {
      writer.beginText();
      writer.text_ += '&';
      writer.text_ += view(name);
      writer.text_ += ';';
    });
  }

  static void comment(void* context, Chars text) {
    guarded<Writer>(context, [&](Writer& writer) {
      if (inDocumentTypeDeclaration(context)) return;
      writer.beginNode();
      writer.text_ += "<!--";
      writer.text_ += view(text);
      writer.text_ += "-->";
    });
  }

  static void instruction(void* context, Chars target, Chars data) {
    guarded<Writer>(context, [&](Writer& writer) {
      if (inDocumentTypeDeclaration(context)) return;
      writer.beginNode();
      writer.text_ += "<?";
      writer.text_ += view(target);
      if (data != nullptr && *data != 0) {
        writer.text_ += ' ';
        writer.text_ += view(data);
      }
      writer.text_ += "?>";
    });
  }

  // Called once the internal subset has been read (nothing outside the text is loaded).
  static void documentType(void* context, Chars, Chars, Chars) {
    guarded<Writer>(context, [&](Writer& writer) {
      auto* parser = static_cast<xmlParserCtxt*>(context);
      if (parser->myDoc == nullptr || parser->myDoc->intSubset == nullptr) return;
      const Owned<xmlBuffer, xmlBufferFree> buffer(xmlBufferCreate());
      if (!buffer) throw std::bad_alloc();
      xmlNodeDump(buffer.get(), parser->myDoc, reinterpret_cast<xmlNode*>(parser->myDoc->intSubset),
                  0, 0);
      writer.beginNode();
      writer.text_ += view(xmlBufferContent(buffer.get()), xmlBufferLength(buffer.get()));
    });
  }

  // Starts a child node: inside an element after a gap, at the top level on the next line.
  void beginNode() {
    if (open_.empty()) {
      if (!text_.empty()) text_ += '\n';
      return;
    }
    hasChild_[open_.back().element] = true;
    closeTag();
    addGap(open_.back(), open_.size());
  }

  // Starts text, CDATA or a reference: the element holds text, and is written as read.
  void beginText() {
    if (open_.empty()) return;
    Open& element = open_.back();
    // Text freezes the element's layout and all below it: its gaps (and theirs) are dropped.
    if (!element.frozen) {
      gaps_.dropFrom(element.firstGap);
      element.frozen = true;
    }
    closeTag();
    spaceStart_ = kNoSpace;
  }

  // The gap before a node or end tag inside `element`, `depth` levels deep; none in frozen
  // elements, whose white space simply stays in the text.
  void addGap(const Open& element, std::size_t depth) {
    const std::size_t at = spaceStart_ == kNoSpace ? text_.size() : spaceStart_;
    spaceStart_ = kNoSpace;
    if (element.frozen || isLaidOut(std::string_view(text_).substr(at), depth)) return;
    if (text_.size() - at > UINT32_MAX) throw std::bad_alloc();
    gaps_.add({at, static_cast<std::uint32_t>(text_.size() - at), element.element,
               static_cast<std::uint32_t>(depth)});
  }

  // Whether the white space is already the line break and indentation a gap would put there,
  // so that settling the gap either way leaves it as it is: such a gap need not be kept, which
  // spares a gap per line of a document formatted already.
  static bool isLaidOut(std::string_view space, std::size_t depth) {
    return space.size() == 1 + 2 * depth && space.front() == '\n' &&
           space.find_first_not_of(' ', 1) == std::string_view::npos;
  }

  void closeTag() {
    if (!tagOpen_) return;
    tagOpen_ = false;
    text_ += '>';
  }

  void writeName(Chars prefix, Chars localName) {
    if (prefix != nullptr) {
      text_ += view(prefix);
      text_ += ':';
    }
    text_ += view(localName);
  }

  // Escapes markup characters; in attribute values also the quote and the white space that
  // attribute-value normalisation would otherwise turn into spaces.
  void writeEscaped(std::string_view text, bool attribute) {
    std::size_t done = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      // Every character that is escaped sorts at or below ">".
      if (static_cast<unsigned char>(text[i]) > '>') continue;
      const std::string_view escape = escapeOf(text[i], attribute);
      if (escape.empty()) continue;
      text_.append(text.substr(done, i - done));
      text_.append(escape);
      done = i + 1;
    }
    text_.append(text.substr(done));
  }

  static std::string_view escapeOf(char c, bool attribute) {
    switch (c) {
      case '&':
        return "&amp;";
      case '<':
        return "&lt;";
      case '>':
        return "&gt;";
      case '\r':
        return "&#13;";
      case '"':
        return attribute ? "&quot;" : "";
      case '\t':
        return attribute ? "&#9;" : "";
      case '\n':
        return attribute ? "&#10;" : "";
      default:
        return "";
    }
  }

  // libxml2 hands attribute values with "&" as "&#38;" and references to entities it did not
  // expand as "&name;".
  void writeAttributeValue(std::string_view value) {
    while (!value.empty()) {
      const std::size_t ampersand = value.find('&');
      writeEscaped(value.substr(0, ampersand), true);
      if (ampersand == std::string_view::npos) return;
      value.remove_prefix(ampersand);
      if (value.starts_with("&#38;")) {
        text_ += "&amp;";
        value.remove_prefix(5);
        continue;
      }
      const std::size_t semicolon = value.find(';');
      const std::size_t length = semicolon == std::string_view::npos ? value.size() : semicolon + 1;
      text_.append(value.substr(0, length));
      value.remove_prefix(length);
    }
  }

  std::string text_;  // the document as read, white space between nodes included
  GapList gaps_;
  std::vector<bool> hasChild_;  // per element in document order: an element, comment or PI
  std::vector<Open> open_;
  std::size_t spaceStart_ = kNoSpace;  // where the white space since the last node starts
  bool tagOpen_ = false;               // "<name attributes" written, its ">" not yet
};

// The XML declaration as the user wrote it, or nothing.
std::string_view declaration(std::string_view text) {
  if (!text.starts_with("<?xml") || text.size() < 6 || !isXmlSpace(text.substr(5, 1))) return {};
  const std::size_t end = text.find("?>");
  return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 2);
}

}  // namespace

Expected<> formatXml(std::string_view input, TextSink& out) {
  const std::string_view text = trimWhitespace(input);
  if (text.empty()) return failure("请输入 XML");
  Writer writer(text.size());
  if (const std::string_view xmlDeclaration = declaration(text); !xmlDeclaration.empty()) {
    writer.writeDeclaration(xmlDeclaration);
  }
  if (const std::optional<xml::ParseError> error = writer.run(input, text)) {
    return failure((error->beyondLimit ? "无法格式化 XML: " : "无效的 XML 格式: ") +
                   error->describe());
  }
  if (writer.finishedSize() > kMaxFormattedBytes) return failure(std::string(kFormattedTooLarge));
  writer.finish(out);
  return {};
}

Expected<> minifyXml(std::string_view input, TextSink& out) {
  const std::string_view text = trimWhitespace(input);
  if (text.empty()) return failure("请输入 XML");
  minifyMarkup(text, false, out);
  return {};
}

}  // namespace quillbarn
