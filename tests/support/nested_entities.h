#pragma once

#include <string>

namespace quillbarn {

// A document type declaring entities l0 ("lol") to l9, each referring ten times to the one before:
// a reference to l9 stands for a billion letters.
inline std::string nestedEntities() {
  std::string declaration = "<!DOCTYPE r [<!ENTITY l0 \"lol\">";
  for (int level = 1; level < 10; ++level) {
    declaration += "<!ENTITY l" + std::to_string(level) + " \"";
    for (int i = 0; i < 10; ++i) declaration += "&l" + std::to_string(level - 1) + ";";
    declaration += "\">";
  }
  return declaration + "]>";
}

}  // namespace quillbarn
