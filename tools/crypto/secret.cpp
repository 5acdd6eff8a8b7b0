#include "tools/crypto/secret.h"

#include "core/text/utf8.h"

namespace quillbarn {

SecretString secretUtf8(std::string_view wtf8) {
  SecretString utf8;
  utf8.reserve(wtf8.size());  // a lone surrogate and U+FFFD both take three bytes
  emitAsUtf8(wtf8, [&utf8](std::string_view run) { utf8.append(run); });
  return utf8;
}

}  // namespace quillbarn
