#pragma once

#include <memory>

namespace quillbarn {

// A unique_ptr deleter that hands the object to a C library's own release function; it holds
// nothing, so the pointer stays one word.
template <auto Free>
struct FreeWith {
  template <typename T>
  void operator()(T* object) const {
    Free(object);
  }
};

// An object of a C library, released by `Free` when it goes.
template <typename T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

}  // namespace quillbarn
