// Decrypts arbitrary input under a key taken from its first bytes. Nothing may crash; what
// decrypts must be valid UTF-8 and must encrypt and decrypt back to itself.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/text/text_sink.h"
#include "core/text/utf8.h"
#include "tools/crypto/aes/aes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string_view key = input.substr(0, data[0] % 40);
  const std::string_view encrypted = input.substr(key.size());
  quillbarn::StringSink text;
  if (!quillbarn::decryptAes(key, encrypted, text)) return 0;
  if (!quillbarn::isValidUtf8(text.text)) std::abort();
  // A leading byte-order mark is dropped on decryption, so such a text does not come back whole.
  if (text.text.empty() || text.text.starts_with("\xEF\xBB\xBF")) return 0;
  quillbarn::StringSink again;
  if (!quillbarn::encryptAes(key, text.text, again)) std::abort();
  quillbarn::StringSink back;
  if (!quillbarn::decryptAes(key, again.text, back) || back.text != text.text) std::abort();
  return 0;
}
