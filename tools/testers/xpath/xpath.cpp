#include "tools/testers/xpath/xpath.h"

#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <vector>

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

// A default namespace of the document and the prefix it is offered under.
struct DefaultNamespace {
  std::string prefix;
  std::string uri;
};

// Binds every prefix the document declares (its first declaration, when one is declared twice)
// and each distinct default namespace under "d", "d2", "d3"…, skipping the document's own
// prefixes. Walks the tree without recursion: a deep document must not end the process.
std::vector<DefaultNamespace> bindNamespaces(xmlXPathContext* context, xmlNode* root) {
  std::set<std::string, std::less<>> prefixes;
  std::vector<std::string> defaults;
  for (xmlNode* node = root; node != nullptr;) {
    if (node->type == XML_ELEMENT_NODE) {
      for (const xmlNs* ns = node->nsDef; ns != nullptr; ns = ns->next) {
        if (ns->prefix == nullptr) {
          if (!xml::view(ns->href).empty() &&
              std::find(defaults.begin(), defaults.end(), xml::view(ns->href)) == defaults.end()) {
            defaults.emplace_back(xml::view(ns->href));
          }
        } else if (prefixes.emplace(xml::view(ns->prefix)).second) {
          xmlXPathRegisterNs(context, ns->prefix, ns->href);
        }
      }
    }
    if (node->type == XML_ELEMENT_NODE && node->children != nullptr) {
      node = node->children;
      continue;
    }
    while (node != nullptr && node != root && node->next == nullptr) node = node->parent;
    node = node == root || node == nullptr ? nullptr : node->next;
  }
  std::vector<DefaultNamespace> offered;
  const auto candidate = [](int number) {
    std::string name = "d";
    if (number > 1) name.append(std::to_string(number));
    return name;
  };
  int number = 1;
  for (std::string& uri : defaults) {
    std::string prefix = candidate(number++);
    while (prefixes.contains(prefix)) prefix = candidate(number++);
    xmlXPathRegisterNs(context, reinterpret_cast<const xmlChar*>(prefix.c_str()),
                       reinterpret_cast<const xmlChar*>(uri.c_str()));
    offered.push_back({std::move(prefix), std::move(uri)});
  }
  return offered;
}

bool isNameStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
         static_cast<unsigned char>(c) >= 0x80;
}

bool isNameChar(char c) { return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

// The expression with `prefix:` before each unprefixed name test of a location step, for the
// hint: a name that starts the expression or follows "/", "[", "(", ",", "|", an operator or an
// axis, and is no function, axis or prefix itself. String literals and prefixed names are copied
// as they stand.
std::string prefixedSteps(std::string_view path, std::string_view prefix) {
  std::string out;
  char before = '/';  // the last character outside white space and names
  for (std::size_t i = 0; i < path.size();) {
    const char c = path[i];
    if (c == '\'' || c == '"') {
      const std::size_t close = path.find(c, i + 1);
      const std::size_t end = close == std::string_view::npos ? path.size() : close + 1;
      out.append(path.substr(i, end - i));
      i = end;
      before = c;
      continue;
    }
    if (!isNameStart(c)) {
      out += c;
      if (c != ' ' && c != '\t' && c != '\n') before = c;
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < path.size() && isNameChar(path[end])) ++end;
    const std::string_view name = path.substr(i, end - i);
    if (end + 1 < path.size() && path[end] == ':' && path[end + 1] != ':') {
      // A prefixed name stays as written, its local part too.
      ++end;
      while (end < path.size() && (isNameChar(path[end]) || path[end] == '*')) ++end;
      out.append(path.substr(i, end - i));
      before = 'a';
      i = end;
      continue;
    }
    std::size_t next = end;
    while (next < path.size() && (path[next] == ' ' || path[next] == '\t')) ++next;
    const char after = next < path.size() ? path[next] : '\0';
    const bool step = (before == '/' || before == '[' || before == '(' || before == '|' ||
                       before == ':' || before == ',') &&
                      after != '(' && after != ':';
    if (step) out.append(prefix).append(":");
    out.append(name);
    // After an operator a new path may start.
    const bool isOperator =
        !step && (name == "and" || name == "or" || name == "div" || name == "mod");
    before = isOperator ? '(' : 'a';
    i = end;
  }
  return out;
}

// What to say when nothing was found in a document with a default namespace: its elements have
// names in that namespace, which an unprefixed name test never matches.
std::string defaultNamespaceHint(const DefaultNamespace& offered, std::string_view path) {
  std::string hint = "\n提示：文档有默认命名空间 " + offered.uri + "，其中的元素须带前缀查询；" +
                     "该命名空间已绑定到前缀 " + offered.prefix + ":";
  const std::string example = prefixedSteps(path, offered.prefix);
  if (example != path) hint += "，例如 " + example;
  return hint;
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
  const std::vector<DefaultNamespace> defaults =
      bindNamespaces(context.get(), xmlDocGetRootElement(read.document.get()));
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
    if (!defaults.empty()) out.write(defaultNamespaceHint(defaults.front(), path));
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
