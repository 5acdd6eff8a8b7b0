#pragma once

#include <cstddef>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/failure.h"
#include "core/owned.h"

namespace quillbarn {

// Bytes in a buffer of their own, handed on without copying.
class ByteBuffer {
 public:
  ByteBuffer() = default;
  ByteBuffer(char* data, std::size_t size) : data_(data), size_(size) {}
  std::string_view view() const { return {data_.get(), size_}; }

 private:
  Owned<char, std::free> data_;
  std::size_t size_ = 0;
};

// The most that decompressing may produce: a few kilobytes of a compressed run of zeros would
// otherwise expand to fill the memory.
inline constexpr std::size_t kMaxGunzippedBytes = std::size_t{256} << 20;

// `bytes` as one GZip member (RFC 1952) of DEFLATE data (RFC 1951), compressed as gzip -6 does;
// a large input in blocks on every core, at most a few tenths of a percent larger.
ByteBuffer gzipBytes(std::string_view bytes);

struct GzipBlock;
class GzipPipeline;

// Compresses bytes as they come into the one GZip member gzipBytes makes of the whole of them,
// handing it on to `write` in pieces, in order: from a few blocks on, on every core while more is
// still coming, holding a few blocks per core.
class GzipWriter {
 public:
  using Write = std::function<void(std::string_view)>;
  explicit GzipWriter(Write write);
  ~GzipWriter();
  GzipWriter(const GzipWriter&) = delete;
  GzipWriter& operator=(const GzipWriter&) = delete;

  void add(std::string_view bytes);
  // Writes the rest of the member, once every byte has been added.
  void finish();

 private:
  void addToBlocks(std::string_view bytes);
  void nextBlock();

  Write write_;
  std::string start_;  // what has come before the threads start
  std::unique_ptr<GzipPipeline> pipeline_;
  std::unique_ptr<GzipBlock> current_;  // the block being filled
};

// The data of one or more GZip members one after another, as gzip -d reads them: each member is
// checked against its CRC-32 and size, and zero bytes after the last member are ignored. Fails
// with the tool's message when the bytes are not GZip members (or one is damaged or cut short)
// and when the result would pass kMaxGunzippedBytes.
Expected<ByteBuffer> gunzipBytes(std::string_view bytes);

}  // namespace quillbarn
