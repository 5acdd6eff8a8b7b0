// Reads arbitrary text as a bcrypt hash. Nothing may crash; a hash the parser accepts at a low
// cost is checked against a password, and libxcrypt must then give a whole hash or refuse it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "tools/crypto/bcrypt/bcrypt.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<int> cost = quillbarn::parseBcryptHash(text);
  if (!cost) return 0;
  if (*cost < 4 || *cost > 31 || text.size() != 60) std::abort();
  if (*cost > 5) return 0;  // higher costs only take longer
  const std::optional<std::string> hash = quillbarn::bcryptCrypt("password", text);
  if (hash && hash->size() != 60) std::abort();
  (void)quillbarn::verifyBcryptPassword("password", text);
  return 0;
}
