// Percent-encodes arbitrary bytes with the wide encoder and the portable one: both must write
// the same, and what encodeUrl writes must decode back to the text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/text/text_sink.h"
#include "tools/encoders/url_escape/percent_encode.h"
#include "tools/encoders/url_escape/url_escape.h"

namespace {

using Encoder = char* (*)(const unsigned char*, const unsigned char*, char*);

std::string encodeWith(Encoder encode, const std::uint8_t* data, std::size_t size) {
  std::string out(3 * size + quillbarn::kPercentEncodeSlack, '\0');
  out.resize(static_cast<std::size_t>(encode(data, data + size, out.data()) - out.data()));
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
#if QUILLBARN_HAVE_AVX512_PATH
  if (quillbarn::cpuHasAvx512() && encodeWith(quillbarn::percentEncodeAvx512, data, size) !=
                                       encodeWith(quillbarn::percentEncodePortable, data, size)) {
    std::abort();
  }
#endif
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  quillbarn::StringSink encoded;
  if (!quillbarn::encodeUrl(text, encoded)) return 0;  // not UTF-8
  quillbarn::StringSink back;
  if (!quillbarn::decodeUrl(encoded.text, back) || back.text != text) std::abort();
  return 0;
}
