#include "tools/testers/xpath/entity_expansion.h"

#include <libxml/entities.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace quillbarn {
namespace {

class Counter {
 public:
  explicit Counter(std::uint64_t bound) : bound_(bound) {}

  // Text bytes of the nodes from `first` on and all below them, with entities expanded.
  std::uint64_t count(const xmlNode* first) {
    std::uint64_t total = 0;
    std::vector<const xmlNode*> pending;
    for (const xmlNode* node = first; node != nullptr; node = node->next) pending.push_back(node);
    std::reverse(pending.begin(), pending.end());
    while (!pending.empty() && total <= bound_) {
      const xmlNode* node = pending.back();
      pending.pop_back();
      switch (node->type) {
        case XML_TEXT_NODE:
        case XML_CDATA_SECTION_NODE:
          total += static_cast<std::uint64_t>(xmlStrlen(node->content));
          continue;
        case XML_ENTITY_REF_NODE:
          total += entity(xmlGetDocEntity(node->doc, node->name));
          continue;
        case XML_ELEMENT_NODE:
          for (const xmlAttr* attribute = node->properties; attribute != nullptr;
               attribute = attribute->next) {
            total += count(attribute->children);
          }
          for (const xmlNode* child = node->last; child != nullptr; child = child->prev) {
            pending.push_back(child);
          }
          continue;
        default:
          continue;
      }
    }
    return std::min(total, bound_ + 1);
  }

 private:
  // The expanded size of an internal entity's text, counted once per entity. libxml2 refuses
  // loops while parsing; one met here anyway counts as empty.
  std::uint64_t entity(const xmlEntity* entity) {
    if (entity == nullptr || entity->etype != XML_INTERNAL_GENERAL_ENTITY) return 0;
    const auto [place, added] = sizes_.try_emplace(entity, 0);
    if (!added) return place->second;
    const std::uint64_t size = count(entity->children);
    sizes_[entity] = size;
    return size;
  }

  std::uint64_t bound_;
  std::unordered_map<const xmlEntity*, std::uint64_t> sizes_;
};

}  // namespace

std::uint64_t expandedTextBytes(const xmlDoc* document, std::uint64_t bound) {
  return Counter(bound).count(document->children);
}

}  // namespace quillbarn
