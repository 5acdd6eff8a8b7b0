#include "tools/crypto/secret.h"

#include "core/text/utf8.h"

namespace quillbarn {

SecretString secretUtf8(std::string_view wtf8) {
  SecretString utf8;
  utf8.reserve(wtf8.size());  // a lone surrogate and U+FFFD both take three bytes
  emitAsUtf8(wtf8, [&utf8](std::string_view run) { utf8.append(run); });
  return utf8;
}

std::string_view asUtf8(std::string_view wtf8, SecretString& converted) {
  bool unchanged = false;
  // Text without a lone surrogate comes back as one run: the whole of it.
  emitAsUtf8(wtf8, [&](std::string_view run) { unchanged = run.size() == wtf8.size(); });
  if (unchanged) return wtf8;
  converted = secretUtf8(wtf8);
  return converted.view();
}

}  // namespace quillbarn
