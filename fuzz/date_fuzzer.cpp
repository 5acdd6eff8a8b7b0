// Reads arbitrary bytes as a date. An accepted date lies inside the instant range, and its ISO
// 8601 row reads back as the same instant; nothing may crash.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tools/converters/date/date_convert.h"
#include "tools/converters/date/date_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillbarn;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const Conversion conversion = convertDate(text);
  if (!conversion.ok()) return 0;
  const std::string& milliseconds = conversion.rows.at(6).value;
  const std::int64_t instant = std::stoll(milliseconds);
  if (instant > kMaxInstant || instant < -kMaxInstant) std::abort();
  if (readDate(conversion.rows.at(4).value) != instant) std::abort();
  return 0;
}
