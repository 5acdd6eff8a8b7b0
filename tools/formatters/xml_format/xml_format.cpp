#include "tools/formatters/xml_format/xml_format.h"

#include <libxml/SAX2.h>
#include <libxml/entities.h>

#include <cstdint>
#include <vector>

#include "core/text/whitespace.h"
#include "tools/formatters/xml_format/xml_sax_pass.h"

namespace quillbarn {
namespace {

using Chars = const xmlChar*;

std::string_view view(Chars text) { return reinterpret_cast<const char*>(text); }
std::string_view view(Chars text, int length) {
  return {reinterpret_cast<const char*>(text), static_cast<std::size_t>(length)};
}

bool isXmlSpace(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// An internal entity's text arrives, parsed, just before the reference to it; an entity declared
// outside the document, or not at all, arrives as the reference alone.
bool isExpanded(void* parserContext, Chars name) {
  const xmlEntity* entity = xmlSAX2GetEntity(parserContext, name);
  return entity != nullptr && entity->etype == XML_INTERNAL_GENERAL_ENTITY;
}

// What the first pass learns about each element, in document order.
enum ElementFacts : std::uint8_t {
  kHasChildNode = 1,  // an element, comment or processing instruction
  kHasText = 2,       // text other than white space, CDATA or an entity reference
  kPreserved = 4,     // xml:space="preserve"
};

// First pass: checks well-formedness and notes which elements hold only white space between
// their child nodes, whose content may therefore be laid out.
class Survey final : public XmlSaxPass {
 public:
  Survey() {
    handler_.startElementNs = start;
    handler_.endElementNs = end;
    handler_.characters = handler_.ignorableWhitespace = characters;
    handler_.cdataBlock = cdata;
    handler_.reference = reference;
    handler_.comment = comment;
    handler_.processingInstruction = instruction;
  }

  std::vector<std::uint8_t> facts;

 private:
  static void start(void* context, Chars, Chars, Chars, int, Chars*, int attributeCount, int,
                    Chars* attributes) {
    Survey& survey = self<Survey>(context);
    survey.mark(kHasChildNode);
    std::uint8_t element = 0;
    for (int i = 0; i < attributeCount; ++i) {
      Chars* attribute = attributes + 5 * i;
      if (attribute[1] != nullptr && view(attribute[1]) == "xml" && view(attribute[0]) == "space" &&
          view(attribute[3], static_cast<int>(attribute[4] - attribute[3])) == "preserve") {
        element |= kPreserved;
      }
    }
    survey.open_.push_back(survey.facts.size());
    survey.facts.push_back(element);
  }
  static void end(void* context, Chars, Chars, Chars) { self<Survey>(context).open_.pop_back(); }
  static void characters(void* context, Chars text, int length) {
    if (!isXmlSpace(view(text, length))) self<Survey>(context).mark(kHasText);
  }
  static void cdata(void* context, Chars, int) { self<Survey>(context).mark(kHasText); }
  static void reference(void* context, Chars name) {
    if (!isExpanded(context, name)) self<Survey>(context).mark(kHasText);
  }
  static void comment(void* context, Chars) {
    if (!inDocumentTypeDeclaration(context)) self<Survey>(context).mark(kHasChildNode);
  }
  static void instruction(void* context, Chars, Chars) {
    if (!inDocumentTypeDeclaration(context)) self<Survey>(context).mark(kHasChildNode);
  }

  void mark(std::uint8_t fact) {
    if (!open_.empty()) facts[open_.back()] |= fact;
  }

  std::vector<std::size_t> open_;
};

// Second pass: writes the document in normal form, in chunks.
class Writer final : public XmlSaxPass {
 public:
  Writer(const std::vector<std::uint8_t>& facts, TextSink& out) : facts_(facts), out_(out) {
    handler_.startElementNs = start;
    handler_.endElementNs = end;
    handler_.characters = handler_.ignorableWhitespace = characters;
    handler_.cdataBlock = cdata;
    handler_.reference = reference;
    handler_.comment = comment;
    handler_.processingInstruction = instruction;
    handler_.externalSubset = documentType;
    buffer_.reserve(kChunk + 4096);
  }

  // The XML declaration, on the first line.
  void writeDeclaration(std::string_view declaration) {
    beginNode();
    write(declaration);
  }

  void flush() {
    out_.write(buffer_);
    buffer_.clear();
  }

 private:
  static constexpr std::size_t kChunk = 1 << 16;

  struct Open {
    bool laidOut;  // child nodes go on lines of their own
    bool frozen;   // this content and everything below it is written as read
  };

  static void start(void* context, Chars localName, Chars prefix, Chars, int namespaceCount,
                    Chars* namespaces, int attributeCount, int, Chars* attributes) {
    Writer& writer = self<Writer>(context);
    writer.beginNode();
    const std::uint8_t facts = writer.facts_[writer.nextElement_++];
    const bool frozen = (!writer.open_.empty() && writer.open_.back().frozen) ||
                        (facts & (kHasText | kPreserved)) != 0;
    writer.open_.push_back({!frozen && (facts & kHasChildNode) != 0, frozen});
    writer.write("<");
    writer.writeName(prefix, localName);
    for (int i = 0; i < namespaceCount; ++i) {
      writer.write(namespaces[2 * i] == nullptr ? " xmlns" : " xmlns:");
      if (namespaces[2 * i] != nullptr) writer.write(view(namespaces[2 * i]));
      writer.write("=\"");
      writer.writeEscaped(view(namespaces[2 * i + 1]), true);
      writer.write("\"");
    }
    for (int i = 0; i < attributeCount; ++i) {
      Chars* attribute = attributes + 5 * i;
      writer.write(" ");
      writer.writeName(attribute[1], attribute[0]);
      writer.write("=\"");
      writer.writeAttributeValue(view(attribute[3], static_cast<int>(attribute[4] - attribute[3])));
      writer.write("\"");
    }
    writer.tagOpen_ = true;
  }

  static void end(void* context, Chars localName, Chars prefix, Chars) {
    Writer& writer = self<Writer>(context);
    const Open element = writer.open_.back();
    writer.open_.pop_back();
    if (writer.tagOpen_) {
      writer.tagOpen_ = false;
      writer.write("/>");
      return;
    }
    if (element.laidOut) writer.newLine(writer.open_.size());
    writer.write("</");
    writer.writeName(prefix, localName);
    writer.write(">");
  }

  static void characters(void* context, Chars text, int length) {
    Writer& writer = self<Writer>(context);
    // Only white space stands between the child nodes of a laid-out element: line breaks and
    // indentation take its place.
    if (!writer.open_.empty() && writer.open_.back().laidOut) return;
    writer.closeTag();
    writer.writeEscaped(view(text, length), false);
  }

  static void cdata(void* context, Chars text, int length) {
    Writer& writer = self<Writer>(context);
    writer.closeTag();
    writer.write("<![CDATA[");
    writer.write(view(text, length));
    writer.write("]]>");
  }

  // Only references to entities whose text is unknown here are written as references.
  static void reference(void* context, Chars name) {
    if (isExpanded(context, name)) return;
    Writer& writer = self<Writer>(context);
    writer.closeTag();
    writer.write("&");
    writer.write(view(name));
    writer.write(";");
  }

  static void comment(void* context, Chars text) {
    if (inDocumentTypeDeclaration(context)) return;
    Writer& writer = self<Writer>(context);
    writer.beginNode();
    writer.write("<!--");
    writer.write(view(text));
    writer.write("-->");
  }

  static void instruction(void* context, Chars target, Chars data) {
    if (inDocumentTypeDeclaration(context)) return;
    Writer& writer = self<Writer>(context);
    writer.beginNode();
    writer.write("<?");
    writer.write(view(target));
    if (data != nullptr && *data != 0) {
      writer.write(" ");
      writer.write(view(data));
    }
    writer.write("?>");
  }

  // Called once the internal subset has been read (nothing outside the text is loaded).
  static void documentType(void* context, Chars, Chars, Chars) {
    auto* parser = static_cast<xmlParserCtxt*>(context);
    if (parser->myDoc == nullptr || parser->myDoc->intSubset == nullptr) return;
    Writer& writer = self<Writer>(context);
    xmlBuffer* buffer = xmlBufferCreate();
    if (buffer == nullptr) throw std::bad_alloc();
    xmlNodeDump(buffer, parser->myDoc, reinterpret_cast<xmlNode*>(parser->myDoc->intSubset), 0, 0);
    writer.beginNode();
    writer.write(view(xmlBufferContent(buffer), xmlBufferLength(buffer)));
    xmlBufferFree(buffer);
  }

  void write(std::string_view text) {
    buffer_.append(text);
    if (buffer_.size() >= kChunk) flush();
  }

  // Starts a child node: inside a laid-out element on a line of its own, at the top level on
  // the line after the previous node.
  void beginNode() {
    if (open_.empty()) {
      if (wroteTopLevel_) write("\n");
      wroteTopLevel_ = true;
      return;
    }
    closeTag();
    if (open_.back().laidOut) newLine(open_.size());
  }

  void closeTag() {
    if (!tagOpen_) return;
    tagOpen_ = false;
    write(">");
  }

  void newLine(std::size_t depth) {
    write("\n");
    for (std::size_t i = 0; i < depth; ++i) write("  ");
  }

  void writeName(Chars prefix, Chars localName) {
    if (prefix != nullptr) {
      write(view(prefix));
      write(":");
    }
    write(view(localName));
  }

  // Escapes markup characters; in attribute values also the quote and the white space that
  // attribute-value normalisation would otherwise turn into spaces.
  void writeEscaped(std::string_view text, bool attribute) {
    std::size_t done = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      std::string_view escape;
      switch (text[i]) {
        case '&':
          escape = "&amp;";
          break;
        case '<':
          escape = "&lt;";
          break;
        case '>':
          escape = "&gt;";
          break;
        case '\r':
          escape = "&#13;";
          break;
        case '"':
          escape = attribute ? "&quot;" : "";
          break;
        case '\t':
          escape = attribute ? "&#9;" : "";
          break;
        case '\n':
          escape = attribute ? "&#10;" : "";
          break;
        default:
          break;
      }
      if (escape.empty()) continue;
      write(text.substr(done, i - done));
      write(escape);
      done = i + 1;
    }
    write(text.substr(done));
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
        write("&amp;");
        value.remove_prefix(5);
        continue;
      }
      const std::size_t semicolon = value.find(';');
      const std::size_t length = semicolon == std::string_view::npos ? value.size() : semicolon + 1;
      write(value.substr(0, length));
      value.remove_prefix(length);
    }
  }

