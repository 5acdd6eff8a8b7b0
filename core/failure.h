#pragma once

// How every operation fails: it returns its value, or the message its tool shows, word for word.
// Commands turn the message into the bridge's reply, quillbarn-cli into its error line and exit
// status.
//
// Expected<T> is the part of C++23's std::expected that the tools use, written out because the
// standard library's own needs a newer compiler than the clang the fuzzers are built with.

#include <cstdlib>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace quillbarn {

struct Failure {
  std::string message;
};

// A failure on its way into an Expected of any type: `return failure("请输入 JSON");`.
struct Unexpected {
  Failure failure;
};

inline Unexpected failure(std::string message) { return {Failure{std::move(message)}}; }
inline Unexpected failure(Failure failure) { return {std::move(failure)}; }

template <typename T = void>
class [[nodiscard]] Expected {
 public:
  template <typename U = T>
  requires std::is_convertible_v<U&&, T> Expected(U&& value)
      : state_(std::in_place_index<0>, std::forward<U>(value)) {}
  Expected(Unexpected failed) : state_(std::in_place_index<1>, std::move(failed.failure)) {}

  explicit operator bool() const { return has_value(); }
  bool has_value() const { return state_.index() == 0; }

  // The value; only when there is one.
  T& operator*() & { return *std::get_if<0>(&state_); }
  const T& operator*() const& { return *std::get_if<0>(&state_); }
  T&& operator*() && { return std::move(*std::get_if<0>(&state_)); }
  T* operator->() { return std::get_if<0>(&state_); }
  const T* operator->() const { return std::get_if<0>(&state_); }
  // The value, ending the process when there is none: for callers that have ruled failure out.
  T& value() & { return *valueOrAbort(); }
  const T& value() const& { return *valueOrAbort(); }
  T&& value() && { return std::move(*valueOrAbort()); }
  // The value, or `fallback` when there is none.
  T value_or(T fallback) const { return *this ? **this : std::move(fallback); }

  // The failure; only when there is one.
  Failure& error() & { return *std::get_if<1>(&state_); }
  const Failure& error() const& { return *std::get_if<1>(&state_); }

 private:
  T* valueOrAbort() const {
    if (state_.index() != 0) std::abort();
    return const_cast<T*>(std::get_if<0>(&state_));
  }

  std::variant<T, Failure> state_;
};

template <>
class [[nodiscard]] Expected<void> {
 public:
  Expected() = default;
  Expected(Unexpected failed) : failure_(std::move(failed.failure)) {}

  explicit operator bool() const { return has_value(); }
  bool has_value() const { return !failure_; }

  Failure& error() & { return *failure_; }
  const Failure& error() const& { return *failure_; }

 private:
  std::optional<Failure> failure_;
};

}  // namespace quillbarn
