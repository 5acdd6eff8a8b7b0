#include "tools/encoders/gzip/gzip_codec.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <new>

#include "core/owned.h"

namespace quillbarn {
namespace {

// zlib compresses: at gzip's default level 6 with the largest hash table and a somewhat longer
// search for matches, since zlib's own level 6 comes out a little larger than gzip -6 and this a
// little smaller, still faster. libdeflate decompresses fastest.
constexpr int kCompressionLevel = 6;
constexpr int kMemoryLevel = 9;
constexpr int kGoodLength = 8;
constexpr int kMaxLazy = 16;
constexpr int kNiceLength = 128;
constexpr int kMaxChain = 160;
constexpr int kGzipWindowBits = 16 + MAX_WBITS;
// zlib counts in 32-bit units: longer data goes through in parts.
constexpr std::size_t kZlibPart = std::size_t{1} << 30;

// A buffer that grows without clearing what it adds: decompression writes every byte of it.
class GrowingBuffer {
 public:
  ~GrowingBuffer() { std::free(data_); }
  char* data() { return data_; }
  void reserve(std::size_t capacity) {
    if (capacity <= capacity_) return;
    // An empty result still needs a buffer of its own to hand on.
    void* grown = std::realloc(data_, std::max<std::size_t>(capacity, 1));
    if (grown == nullptr) throw std::bad_alloc();
    data_ = static_cast<char*>(grown);
    capacity_ = capacity;
  }
  std::size_t capacity() const { return capacity_; }
  ByteBuffer release(std::size_t size) {
    reserve(1);
    ByteBuffer bytes(data_, size);
    data_ = nullptr;
    capacity_ = 0;
    return bytes;
  }

 private:
  char* data_ = nullptr;
  std::size_t capacity_ = 0;
};

// The size the trailer of the last member gives (modulo 2^32): right for the common single
// member, a first guess otherwise.
std::size_t lastMemberSize(std::string_view bytes) {
  if (bytes.size() < 4) return 0;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + bytes.size() - 4);
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
         std::uint32_t{p[3]} << 24;
}

bool allZero(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == 0; });
}

}  // namespace

ByteBuffer gzipBytes(std::string_view bytes) {
  z_stream stream{};
  if (deflateInit2(&stream, kCompressionLevel, Z_DEFLATED, kGzipWindowBits, kMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::bad_alloc();
  }
  deflateTune(&stream, kGoodLength, kMaxLazy, kNiceLength, kMaxChain);
  const Owned<z_stream, deflateEnd> end(&stream);
  GrowingBuffer out;
  out.reserve(deflateBound(&stream, bytes.size()));
  std::size_t read = 0;
  int status = Z_OK;
  while (status != Z_STREAM_END) {
    const std::size_t part = std::min(bytes.size() - read, kZlibPart);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data() + read));
    stream.avail_in = static_cast<uInt>(part);
    stream.next_out = reinterpret_cast<Bytef*>(out.data() + stream.total_out);
    stream.avail_out = static_cast<uInt>(std::min(out.capacity() - stream.total_out, kZlibPart));
    status = deflate(&stream, read + part == bytes.size() ? Z_FINISH : Z_NO_FLUSH);
    // The bound always suffices, so zlib never stops for room.
    if (status == Z_STREAM_ERROR) throw std::bad_alloc();
    read += part - stream.avail_in;
  }
  return out.release(stream.total_out);
}

Expected<ByteBuffer> gunzipBytes(std::string_view bytes) {
  const Owned<libdeflate_decompressor, libdeflate_free_decompressor> decompressor(
      libdeflate_alloc_decompressor());
  if (!decompressor) throw std::bad_alloc();
  GrowingBuffer out;
  std::size_t produced = 0;
  std::size_t at = 0;
  const std::size_t hint = std::clamp<std::size_t>(lastMemberSize(bytes), 1, kMaxGunzippedBytes);
  do {
    // DEFLATE expands at most 1032 to 1: a trailer promising more is not believed.
    const std::size_t most = 1032 * (bytes.size() - at);
    std::size_t room =
        std::min({std::max(hint, 4 * (bytes.size() - at)), most, kMaxGunzippedBytes - produced});
    while (true) {
      out.reserve(produced + room);
      std::size_t read = 0;
      std::size_t written = 0;
      const libdeflate_result result =
          libdeflate_gzip_decompress_ex(decompressor.get(), bytes.data() + at, bytes.size() - at,
                                        out.data() + produced, room, &read, &written);
      if (result == LIBDEFLATE_SUCCESS) {
        at += read;
        produced += written;
        break;
      }
      if (result != LIBDEFLATE_INSUFFICIENT_SPACE)
        return failure("解压失败: 数据不是有效的 GZip 格式");
      if (produced + room >= kMaxGunzippedBytes) return failure("解压失败: 解压后的数据过大");
      room = std::min(2 * room, kMaxGunzippedBytes - produced);
    }
  } while (at < bytes.size() && !allZero(bytes.substr(at)));
  return out.release(produced);
}

}  // namespace quillbarn
