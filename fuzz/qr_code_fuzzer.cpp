// Makes the QR code of arbitrary text. Every text gives a PNG or one of the tool's messages;
// nothing may crash.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tools/generators/qr_code/qr_code.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const quillbarn::Expected<std::string> png = quillbarn::qrCodeForText(text);
  if (!png) {
    const std::string& message = png.error().message;
    if (message != "请输入文本或链接" && message != "文本过长，无法生成二维码") std::abort();
    return 0;
  }
  if (png->compare(0, 8, "\x89PNG\r\n\x1A\n") != 0) std::abort();
  return 0;
}
