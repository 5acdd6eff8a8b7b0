#pragma once

#include <string>

namespace quillbarn {

// The folder of the running program, from which the files it ships beside it are found; "." when
// the system does not say.
std::string programFolder();

}  // namespace quillbarn
