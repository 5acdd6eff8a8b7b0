/*
 * Trims typed text, parses it and returns either the document or a message.
 */
#include "core/json/typed_json.h"

#include <string>

#include "core/text/whitespace.h"

namespace quillbarn::json {

Expected<Document> parseTyped(std::string_view input) {
  const std::string_view text = trimWhitespace(input);
  if (text.empty()) return failure("请输入 JSON");
  ParseResult parsed = parse(text);
  if (!parsed.ok()) {
    // Two leading spaces give a base of 2, which describe() receives with the untrimmed input.
    const auto base = static_cast<std::size_t>(text.data() - input.data());
    return failure("无效的 JSON 格式: " + parsed.error->describe(input, base));
  }
  return std::move(parsed.document);
}

}  // namespace quillbarn::json
