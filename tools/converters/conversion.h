#pragma once

#include <string>
#include <utility>
#include <vector>

namespace quillbarn {

// One line of a converter's result: a label such as "HEX:" and its value. A result of a single
// line has an empty label.
struct Row {
  std::string label;
  std::string value;
};

// What a converter shows: its rows in order, or the message of its error line instead.
struct Conversion {
  std::vector<Row> rows;
  std::string error;  // empty on success

  bool ok() const { return error.empty(); }
  static Conversion failure(std::string message) { return {{}, std::move(message)}; }
};

}  // namespace quillbarn
