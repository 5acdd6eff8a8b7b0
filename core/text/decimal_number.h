#pragma once

#include <string_view>

namespace quillbarn {

// The decimal number forms the tools accept: each is an optional minus sign, digits, an optional
// fraction and an optional exponent; they differ in where digits may be left out or added.
enum class DecimalForm {
  kJson,       // RFC 8259: no leading zero before other digits, no fraction without digits first
  kHtmlFloat,  // an HTML number field's valid floating-point number: "007" and ".5" too
};

// Whether the whole of `text` is a number of the given form.
bool isDecimalNumber(std::string_view text, DecimalForm form);

inline bool isJsonNumber(std::string_view text) {
  return isDecimalNumber(text, DecimalForm::kJson);
}

}  // namespace quillbarn
