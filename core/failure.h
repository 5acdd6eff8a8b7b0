#pragma once

// How every operation fails: it returns its value, or the message its tool shows, word for word.
// Commands turn the message into the bridge's reply, quillbarn-cli into its error line and exit
// status.

#include <expected>
#include <string>
#include <utility>

namespace quillbarn {

struct Failure {
  std::string message;
};

template <typename T = void>
using Expected = std::expected<T, Failure>;

inline std::unexpected<Failure> failure(std::string message) {
  return std::unexpected(Failure{std::move(message)});
}

}  // namespace quillbarn
