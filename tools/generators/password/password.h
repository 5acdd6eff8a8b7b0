#pragma once

#include <string>

#include "core/failure.h"
#include "tools/generators/secure_random.h"

namespace quillbarn {

inline constexpr int kMinPasswordLength = 4;
inline constexpr int kMaxPasswordLength = 64;

struct PasswordOptions {
  int length = 16;  // kMinPasswordLength to kMaxPasswordLength
  bool upper = true;
  bool lower = true;
  bool digits = true;
  bool symbols = true;
};

// The checked classes joined in a fixed order: upper-case letters, lower-case letters, digits,
// symbols. All four give 88 characters.
std::string passwordAlphabet(const PasswordOptions& options);

// A password of options.length characters, each drawn independently and uniformly from the
// alphabet, into `password`; or the message when no class is checked or the source fails.
Expected<> generatePassword(const PasswordOptions& options, RandomBytes& random,
                            std::string& password);

}  // namespace quillbarn
