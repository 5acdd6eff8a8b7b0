#pragma once

#include <string_view>

#include "core/failure.h"
#include "core/text/text_sink.h"

namespace quillbarn {

// "JSON 格式化": reads JSON text strictly and writes it back indented by two spaces per level
// (formatJson) or without any white space (minifyJson). Return the tool's message on failure.
Expected<> formatJson(std::string_view input, TextSink& out);
Expected<> minifyJson(std::string_view input, TextSink& out);

}  // namespace quillbarn
