#pragma once

#include <string>
#include <string_view>

#include "core/failure.h"

namespace quillbarn {

// How JSON → CSV writes an object or array inside a row: spread over columns named by the path of
// dotted keys ("address.city", "tags.0"), or as its compact JSON text in one column.
enum class NestedValues { kDottedKeys, kJsonText };

struct CsvWriteOptions {
  char separator = ',';  // ',', ';' or '\t'
  NestedValues nested = NestedValues::kDottedKeys;
  bool byteOrderMark = false;  // for spreadsheet programs that take UTF-8 only after one
};

struct CsvReadOptions {
  char separator = ',';
  // JSON numbers, true, false and null read as such; otherwise every field is a string.
  bool typed = false;
};

// "JSON <> CSV". jsonToCsv takes an array of objects (header: the union of their keys, in the
// order of first appearance) or of arrays (no header) and writes RFC 4180 CSV: CRLF line ends,
// fields quoted when they hold the separator, a quote or a line break. Numbers keep their exact
// text, null is an empty field. csvToJson reads the first row as the header and each further row
// as an object, written as JSON indented by two spaces.
Expected<std::string> jsonToCsv(std::string_view json, const CsvWriteOptions& options);
Expected<std::string> csvToJson(std::string_view csv, const CsvReadOptions& options);

}  // namespace quillbarn
