#pragma once

#include <cstddef>
#include <string_view>

#include "core/failure.h"
#include "core/text/text_sink.h"

namespace quillbarn {

// Most levels of keys one line of TOML may open ("a.b.c = 1" opens three): the reader builds and
// walks its tables by recursion, so depth has to be bounded before it reads.
inline constexpr std::size_t kMaxTomlKeyLevels = 1000;
// Most levels of arrays and inline tables inside each other, as the TOML reader allows.
inline constexpr std::size_t kMaxTomlNestedValues = 256;

// "JSON <> TOML" (TOML 1.0).
//
// tomlToJson writes the document as JSON indented by two spaces, keys in the order they first
// appear (keys that are array indices first, as in every JSON object of the program). Integers keep
// their exact value (hexadecimal, octal and binary ones written in decimal); floats keep the digits
// written, underscores and a leading "+" left out; inf and nan, which JSON cannot hold, are
// refused. Dates and times become strings in their TOML notation: "1979-05-27T07:32:00Z",
// "1979-05-27T07:32:00", "1979-05-27", "07:32:00.5" ("T" and "Z" upper case, an offset of zero as
// "Z", the fraction without trailing zeros). Bad TOML is refused with the line and column.
Expected<> tomlToJson(std::string_view input, TextSink& out);

struct TomlWriteOptions {
  // Strings that are exactly a TOML offset date-time, local date-time, local date or local time
  // are written as that value rather than as strings.
  bool dates = false;
};

// jsonToToml writes an object as TOML: in each table its plain keys first, then its tables
// ("[a.b]") and arrays of tables ("[[a.c]]"), each group in the object's order; other arrays
// and objects inside arrays are written inline. Numbers keep their exact text. Refused with the
// JSON path of the value and the reason: a top level that is not an object, null, integers
// outside TOML's 64 bits, floats beyond its range, lone surrogates, nesting deeper than TOML
// readers take.
Expected<> jsonToToml(std::string_view input, const TomlWriteOptions& options, TextSink& out);

}  // namespace quillbarn