  const std::vector<std::uint8_t>& facts_;
  TextSink& out_;
  std::string buffer_;
  std::vector<Open> open_;
  std::size_t nextElement_ = 0;
  bool tagOpen_ = false;  // "<name attributes" written, its ">" not yet
  bool wroteTopLevel_ = false;
};

// The XML declaration as the user wrote it, or nothing.
std::string_view declaration(std::string_view text) {
  if (!text.starts_with("<?xml") || text.size() < 6 || !isXmlSpace(text.substr(5, 1))) return {};
  const std::size_t end = text.find("?>");
  return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 2);
}

}  // namespace

std::optional<std::string> formatXml(std::string_view input, TextSink& out) {
  const std::string_view text = trimWhitespace(input);
  if (text.empty()) return "请输入 XML";
  Survey survey;
  if (const std::optional<xml::ParseError> error = survey.run(input, text)) {
    return "无效的 XML 格式: " + error->describe();
  }
  Writer writer(survey.facts, out);
  if (const std::string_view xmlDeclaration = declaration(text); !xmlDeclaration.empty()) {
    writer.writeDeclaration(xmlDeclaration);
  }
  // The text read the same the first time; a second verdict cannot differ.
  (void)writer.run(input, text);
  writer.flush();
  return std::nullopt;
}

}  // namespace quillbarn
