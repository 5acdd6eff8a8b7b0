/*
 * Turns typed SVG text into text that can be drawn as a picture. The input is trimmed and parsed,
 * the root element's name and namespace are checked, and a root without a namespace gets the SVG
 * one. That last step edits the text rather than writing the tree out again, so the rest of the
 * user's markup stays as typed.
 */
#include "tools/graphics/svg_preview/svg_preview.h"

#include "core/text/whitespace.h"
#include "core/xml/xml_document.h"

namespace quillbarn {
namespace {

constexpr std::string_view kSvgNamespace = "http://www.w3.org/2000/svg";

// Where the root element's start tag begins in well-formed XML: past the declaration, comments,
// processing instructions, the document type (with its internal subset) and white space.
std::size_t rootTagStart(std::string_view xml) {
  std::size_t at = 0;
  while (at < xml.size()) {
    if (xml[at] != '<') {
      ++at;
    } else if (xml.substr(at, 4) == "<!--") {
      // The caller has parsed the text already, so the closing mark is sure to be found.
      at = xml.find("-->", at + 4) + 3;
    } else if (xml.substr(at, 2) == "<?") {
      at = xml.find("?>", at + 2) + 2;
    } else if (xml.substr(at, 2) == "<!") {
      // A quoted '>' or ']' and the internal subset's own declarations are skipped whole.
      int depth = 0;
      char quote = 0;
      // Starts past the opening '<' so that it is not counted. In <!DOCTYPE svg [<!ENTITY e '>'>]>
      // the entity raises depth to 1, its quoted '>' is passed over, its own '>' brings depth back
      // to 0, and the last one ends the loop.
      for (++at; at < xml.size(); ++at) {
        const char c = xml[at];
        if (quote != 0) {
          if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
          quote = c;
        } else if (c == '<') {
          ++depth;
        } else if (c == '>' && depth-- == 0) {
          break;
        }
      }
      ++at;
    } else {
      return at;
    }
  }
  return xml.size();
}

}  // namespace

Expected<std::string> svgForPreview(std::string_view input) {
  const std::string_view svg = trimWhitespace(input);
  if (svg.empty()) return failure("请输入 SVG 代码");
  const xml::ParseResult read = xml::parseDocument(input, svg);
  if (read.error) return failure("无效的 SVG: " + read.error->describe());
  // The tree belongs to read.document, which has to outlive root.
  const xmlNode* root = xmlDocGetRootElement(read.document.get());
  const std::string_view rootNamespace = root->ns != nullptr ? xml::view(root->ns->href) : "";
  if (xml::view(root->name) != "svg" ||
      (!rootNamespace.empty() && rootNamespace != kSvgNamespace)) {
    const std::string_view prefix = root->ns != nullptr ? xml::view(root->ns->prefix) : "";
    const std::string name = prefix.empty()
                                 ? std::string(xml::view(root->name))
                                 : std::string(prefix) + ":" + std::string(xml::view(root->name));
    return failure("无效的 SVG: 根元素是 " + name + "，不是 svg");
  }
  std::string shown(svg);
  if (rootNamespace.empty()) {
    // A root in no namespace carries no prefix, so its tag begins with exactly "<svg", four
    // characters. The attribute goes in right after them, before the root's own.
    shown.insert(rootTagStart(svg) + 4, " xmlns=\"" + std::string(kSvgNamespace) + "\"");
  }
  return shown;
}

}  // namespace quillbarn
