// Reads arbitrary bytes as a date. An accepted date lies inside the instant range, and its ISO
// 8601 row reads back as the same instant; nothing may crash.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "tools/converters/date/date.h"
#include "tools/converters/date/date_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillbarn;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const Expected<std::vector<Row>> rows = convertDate(text);
  if (!rows) return 0;
  const std::string& milliseconds = rows->at(6).value;
  const std::int64_t instant = std::stoll(milliseconds);
  if (instant > kMaxInstant || instant < -kMaxInstant) std::abort();
  if (readDate(rows->at(4).value) != instant) std::abort();
  return 0;
}
