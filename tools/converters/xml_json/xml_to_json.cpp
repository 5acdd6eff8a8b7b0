#include <libxml/entities.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/json/json.h"
#include "core/text/whitespace.h"
#include "core/xml/xml_document.h"
#include "tools/converters/xml_json/xml_json.h"

namespace quillbarn {
namespace {

// Bytes of text taken out of the document, entities expanded: a few lines of nested entities
// can stand for gigabytes.
constexpr std::uint64_t kMaxTextBytes = std::uint64_t{1} << 30;
constexpr std::uint64_t kMaxJsonBytes = std::uint64_t{1} << 30;

bool isXmlSpace(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::string qualifiedName(const xmlChar* prefix, const xmlChar* localName) {
  std::string name;
  if (prefix != nullptr) {
    name += xml::view(prefix);
    name += ':';
  }
  name += xml::view(localName);
  return name;
}

// An element's content as the convention sees it: its text, entities expanded, and its child
// elements gathered by name in the order each name first appears.
struct Content {
  std::string text;
  std::vector<std::string> names;
  std::vector<std::vector<const xmlNode*>> groups;     // per name
  std::unordered_map<std::string, std::size_t> group;  // of each name, while gathering
};

class Converter {
 public:
  Expected<json::Document> convert(const xmlNode* root) {
    builder_.beginObject();
    builder_.key(qualifiedName(root->ns != nullptr ? root->ns->prefix : nullptr, root->name));
    if (!beginElement(root)) return tooLarge();
    // An element with attributes or children is an open object on the stack; its children are
    // written group by group, without recursion, as elements nest up to xml::kMaxDepth deep.
    while (!open_.empty()) {
      Open& element = open_.back();
      if (element.group == element.content.groups.size()) {
        if (!isXmlSpace(element.content.text)) {
          builder_.key("#text");
          builder_.string(element.content.text);
        }
        builder_.end();
        open_.pop_back();
        continue;
      }
      const std::vector<const xmlNode*>& group = element.content.groups[element.group];
      if (element.item == 0) {
        builder_.key(element.content.names[element.group]);
        if (group.size() > 1) builder_.beginArray();
      }
      if (element.item == group.size()) {
        if (group.size() > 1) builder_.end();
        ++element.group;
        element.item = 0;
        continue;
      }
      // beginElement may grow open_, moving `element`.
      const xmlNode* child = group[element.item++];
      if (!beginElement(child)) return tooLarge();
    }
    builder_.end();
    return std::move(builder_).finish();
  }

 private:
  struct Open {
    Content content;
    std::size_t group = 0;
    std::size_t item = 0;
  };

  static Expected<json::Document> tooLarge() {
    return failure("无法转换 XML: 展开实体后的文本超过 " + std::to_string(kMaxTextBytes) + " 字节");
  }

  // Writes an element with neither attributes nor children whole; opens any other.
  bool beginElement(const xmlNode* element) {
    Content content;
    if (!gather(element->children, content)) return false;
    content.group = {};
    if (element->nsDef == nullptr && element->properties == nullptr && content.groups.empty()) {
      if (isXmlSpace(content.text)) {
        builder_.null();
      } else {
        builder_.string(content.text);
      }
      return true;
    }
    builder_.beginObject();
    for (const xmlNs* ns = element->nsDef; ns != nullptr; ns = ns->next) {
      builder_.key(ns->prefix != nullptr ? "@xmlns:" + std::string(xml::view(ns->prefix))
                                         : std::string("@xmlns"));
      builder_.string(xml::view(ns->href));
    }
    for (const xmlAttr* attribute = element->properties; attribute != nullptr;
         attribute = attribute->next) {
      std::string key = "@";
      key += qualifiedName(attribute->ns != nullptr ? attribute->ns->prefix : nullptr,
                           attribute->name);
      builder_.key(key);
      Content value;
      if (!gather(attribute->children, value)) return false;
      builder_.string(value.text);
    }
    open_.push_back({std::move(content)});
    return true;
  }

  // Adds the nodes from `first` on to `content`, reading each entity reference as its text.
  // Entities nest only as deep as libxml2 lets them.
  bool gather(const xmlNode* first, Content& content) {
    for (const xmlNode* node = first; node != nullptr; node = node->next) {
      switch (node->type) {
        case XML_TEXT_NODE:
        case XML_CDATA_SECTION_NODE: {
          const std::string_view text = xml::view(node->content);
          textBytes_ += text.size();
          if (textBytes_ > kMaxTextBytes) return false;
          content.text += text;
          break;
        }
        case XML_ENTITY_REF_NODE: {
          const xmlEntity* entity = xmlGetDocEntity(node->doc, node->name);
          if (entity != nullptr && !gather(entity->children, content)) return false;
          break;
        }
        case XML_ELEMENT_NODE:
          addChild(node, content);
          break;
        default:  // comments and processing instructions
          break;
      }
    }
    return true;
  }

  static void addChild(const xmlNode* element, Content& content) {
    std::string name =
        qualifiedName(element->ns != nullptr ? element->ns->prefix : nullptr, element->name);
    const auto [place, added] = content.group.try_emplace(name, content.groups.size());
    if (!added) {
      content.groups[place->second].push_back(element);
      return;
    }
    content.names.push_back(std::move(name));
    content.groups.push_back({element});
  }

  json::Builder builder_;
  std::vector<Open> open_;
  std::uint64_t textBytes_ = 0;
};

}  // namespace

Expected<> xmlToJson(std::string_view input, TextSink& out) {
  const std::string_view text = trimWhitespace(input);
  if (text.empty()) return failure("请输入 XML");
  const xml::ParseResult parsed = xml::parseDocument(input, text);
  if (parsed.error) {
    return failure((parsed.error->beyondLimit ? "无法转换 XML: " : "无效的 XML 格式: ") +
                   parsed.error->describe());
  }
  Expected<json::Document> document =
      Converter().convert(xmlDocGetRootElement(parsed.document.get()));
  if (!document) return failure(document.error().message);
  const json::Value root = document->root();
  if (root.source().size() + 2 * std::uint64_t{root.width()} + json::prettyWhitespaceBytes(root) >
      kMaxJsonBytes) {
    return failure("无法转换 XML: 转换结果将超过 " + std::to_string(kMaxJsonBytes) + " 字节");
  }
  json::write(root, json::Layout::kPretty, out);
  return {};
}

}  // namespace quillbarn
