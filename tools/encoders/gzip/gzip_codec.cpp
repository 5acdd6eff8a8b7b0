#include "tools/encoders/gzip/gzip_codec.h"

#include <libdeflate.h>
#include <sched.h>
#include <zlib.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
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
// A block's search is zlib's level 6 but looks less far past a match of 4 bytes: on text, code and
// JSON 4-12 % less time for at most a tenth of a percent more output. A reset forgets it.
constexpr int kBlockGoodLength = 4;
constexpr int kBlockMaxLazy = 16;
constexpr int kBlockNiceLength = 128;
constexpr int kBlockMaxChain = 128;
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

}  // namespace

// One block on its way through the threads. Its input either lies in the caller's memory or in
// `owned`, its own, which is reused for a later block like `output`.
struct GzipBlock {
  std::string_view dictionary;  // the 32 KiB (or fewer) before the block
  std::string_view input;
  bool last = false;
  std::unique_ptr<char[]> owned;
  std::unique_ptr<char[]> output;
  std::size_t outputCapacity = 0;
  std::size_t outputSize = 0;
  std::uint32_t crc = 0;
  bool done = false;
};

namespace {

// A thread's stream for its blocks, set up once and reset for each: a shorter search than the
// single stream's (kBlock...), since on many cores the time is what counts and the output stays
// within a fraction of a percent of gzip -6's.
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
    deflateTune(&stream_, kBlockGoodLength, kBlockMaxLazy, kBlockNiceLength, kBlockMaxChain);
    return stream_;
  }

 private:
  z_stream stream_{};
};

// The block as a raw DEFLATE stream primed with its dictionary.
void compressBlock(BlockStream& blockStream, GzipBlock& block) {
  z_stream& stream = blockStream.reset();
  if (!block.dictionary.empty()) {
    deflateSetDictionary(&stream, reinterpret_cast<const Bytef*>(block.dictionary.data()),
                         static_cast<uInt>(block.dictionary.size()));
  }
  const std::size_t room = deflateBound(&stream, block.input.size()) + kFlushBytes;
  if (block.outputCapacity < room) {
    block.output = std::make_unique_for_overwrite<char[]>(room);
    block.outputCapacity = room;
  }
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(block.input.data()));
  stream.avail_in = static_cast<uInt>(block.input.size());
  stream.next_out = reinterpret_cast<Bytef*>(block.output.get());
  stream.avail_out = static_cast<uInt>(room);
  const int status = deflate(&stream, block.last ? Z_FINISH : Z_SYNC_FLUSH);
  if (status != (block.last ? Z_STREAM_END : Z_OK) || stream.avail_in != 0) {
    throw std::bad_alloc();
  }
  block.outputSize = stream.total_out;
  block.crc =
      static_cast<std::uint32_t>(libdeflate_crc32(0, block.input.data(), block.input.size()));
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

}  // namespace

// Blocks handed in order to threads on every core, their compressed bytes handed out in the same
// order as they are done, between the header and the trailer of the one member. Only a few blocks
// per thread are in flight at once: the one who hands them in waits, writing, while more are.
class GzipPipeline {
 public:
  explicit GzipPipeline(GzipWriter::Write write) : write_(std::move(write)) {
    write_({reinterpret_cast<const char*>(kGzipHeader), sizeof kGzipHeader});
    const unsigned threads = usableCores();
    maxInFlight_ = kBlocksInFlightPerThread * threads;
    for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
  }

  ~GzipPipeline() {
    {
      const std::scoped_lock lock(mutex_);
      stopping_ = true;
    }
    toStart_.notify_all();
    threads_.clear();
  }

  GzipPipeline(const GzipPipeline&) = delete;
  GzipPipeline& operator=(const GzipPipeline&) = delete;

  // A block for the caller to fill: one already written, if any, with its buffers.
  std::unique_ptr<GzipBlock> spareBlock() {
    if (spare_.empty()) return std::make_unique<GzipBlock>();
    std::unique_ptr<GzipBlock> block = std::move(spare_.back());
    spare_.pop_back();
    block->done = false;
    return block;
  }

  void add(std::unique_ptr<GzipBlock> block) {
    std::unique_lock lock(mutex_);
    if (failed_ != nullptr) std::rethrow_exception(failed_);
    inFlight_.push_back(std::move(block));
    toStart_.notify_one();
    while (failed_ == nullptr && inFlight_.size() > maxInFlight_) writeFirst(lock);
    writeDone(lock);
  }

  // Writes every block still in flight and the trailer.
  void finish() {
    std::unique_lock lock(mutex_);
    while (failed_ == nullptr && !inFlight_.empty()) writeFirst(lock);
    if (failed_ != nullptr) std::rethrow_exception(failed_);
    char trailer[8];
    putLittleEndian(trailer, static_cast<std::uint32_t>(crc_));
    putLittleEndian(trailer + 4, static_cast<std::uint32_t>(size_));
    lock.unlock();
    write_({trailer, sizeof trailer});
  }

 private:
  static constexpr std::size_t kBlocksInFlightPerThread = 2;

