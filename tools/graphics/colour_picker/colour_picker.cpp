/*
 * Turns one colour field value into its hex and rgb notations. The whole value is checked first,
 * so the loops after that can index seven characters and convert digits without tests of their
 * own.
 */
#include "tools/graphics/colour_picker/colour_picker.h"

#include <algorithm>
#include <cctype>

namespace quillbarn {
namespace {

int hexValue(char digit) {
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(digit)));
  // Digits sort below letters in ASCII: '9' gives 9, while 'F' is lowered to 'f' and gives 15. Any
  // other character gives a meaningless number.
  return lower <= '9' ? lower - '0' : lower - 'a' + 10;
}

}  // namespace

Expected<ColourNotations> analyseColour(std::string_view fieldValue) {
  const bool wellFormed = fieldValue.size() == 7 && fieldValue[0] == '#' &&
                          std::all_of(fieldValue.begin() + 1, fieldValue.end(), [](char c) {
                            return std::isxdigit(static_cast<unsigned char>(c)) != 0;
                          });
  if (!wellFormed) return failure("无效的颜色格式");
  ColourNotations notations{"#", "rgb("};
  for (std::size_t i = 1; i < 7; ++i) {
    notations.hex += static_cast<char>(std::tolower(static_cast<unsigned char>(fieldValue[i])));
  }
  for (std::size_t i = 1; i < 7; i += 2) {
    if (i > 1) notations.rgb += ", ";
    // Two digits make one component: "4f" gives 4 * 16 + 15 = 79.
    notations.rgb += std::to_string(hexValue(fieldValue[i]) * 16 + hexValue(fieldValue[i + 1]));
  }
  notations.rgb += ")";
  return notations;
}

}  // namespace quillbarn
