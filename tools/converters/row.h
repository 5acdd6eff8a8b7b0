#pragma once

#include <string>

namespace quillbarn {

// One line of a converter's result: a label such as "HEX:" and its value. A result of a single
// line has an empty label. A converter gives its rows in order, or the message of its error line.
struct Row {
  std::string label;
  std::string value;
};

}  // namespace quillbarn
