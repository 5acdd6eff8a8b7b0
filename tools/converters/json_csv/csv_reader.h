#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/failure.h"

namespace quillbarn {

// Reads RFC 4180 CSV record by record and hands each to `record` with its line number (of its
// first line). Records end at CRLF, LF or CR; a quoted field may hold separators, quotes written
// twice and line breaks; a quote inside an unquoted field is an ordinary character. Empty lines
// are skipped; a leading UTF-8 byte order mark is dropped. Fails with the line of an unclosed
// quote or of text after a closing one.
Expected<> readCsv(std::string_view text, char separator,
                   const std::function<void(std::size_t line, std::vector<std::string>&)>& record);

}  // namespace quillbarn
