#include "tools/encoders/gzip/gzip_codec.h"

#include <libdeflate.h>
#include <sched.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <thread>
#include <vector>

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
constexpr int kRawWindowBits = -MAX_WBITS;
// zlib counts in 32-bit units: longer data goes through in parts.
constexpr std::size_t kZlibPart = std::size_t{1} << 30;

// Large inputs are compressed in blocks on every core, as pigz does. Each block is a raw DEFLATE
// stream primed with the 32 KiB before it, so that it finds the matches one stream would, and
// ends on a byte boundary (a sync flush) rather than the stream's end, so that the blocks join
// into the one stream of one member; their CRC-32s combine into the member's. Below a few blocks
// the threads would not pay for themselves.
constexpr std::size_t kBlockBytes = std::size_t{256} << 10;
constexpr std::size_t kDictionaryBytes = std::size_t{32} << 10;
constexpr std::size_t kParallelFrom = 4 * kBlockBytes;
// What zlib's own gzip wrapper writes before the data at level 6: no name, no time, Unix.
constexpr unsigned char kGzipHeader[] = {0x1f, 0x8b, 8, 0, 0, 0, 0, 0, 0, 3};
// A sync flush adds an empty stored block to the bound, which assumes one stream's end.
constexpr std::size_t kFlushBytes = 16;

// A DEFLATE stream as the single-stream path sets it up.
void startDeflate(z_stream& stream, int windowBits) {
  if (deflateInit2(&stream, kCompressionLevel, Z_DEFLATED, windowBits, kMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::bad_alloc();
  }
  deflateTune(&stream, kGoodLength, kMaxLazy, kNiceLength, kMaxChain);
}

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

struct CompressedBlock {
  std::unique_ptr<char[]> bytes;
  std::size_t size = 0;
  std::uint32_t crc = 0;
};

// A thread's stream for its blocks, set up once and reset for each: at zlib's own level 6, a
// shorter search than the single stream's, since on many cores the time is what counts and the
// output stays within a fraction of a percent of gzip -6's.
class BlockStream {
 public:
  BlockStream() {
    if (deflateInit2(&stream_, kCompressionLevel, Z_DEFLATED, kRawWindowBits, kMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
      throw std::bad_alloc();
    }
  }
  ~BlockStream() { deflateEnd(&stream_); }
  BlockStream(const BlockStream&) = delete;
  BlockStream& operator=(const BlockStream&) = delete;

  z_stream& reset() {
    deflateReset(&stream_);
    return stream_;
  }

 private:
  z_stream stream_{};
};

// The block of `bytes` at `at`, as a raw DEFLATE stream primed with what comes before it.
CompressedBlock compressBlock(BlockStream& blockStream, std::string_view bytes, std::size_t at) {
  const std::string_view block = bytes.substr(at, kBlockBytes);
  const bool last = at + block.size() == bytes.size();
  z_stream& stream = blockStream.reset();
  if (at > 0) {
    const std::size_t primed = std::min(at, kDictionaryBytes);
    deflateSetDictionary(&stream, reinterpret_cast<const Bytef*>(bytes.data() + at - primed),
                         static_cast<uInt>(primed));
  }
  const std::size_t room = deflateBound(&stream, block.size()) + kFlushBytes;
  CompressedBlock compressed{std::make_unique_for_overwrite<char[]>(room)};
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(block.data()));
  stream.avail_in = static_cast<uInt>(block.size());
  stream.next_out = reinterpret_cast<Bytef*>(compressed.bytes.get());
  stream.avail_out = static_cast<uInt>(room);
  const int status = deflate(&stream, last ? Z_FINISH : Z_SYNC_FLUSH);
  if (status != (last ? Z_STREAM_END : Z_OK) || stream.avail_in != 0) throw std::bad_alloc();
  compressed.size = stream.total_out;
  compressed.crc = static_cast<std::uint32_t>(libdeflate_crc32(0, block.data(), block.size()));
  return compressed;
}

// The cores this process may run on.
unsigned usableCores() {
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof cores, &cores) != 0) return 1;
  return static_cast<unsigned>(std::max(CPU_COUNT(&cores), 1));
}

void putLittleEndian(char* at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<char>(value >> (8 * i));
}

ByteBuffer gzipInBlocks(std::string_view bytes) {
  std::vector<CompressedBlock> blocks((bytes.size() + kBlockBytes - 1) / kBlockBytes);
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  const auto work = [&] {
    try {
      BlockStream stream;
      for (std::size_t i; !failed && (i = next++) < blocks.size();) {
        blocks[i] = compressBlock(stream, bytes, i * kBlockBytes);
      }
    } catch (const std::bad_alloc&) {
      failed = true;
    }
  };
  {
    std::vector<std::jthread> helpers;
    const unsigned threads = std::min<std::size_t>(usableCores(), blocks.size());
    for (unsigned i = 1; i < threads; ++i) helpers.emplace_back(work);
    work();
  }
  if (failed) throw std::bad_alloc();
  std::size_t size = sizeof kGzipHeader + 8;
  uLong crc = 0;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    size += blocks[i].size;
    const std::size_t length = std::min(kBlockBytes, bytes.size() - i * kBlockBytes);
    crc = crc32_combine(crc, blocks[i].crc, static_cast<z_off_t>(length));
  }
  GrowingBuffer out;
  out.reserve(size);
  char* at = out.data();
  at = std::copy(std::begin(kGzipHeader), std::end(kGzipHeader), at);
  for (CompressedBlock& block : blocks) {
    at = std::copy_n(block.bytes.get(), block.size, at);
    block.bytes.reset();
  }
  putLittleEndian(at, static_cast<std::uint32_t>(crc));
  putLittleEndian(at + 4, static_cast<std::uint32_t>(bytes.size()));
  return out.release(size);
}

}  // namespace

ByteBuffer gzipBytes(std::string_view bytes) {
  if (bytes.size() >= kParallelFrom) return gzipInBlocks(bytes);
  z_stream stream{};
  startDeflate(stream, kGzipWindowBits);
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
