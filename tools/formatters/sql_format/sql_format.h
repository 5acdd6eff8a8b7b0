#pragma once

#include <string_view>

#include "core/failure.h"
#include "core/text/text_sink.h"

namespace quillbarn {

// "SQL 格式化": lays SQL out a clause per line, each statement on its own lines (formatSql), or
// writes it on one line without comments (minifySql). Literals ('…', E'…', $$…$$), quoted
// identifiers and comments pass through untouched. Return the tool's message on failure.
Expected<> formatSql(std::string_view input, TextSink& out);
Expected<> minifySql(std::string_view input, TextSink& out);

}  // namespace quillbarn