  void work() {
    try {
      BlockStream stream;
      std::unique_lock lock(mutex_);
      for (;;) {
        toStart_.wait(lock, [this] { return stopping_ || started_ < written_ + inFlight_.size(); });
        if (stopping_) return;
        GzipBlock& block = *inFlight_[started_++ - written_];
        lock.unlock();
        compressBlock(stream, block);
        lock.lock();
        block.done = true;
        if (&block == inFlight_.front().get()) done_.notify_one();
      }
    } catch (...) {
      const std::scoped_lock lock(mutex_);
      if (failed_ == nullptr) failed_ = std::current_exception();
      done_.notify_one();
    }
  }

  // Waits for the first block in flight, then writes it.
  void writeFirst(std::unique_lock<std::mutex>& lock) {
    done_.wait(lock, [this] { return failed_ != nullptr || inFlight_.front()->done; });
    writeDone(lock);
  }

  // Writes the finished blocks at the front, in order.
  void writeDone(std::unique_lock<std::mutex>& lock) {
    while (failed_ == nullptr && !inFlight_.empty() && inFlight_.front()->done) {
      std::unique_ptr<GzipBlock> block = std::move(inFlight_.front());
      inFlight_.pop_front();
      ++written_;
      lock.unlock();
      write_({block->output.get(), block->outputSize});
      crc_ = crc32_combine(crc_, block->crc, static_cast<z_off_t>(block->input.size()));
      size_ += block->input.size();
      spare_.push_back(std::move(block));
      lock.lock();
    }
  }

  GzipWriter::Write write_;
  std::size_t maxInFlight_ = 0;
  std::mutex mutex_;
  std::condition_variable toStart_;
  std::condition_variable done_;
  std::deque<std::unique_ptr<GzipBlock>> inFlight_;  // in order, the first not yet written
  std::size_t written_ = 0;                          // blocks written so far
  std::size_t started_ = 0;                          // blocks a thread has taken so far
  bool stopping_ = false;
  std::exception_ptr failed_;
  std::vector<std::unique_ptr<GzipBlock>> spare_;
  uLong crc_ = 0;
  std::uint64_t size_ = 0;
  std::vector<std::jthread> threads_;  // last: they stop before what they use goes
};

namespace {

ByteBuffer gzipInBlocks(std::string_view bytes) {
  const std::size_t blocks = (bytes.size() + kBlockBytes - 1) / kBlockBytes;
  GrowingBuffer out;
  out.reserve(sizeof kGzipHeader + 8 + blocks * (kBlockBytes + kBlockBytes / 1000 + 64));
  std::size_t size = 0;
  {
    GzipPipeline pipeline([&](std::string_view compressed) {
      // A block that does not shrink takes a few bytes more than it had.
      out.reserve(size + compressed.size());
      std::copy(compressed.begin(), compressed.end(), out.data() + size);
      size += compressed.size();
    });
    for (std::size_t at = 0; at < bytes.size(); at += kBlockBytes) {
      std::unique_ptr<GzipBlock> block = pipeline.spareBlock();
      const std::size_t primed = std::min(at, kDictionaryBytes);
      block->dictionary = bytes.substr(at - primed, primed);
      block->input = bytes.substr(at, kBlockBytes);
      block->last = at + kBlockBytes >= bytes.size();
      pipeline.add(std::move(block));
    }
    pipeline.finish();
  }
  return out.release(size);
}

}  // namespace

GzipWriter::GzipWriter(Write write) : write_(std::move(write)) {}

GzipWriter::~GzipWriter() = default;

void GzipWriter::add(std::string_view bytes) {
  if (pipeline_) {
    addToBlocks(bytes);
    return;
  }
  start_.append(bytes);
  // Which block is the last is only known at the end, and a whole input of up to a few blocks
  // goes through the single stream: the threads start once more than that has come.
  if (start_.size() <= kParallelFrom) return;
  pipeline_ = std::make_unique<GzipPipeline>(write_);
  std::string start;
  start.swap(start_);
  addToBlocks(start);
}

void GzipWriter::addToBlocks(std::string_view bytes) {
  while (!bytes.empty()) {
    if (!current_ || current_->input.size() == kBlockBytes) nextBlock();
    const std::size_t filled = current_->input.size();
    const std::size_t take = std::min(bytes.size(), kBlockBytes - filled);
    char* input = current_->owned.get() + kDictionaryBytes;
    std::copy_n(bytes.data(), take, input + filled);
    current_->input = {input, filled + take};
    bytes.remove_prefix(take);
  }
}

// Hands the full block on and starts the next, primed with the full one's last 32 KiB.
void GzipWriter::nextBlock() {
  std::unique_ptr<GzipBlock> next = pipeline_->spareBlock();
  if (!next->owned)
    next->owned = std::make_unique_for_overwrite<char[]>(kDictionaryBytes + kBlockBytes);
  char* input = next->owned.get() + kDictionaryBytes;
  next->input = {input, 0};
  next->dictionary = {};
  if (current_) {
    std::copy_n(current_->input.end() - kDictionaryBytes, kDictionaryBytes, next->owned.get());
    next->dictionary = {next->owned.get(), kDictionaryBytes};
    pipeline_->add(std::move(current_));
  }
  current_ = std::move(next);
}

void GzipWriter::finish() {
  if (!pipeline_) {
    write_(gzipBytes(start_).view());
    return;
  }
  current_->last = true;
  pipeline_->add(std::move(current_));
  pipeline_->finish();
}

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
