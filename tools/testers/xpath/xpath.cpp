#include "tools/testers/xpath/xpath.h"

#include <libxml/xpath.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>

#include "core/owned.h"
#include "core/text/whitespace.h"
#include "core/xml/xml_document.h"
#include "tools/testers/capped_sink.h"
#include "tools/testers/xpath/entity_expansion.h"
#include "tools/testers/xpath/xml_error_capture.h"

namespace quillbarn {
namespace {

// Text that entities may expand to, wherever the query reads it: this much, or four times the
// input if that is more. Documents declare entities for names of characters and short phrases;
// a few kilobytes of nested ones can stand for gigabytes.
constexpr std::uint64_t kMinExpansionBytes = std::uint64_t{16} << 20;
constexpr std::uint64_t kExpansionPerInputByte = 4;

// The name a web page's DOM gives the node's interface, shown for a node without text.
std::string_view interfaceName(const xmlNode* node) {
  switch (node->type) {
    case XML_ELEMENT_NODE:
      return "Element";
    case XML_ATTRIBUTE_NODE:
      return "Attr";
    case XML_TEXT_NODE:
      return "Text";
    case XML_CDATA_SECTION_NODE:
      return "CDATASection";
    case XML_COMMENT_NODE:
      return "Comment";
    case XML_PI_NODE:
      return "ProcessingInstruction";
    case XML_DOCUMENT_NODE:
      return "XMLDocument";
    default:
      return "Node";
  }
}

// The node's text content as the DOM defines it: an element's text and CDATA below it, an
// attribute's value, a character node's data. A document has none.
std::string textContent(const xmlNode* node) {
  if (node->type == XML_NAMESPACE_DECL) {
    const auto* ns = reinterpret_cast<const xmlNs*>(node);
    return ns->href != nullptr ? reinterpret_cast<const char*>(ns->href) : "";
  }
  if (node->type == XML_DOCUMENT_NODE) return "";
  std::unique_ptr<xmlChar, decltype(xmlFree)> content(xmlNodeGetContent(node), xmlFree);
  return content ? reinterpret_cast<const char*>(content.get()) : "";
}

std::string_view kindOfResult(xmlXPathObjectType type) {
  switch (type) {
    case XPATH_BOOLEAN:
      return "布尔值";
    case XPATH_NUMBER:
      return "数字";
    case XPATH_STRING:
      return "字符串";
    default:
      return "其他类型";
  }
}

}  // namespace

Expected<> queryXPath(std::string_view xmlText, std::string_view expression, TextSink& out) {
  const std::string_view text = trimWhitespace(xmlText);
  const std::string path(trimWhitespace(expression));
  if (text.empty()) return failure("请输入 XML 数据");
  if (path.empty()) return failure("请输入 XPath 表达式");
  // libxml2 reads the expression up to its first NUL; a NUL cut short is refused, not ignored.
  if (path.find('\0') != std::string::npos)
    return failure("XPath 查询失败: 表达式中不能含有空字符");

  const xml::ParseResult read = xml::parseDocument(xmlText, text);
  if (read.error) return failure("XML 解析失败: " + read.error->describe());
  const xmlDtd* subset = read.document->intSubset;
  if (subset != nullptr && subset->entities != nullptr) {
    const std::uint64_t bound =
        std::max(kMinExpansionBytes, kExpansionPerInputByte * std::uint64_t{text.size()});
    if (expandedTextBytes(read.document.get(), bound) > bound) {
      return failure("XML 解析失败: 实体展开后的文本将超过 " + std::to_string(bound) + " 字节");
    }
  }

  XmlErrorCapture capture;
  Owned<xmlXPathContext, xmlXPathFreeContext> context(xmlXPathNewContext(read.document.get()));
  if (!context) throw std::bad_alloc();
  context->node = reinterpret_cast<xmlNode*>(read.document.get());
  Owned<xmlXPathObject, xmlXPathFreeObject> result(
      xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(path.c_str()), context.get()));
  if (!result) {
    return failure("XPath 查询失败: " + capture.message().value_or("表达式无效"));
  }
  if (result->type != XPATH_NODESET) {
    return failure("XPath 查询失败: 表达式的结果是" + std::string(kindOfResult(result->type)) +
                   "，不是节点集");
  }

  const xmlNodeSet* nodes = result->nodesetval;
  if (nodes == nullptr || nodes->nodeNr == 0) {
    out.write("无匹配结果");
    return {};
  }
  try {
    CappedSink lines;
    for (int i = 0; i < nodes->nodeNr; ++i) {
      if (i > 0) lines.write("\n");
      const std::string content = textContent(nodes->nodeTab[i]);
      if (content.empty()) {
        lines.write("[object ");
        lines.write(interfaceName(nodes->nodeTab[i]));
        lines.write("]");
      } else {
        lines.write(content);
      }
    }
    out.write(lines.text);
  } catch (const ResultTooLarge&) {
    return failure("XPath 查询失败: 结果过大（超过 1 GiB）");
  }
  return {};
}

}  // namespace quillbarn
