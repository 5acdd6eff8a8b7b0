// Decodes arbitrary bytes as a percent-encoded URL component: the wide decoder and the portable
// one agree, whatever decodes is UTF-8 where the input was, and encoding the result decodes back
// to it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/text/text_sink.h"
#include "core/text/utf8.h"
#include "tools/encoders/url_escape/percent_decode.h"
#include "tools/encoders/url_escape/url_escape.h"

namespace {

using Decoder = char* (*)(const char*, const char*, char*, quillbarn::EscapedBytesCheck&);

std::optional<std::string> decodeWith(Decoder decode, std::string_view input) {
  std::string out(input.size(), '\0');
  quillbarn::EscapedBytesCheck check;
  const char* const end = decode(input.data(), input.data() + input.size(), out.data(), check);
  if (end == nullptr || !check.valid()) return std::nullopt;
  out.resize(static_cast<std::size_t>(end - out.data()));
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
#if QUILLBARN_HAVE_AVX512_PATH
  if (quillbarn::cpuHasAvx512() && decodeWith(quillbarn::percentDecodeAvx512, text) !=
                                       decodeWith(quillbarn::percentDecodePortable, text)) {
    std::abort();
  }
#endif
  quillbarn::StringSink decoded;
  if (!quillbarn::decodeUrl(text, decoded)) return 0;
  if (!quillbarn::isValidUtf8(text)) return 0;
  if (!quillbarn::isValidUtf8(decoded.text)) std::abort();
  quillbarn::StringSink encoded;
  if (!quillbarn::encodeUrl(decoded.text, encoded)) std::abort();
  quillbarn::StringSink back;
  if (!quillbarn::decodeUrl(encoded.text, back) || back.text != decoded.text) std::abort();
  return 0;
}
