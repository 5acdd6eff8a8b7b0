#include "tools/graphics/image_compress/png_encode.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <future>
#include <memory>
#include <new>
#include <vector>

#include "core/owned.h"
#include "core/progress.h"

namespace quillbarn {
namespace {

// libdeflate's first level with near-optimal parsing. Its slower levels gain little on
// photographs and cost several times as much on flat pictures, where zlib does better anyway.
constexpr int kLibdeflateLevel = 10;
constexpr std::size_t kIdatChunkBytes = std::size_t{1} << 20;

enum ColourType : std::uint8_t { kGrey = 0, kRgb = 2, kPalette = 3, kGreyAlpha = 4, kRgba = 6 };

// Up to 256 colours in order of first appearance, found by an open-addressing hash of packed
// RGBA values.
class PaletteBuilder {
 public:
  static constexpr int kFull = -1;

  // The colour's index, adding it if new; kFull once a 257th colour appears.
  int indexOf(std::uint32_t rgba) {
    std::size_t slot = (rgba * 2654435761u) >> (32 - kBits);
    while (true) {
      Slot& entry = slots_[slot];
      if (entry.index < 0) {
        if (colours_.size() == 256) return kFull;
        entry = {rgba, static_cast<int>(colours_.size())};
        colours_.push_back(rgba);
        return entry.index;
      }
      if (entry.rgba == rgba) return entry.index;
      slot = (slot + 1) & (kSlots - 1);
    }
  }
  const std::vector<std::uint32_t>& colours() const { return colours_; }

 private:
  static constexpr int kBits = 10;
  static constexpr std::size_t kSlots = std::size_t{1} << kBits;
  struct Slot {
    std::uint32_t rgba = 0;
    int index = -1;
  };
  std::array<Slot, kSlots> slots_{};
  std::vector<std::uint32_t> colours_;
};

// How the picture's samples are laid out in the file.
struct Layout {
  ColourType colourType = kRgb;
  int bitDepth = 8;
  std::vector<int> sourceChannels;                 // per channel of the file, the picture's channel
  std::vector<std::uint32_t> palette;              // RGBA, when colourType is kPalette
  std::unique_ptr<std::uint8_t[]> paletteIndices;  // one per pixel, when colourType is kPalette

  int bitsPerPixel() const {
    return colourType == kPalette ? bitDepth : static_cast<int>(sourceChannels.size()) * bitDepth;
  }
};

class Samples {
 public:
  explicit Samples(const Picture& picture)
      : picture_(picture),
        count_(std::size_t{picture.width} * picture.height * picture.channels),
        bytes_(picture.samples.get()) {}

  // Whether every 16-bit sample repeats its high byte in its low byte, so 8 bits keep it.
  bool fitsInEightBits() const {
    if (picture_.bitDepth == 8) return true;
    for (std::size_t i = 0; i < count_; ++i) {
      if (bytes_[2 * i] != bytes_[2 * i + 1]) return false;
    }
    return true;
  }

  bool isOpaque() const {
    if (picture_.channels % 2 != 0) return true;
    const std::size_t step = picture_.bytesPerPixel();
    const std::size_t alpha = step - picture_.bitDepth / 8;
    for (std::size_t at = alpha; at < count_ * picture_.bitDepth / 8; at += step) {
      if (bytes_[at] != 0xFF || (picture_.bitDepth == 16 && bytes_[at + 1] != 0xFF)) return false;
    }
    return true;
  }

  bool isGrey() const {
    if (picture_.channels < 3) return true;
    const std::size_t sample = picture_.bitDepth / 8;
    const std::size_t step = picture_.bytesPerPixel();
    for (std::size_t at = 0; at < count_ * sample; at += step) {
      if (std::memcmp(bytes_ + at, bytes_ + at + sample, sample) != 0 ||
          std::memcmp(bytes_ + at, bytes_ + at + 2 * sample, sample) != 0) {
        return false;
      }
    }
    return true;
  }

  // The pixel as RGBA, 8-bit pictures only.
  std::uint32_t rgba(std::size_t pixel) const {
    const std::uint8_t* p = bytes_ + pixel * picture_.channels;
    switch (picture_.channels) {
      case 1:
        return (std::uint32_t{p[0]} * 0x010101u) << 8 | 0xFF;
      case 2:
        return (std::uint32_t{p[0]} * 0x010101u) << 8 | p[1];
      case 3:
        return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | p[2] << 8 | 0xFF;
      default:
        return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | p[2] << 8 | p[3];
    }
  }

