// Reads arbitrary bytes as timestamps or dates, one value and a column, in each unit. An accepted
// value's ISO 8601 row and its nanosecond row both read back as the same instant; nothing may
// crash.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "tools/converters/timestamp/timestamp.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillbarn;
  if (size == 0) return 0;
  constexpr TimestampUnit kUnits[] = {TimestampUnit::kAuto, TimestampUnit::kSeconds,
                                      TimestampUnit::kMilliseconds, TimestampUnit::kMicroseconds,
                                      TimestampUnit::kNanoseconds};
  const TimestampUnit unit = kUnits[data[0] % 5];
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  static_cast<void>(convertTimestampColumn(text, unit));  // only for what it must not do
  const Expected<std::vector<Row>> rows = convertTimestamp(text, unit, Instant{0, 0});
  if (!rows) return 0;
  const Expected<Instant> instant = readInstant(rows->at(7).value, TimestampUnit::kNanoseconds);
  if (!instant) std::abort();
  if (readInstant(rows->at(2).value, TimestampUnit::kAuto).value() != *instant) std::abort();
  return 0;
}
