#pragma once

#include <string_view>

#include "core/failure.h"
#include "core/json/json.h"

namespace quillbarn::json {

// Reads the JSON a user typed into a tool, white space around it left out: the document, or the
// tools' message, "请输入 JSON" or "无效的 JSON 格式: " and where it goes wrong, counted in `input`
// as the user sees it. The document points into `input`, which must outlive it.
Expected<Document> parseTyped(std::string_view input);

}  // namespace quillbarn::json