 private:
  const Picture& picture_;
  std::size_t count_;
  const std::uint8_t* bytes_;
};

// Fills layout.palette and paletteIndices when the picture has at most 256 colours.
bool buildPalette(const Picture& picture, const Samples& samples, Layout& layout) {
  PaletteBuilder builder;
  const std::size_t pixels = std::size_t{picture.width} * picture.height;
  // Not zeroed: a picture of many colours gives up after touching little of it.
  auto indices = std::make_unique_for_overwrite<std::uint8_t[]>(pixels);
  std::uint32_t last = 0;
  int lastIndex = -1;
  for (std::size_t i = 0; i < pixels; ++i) {
    const std::uint32_t colour = samples.rgba(i);
    if (lastIndex < 0 || colour != last) {
      lastIndex = builder.indexOf(colour);
      if (lastIndex == PaletteBuilder::kFull) return false;
      last = colour;
    }
    indices[i] = static_cast<std::uint8_t>(lastIndex);
  }
  // Translucent entries first, so the transparency chunk stops early.
  std::vector<std::uint8_t> order(builder.colours().size());
  std::vector<std::uint8_t> newIndex(order.size());
  std::size_t next = 0;
  for (const bool translucent : {true, false}) {
    for (std::size_t i = 0; i < order.size(); ++i) {
      if (((builder.colours()[i] & 0xFF) != 0xFF) == translucent) {
        newIndex[i] = static_cast<std::uint8_t>(next);
        order[next++] = static_cast<std::uint8_t>(i);
      }
    }
  }
  for (const std::uint8_t i : order) layout.palette.push_back(builder.colours()[i]);
  for (std::size_t i = 0; i < pixels; ++i) indices[i] = newIndex[indices[i]];
  layout.paletteIndices = std::move(indices);
  const std::size_t count = layout.palette.size();
  layout.bitDepth = count <= 2 ? 1 : count <= 4 ? 2 : count <= 16 ? 4 : 8;
  layout.colourType = kPalette;
  return true;
}

Layout chooseLayout(const Picture& picture) {
  const Samples samples(picture);
  Layout layout;
  const bool grey = samples.isGrey();
  const bool alpha = !samples.isOpaque();
  layout.bitDepth = samples.fitsInEightBits() ? 8 : 16;
  if (layout.bitDepth == 8 && picture.bitDepth == 8) {
    // Grey pictures of many shades gain nothing from a palette but its size.
    const bool manyGreys = grey && !alpha;
    if (buildPalette(picture, samples, layout) && !(manyGreys && layout.palette.size() > 16)) {
      return layout;
    }
    layout = Layout{};
    layout.bitDepth = 8;
  }
  layout.colourType = grey ? (alpha ? kGreyAlpha : kGrey) : (alpha ? kRgba : kRgb);
  if (grey) {
    layout.sourceChannels = {0};
  } else {
    layout.sourceChannels = {0, 1, 2};
  }
  if (alpha) layout.sourceChannels.push_back(picture.channels - 1);
  return layout;
}

// Writes row y of the file's samples (before filtering) to `out`.
void packRow(const Picture& picture, const Layout& layout, std::uint32_t y, std::uint8_t* out) {
  if (layout.colourType == kPalette) {
    const std::uint8_t* indices = layout.paletteIndices.get() + std::size_t{y} * picture.width;
    if (layout.bitDepth == 8) {
      std::memcpy(out, indices, picture.width);
      return;
    }
    const int perByte = 8 / layout.bitDepth;
    std::memset(out, 0, (picture.width + perByte - 1) / perByte);
    for (std::uint32_t x = 0; x < picture.width; ++x) {
      const int shift = 8 - layout.bitDepth * (1 + static_cast<int>(x % perByte));
      out[x / perByte] |= static_cast<std::uint8_t>(indices[x] << shift);
    }
    return;
  }
  const std::uint8_t* row = picture.row(y);
  const std::size_t channels = layout.sourceChannels.size();
  if (channels == static_cast<std::size_t>(picture.channels) &&
      layout.bitDepth == picture.bitDepth) {
    std::memcpy(out, row, picture.rowBytes());
    return;
  }
  const std::size_t sourceSample = picture.bitDepth / 8;
  const std::size_t sourcePixel = picture.bytesPerPixel();
  const std::size_t sample = layout.bitDepth / 8;
  for (std::uint32_t x = 0; x < picture.width; ++x) {
    const std::uint8_t* pixel = row + x * sourcePixel;
    for (const int channel : layout.sourceChannels) {
      // Narrowing 16 to 8 bits keeps the high byte, which equals the low one here.
      std::memcpy(out, pixel + channel * sourceSample, sample);
      out += sample;
    }
  }
}

std::uint8_t paeth(int left, int up, int upLeft) {
  const int estimate = left + up - upLeft;
  const int toLeft = std::abs(estimate - left);
  const int toUp = std::abs(estimate - up);
  const int toUpLeft = std::abs(estimate - upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return static_cast<std::uint8_t>(left);
  return static_cast<std::uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

// What filter `type` predicts a sample from its neighbours.
int predicted(int type, int left, int up, int upLeft) {
  switch (type) {
    case 1:
      return left;
    case 2:
      return up;
    case 3:
      return (left + up) / 2;
    case 4:
      return paeth(left, up, upLeft);
    default:
      return 0;
  }
}

// Filters one row with filter `type` into out (without the type byte).
void filterRow(int type, const std::uint8_t* row, const std::uint8_t* above, std::size_t length,
               std::size_t bpp, std::uint8_t* out) {
  for (std::size_t i = 0; i < length; ++i) {
    const int left = i >= bpp ? row[i - bpp] : 0;
    const int upLeft = i >= bpp ? above[i - bpp] : 0;
    out[i] = static_cast<std::uint8_t>(row[i] - predicted(type, left, above[i], upLeft));
  }
}

// Undoes filterRow: the row's samples from its filtered bytes and the row above.
void unfilterRow(int type, const std::uint8_t* filtered, const std::uint8_t* above,
                 std::size_t length, std::size_t bpp, std::uint8_t* out) {
  for (std::size_t i = 0; i < length; ++i) {
    const int left = i >= bpp ? out[i - bpp] : 0;
    const int upLeft = i >= bpp ? above[i - bpp] : 0;
    out[i] = static_cast<std::uint8_t>(filtered[i] + predicted(type, left, above[i], upLeft));
  }
}

std::uint64_t absoluteSum(const std::uint8_t* bytes, std::size_t length) {
  std::uint64_t sum = 0;
  for (std::size_t i = 0; i < length; ++i) sum += bytes[i] < 128 ? bytes[i] : 256 - bytes[i];
  return sum;
}

// The bytes of one row of the file, before filtering.
std::size_t rowLength(const Picture& picture, const Layout& layout) {
  return (std::size_t{picture.width} * layout.bitsPerPixel() + 7) / 8;
}

// The scanlines of the file, each a filter type byte and the filtered row.
struct Scanlines {
  std::vector<std::uint8_t> bytes;
  std::size_t length = 0;  // of a row, without its type byte
  std::size_t bpp = 0;     // bytes a filter looks back
  std::uint32_t height = 0;

  const std::uint8_t* line(std::uint32_t y) const { return bytes.data() + y * (length + 1); }
};

// Each row with the filter whose output has the least sum of magnitudes (the usual heuristic).
Scanlines adaptivelyFilteredScanlines(const Picture& picture, const Layout& layout) {
  const std::size_t length = rowLength(picture, layout);
  const std::size_t bpp = std::max(1, layout.bitsPerPixel() / 8);
  Scanlines out{std::vector<std::uint8_t>((length + 1) * picture.height), length, bpp,
                picture.height};
  std::vector<std::uint8_t> previous(length, 0), current(length);
  std::vector<std::uint8_t> trial(length), best(length);
  for (std::uint32_t y = 0; y < picture.height; ++y) {
    packRow(picture, layout, y, current.data());
    std::uint64_t bestSum = absoluteSum(current.data(), length);
    int bestType = 0;
    std::memcpy(best.data(), current.data(), length);
    for (int type = 1; type <= 4; ++type) {
      filterRow(type, current.data(), previous.data(), length, bpp, trial.data());
      const std::uint64_t sum = absoluteSum(trial.data(), length);
      if (sum < bestSum) {
        bestSum = sum;
        bestType = type;
        best.swap(trial);
      }
    }
    std::uint8_t* line = out.bytes.data() + y * (length + 1);
    line[0] = static_cast<std::uint8_t>(bestType);
    std::memcpy(line + 1, best.data(), length);
    previous.swap(current);
  }
  return out;
}

// A DEFLATE stream in a buffer sized for the worst case but not zeroed, so only the pages the
// stream fills are ever touched.
struct Compressed {
  std::unique_ptr<std::uint8_t[]> bytes;
  std::size_t size = 0;

  static Compressed withRoom(std::size_t room) {
    return {std::make_unique_for_overwrite<std::uint8_t[]>(room), 0};
  }
};

Compressed libdeflateCompress(const std::vector<std::uint8_t>& data) {
  const Owned<libdeflate_compressor, libdeflate_free_compressor> compressor(
      libdeflate_alloc_compressor(kLibdeflateLevel));
  if (!compressor) throw std::bad_alloc();
  const std::size_t room = libdeflate_zlib_compress_bound(compressor.get(), data.size());
  Compressed out = Compressed::withRoom(room);
  out.size =
      libdeflate_zlib_compress(compressor.get(), data.data(), data.size(), out.bytes.get(), room);
  return out;
}

// zlib at its best level with the strategy given, what a PNG optimiser's trials use. It is fed
// in pieces, so its input can be made a row at a time instead of held whole.
class ZlibWriter {
 public:
  ZlibWriter(std::size_t totalInput, int strategy) {
    if (deflateInit2(&stream_, Z_BEST_COMPRESSION, Z_DEFLATED, 15, 8, strategy) != Z_OK) {
      throw std::bad_alloc();
    }
    room_ = deflateBound(&stream_, totalInput);
    out_ = Compressed::withRoom(room_);
    stream_.next_out = out_.bytes.get();
  }
  ~ZlibWriter() { deflateEnd(&stream_); }
  ZlibWriter(const ZlibWriter&) = delete;
  ZlibWriter& operator=(const ZlibWriter&) = delete;

  void write(const std::uint8_t* data, std::size_t size) { run(data, size, false); }

  Compressed finish() {
    run(nullptr, 0, true);
    out_.size = stream_.total_out;
    return std::move(out_);
  }

 private:
  // zlib counts in unsigned int: at most this much in and out per call.
  static constexpr std::size_t kStep = std::size_t{1} << 30;

  void run(const std::uint8_t* data, std::size_t size, bool finishing) {
    int status = Z_OK;
    do {
      const std::size_t step = std::min(size, kStep);
      stream_.next_in = const_cast<Bytef*>(data);
      stream_.avail_in = static_cast<uInt>(step);
      stream_.avail_out = static_cast<uInt>(std::min(room_ - stream_.total_out, kStep));
      status = deflate(&stream_, finishing && step == size ? Z_FINISH : Z_NO_FLUSH);
      // The room is zlib's own bound for the whole input, so it never runs short.
      if (status != Z_OK && status != Z_STREAM_END) throw std::bad_alloc();
      const std::size_t used = step - stream_.avail_in;
      data += used;
      size -= used;
    } while (finishing ? status != Z_STREAM_END : size > 0);
  }

  z_stream stream_{};
  std::size_t room_ = 0;
  Compressed out_;
};

// The unfiltered scanlines with zlib, remade one row at a time from the filtered ones, so the
// picture itself need not be kept for it.
Compressed zlibUnfiltered(const Scanlines& scanlines) {
  const std::size_t length = scanlines.length;
  ZlibWriter writer(scanlines.bytes.size(), Z_DEFAULT_STRATEGY);
  std::vector<std::uint8_t> above(length, 0), line(length + 1, 0);
  for (std::uint32_t y = 0; y < scanlines.height; ++y) {
    const std::uint8_t* filtered = scanlines.line(y);
    unfilterRow(filtered[0], filtered + 1, above.data(), length, scanlines.bpp, line.data() + 1);
    writer.write(line.data(), line.size());
    std::memcpy(above.data(), line.data() + 1, length);
    // The slowest of the trials: its rows tell how far the encoding has got.
    reportProgress(y + 1, scanlines.height);
  }
  return writer.finish();
}

Compressed zlibFiltered(const Scanlines& scanlines) {
  ZlibWriter writer(scanlines.bytes.size(), Z_FILTERED);
  writer.write(scanlines.bytes.data(), scanlines.bytes.size());
  return writer.finish();
}

// The smallest of three encodings, the earlier on equal sizes: adaptively filtered rows with
// zlib's strategy for filtered data and with libdeflate (photographs), and unfiltered rows with
// zlib (flat pictures, where long matches carry the most). Only the best so far and the one in
// the making are held: the unfiltered one runs on a second thread beside the filtered zlib one,
// then libdeflate runs alone.
Compressed smallestIdat(const Scanlines& scanlines) {
  auto unfiltered = std::async(std::launch::async | std::launch::deferred,
                               [&] { return zlibUnfiltered(scanlines); });
  Compressed best = zlibFiltered(scanlines);
  bool unfilteredBest = false;
  {
    Compressed other = unfiltered.get();
    unfilteredBest = other.size < best.size;
    if (unfilteredBest) best = std::move(other);
  }
  Compressed other = libdeflateCompress(scanlines.bytes);
  // libdeflate's comes after the filtered zlib one on equal sizes, before the unfiltered one.
  if (other.size < best.size || (unfilteredBest && other.size == best.size)) {
    best = std::move(other);
  }
  return best;
}

void appendChunk(std::string& file, const char* type, const std::uint8_t* data,
                 std::size_t length) {
  const auto put32 = [&file](std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) file += static_cast<char>(value >> shift);
  };
  put32(static_cast<std::uint32_t>(length));
  const std::size_t typeAt = file.size();
  file.append(type, 4);
  if (length > 0) file.append(reinterpret_cast<const char*>(data), length);
  put32(libdeflate_crc32(0, file.data() + typeAt, length + 4));
}

// Releases the pixels through `release`, when given, once the filtered rows are made.
std::string encode(const Picture& picture, std::unique_ptr<std::uint8_t[]>* release) {
  Compressed compressed;
  Layout layout = chooseLayout(picture);
  {
    const Scanlines scanlines = adaptivelyFilteredScanlines(picture, layout);
    layout.paletteIndices.reset();
    if (release) release->reset();
    compressed = smallestIdat(scanlines);
  }

  std::string file("\x89PNG\r\n\x1a\n", 8);
  // Room for every chunk at once: a file grown by doubling would hold up to twice its size.
  constexpr std::size_t kChunkFrame = 12,
                        kMostBeforeIdat = 25 + kChunkFrame + 3 * 256 + kChunkFrame + 256;
  file.reserve(file.size() + kMostBeforeIdat + compressed.size +
               (compressed.size / kIdatChunkBytes + 2) * kChunkFrame);
  std::array<std::uint8_t, 13> header{};
  for (int i = 0; i < 4; ++i) {
    header[i] = static_cast<std::uint8_t>(picture.width >> (24 - 8 * i));
    header[4 + i] = static_cast<std::uint8_t>(picture.height >> (24 - 8 * i));
  }
  header[8] = static_cast<std::uint8_t>(layout.bitDepth);
  header[9] = layout.colourType;
  appendChunk(file, "IHDR", header.data(), header.size());
  if (layout.colourType == kPalette) {
    std::vector<std::uint8_t> entries, alphas;
    for (const std::uint32_t rgba : layout.palette) {
      for (const int shift : {24, 16, 8})
        entries.push_back(static_cast<std::uint8_t>(rgba >> shift));
      if ((rgba & 0xFF) != 0xFF) alphas.push_back(static_cast<std::uint8_t>(rgba));
    }
    appendChunk(file, "PLTE", entries.data(), entries.size());
    if (!alphas.empty()) appendChunk(file, "tRNS", alphas.data(), alphas.size());
  }
  for (std::size_t at = 0; at < compressed.size; at += kIdatChunkBytes) {
    appendChunk(file, "IDAT", compressed.bytes.get() + at,
                std::min(kIdatChunkBytes, compressed.size - at));
  }
  appendChunk(file, "IEND", nullptr, 0);
  return file;
}

}  // namespace

std::string encodePng(const Picture& picture) { return encode(picture, nullptr); }

std::string encodePng(Picture&& picture) { return encode(picture, &picture.samples); }

}  // namespace quillbarn
