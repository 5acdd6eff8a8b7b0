#pragma once

#include <optional>
#include <string>

#include "core/failure.h"

namespace quillbarn {

// The message of a failed `result`, or nullopt when it succeeded: what tables of cases compare.
template <typename T>
std::optional<std::string> messageOf(const Expected<T>& result) {
  if (result) return std::nullopt;
  return result.error().message;
}

}  // namespace quillbarn
