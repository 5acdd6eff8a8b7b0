#include "tools/generators/password/password.h"

namespace quillbarn {

std::string passwordAlphabet(const PasswordOptions& options) {
  std::string alphabet;
  if (options.upper) alphabet += "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  if (options.lower) alphabet += "abcdefghijklmnopqrstuvwxyz";
  if (options.digits) alphabet += "0123456789";
  if (options.symbols) alphabet += "!@#$%^&*()_+-=[]{}|;:,.<>?";
  return alphabet;
}

Expected<> generatePassword(const PasswordOptions& options, RandomBytes& random,
                            std::string& password) {
  const std::string alphabet = passwordAlphabet(options);
  if (alphabet.empty()) return failure("请至少选择一种字符类型");
  // A byte below the largest multiple of the alphabet's size maps evenly onto it; the bytes
  // above that would favour the first characters, so they are drawn again.
  const unsigned size = static_cast<unsigned>(alphabet.size());
  const unsigned unbiasedLimit = 256 - 256 % size;
  password.clear();
  password.reserve(static_cast<std::size_t>(options.length));
  while (password.size() < static_cast<std::size_t>(options.length)) {
    const Expected<unsigned char> byte = random.next();
    if (!byte) return failure(byte.error());
    if (*byte < unbiasedLimit) password.push_back(alphabet[*byte % size]);
  }
  return {};
}

}  // namespace quillbarn
