#include "tools/graphics/image_compress/jpeg_recode.h"

// jpeglib.h needs FILE and size_t declared first.
#include <jerror.h>
#include <jpeglib.h>

#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <system_error>
#include <thread>

#include "tools/graphics/image_compress/exif_orientation.h"
#include "tools/graphics/image_compress/picture.h"
#include "tools/graphics/image_compress/row_relay.h"

namespace quillbarn {
namespace {

// Rows handed from the decoding thread to the encoding one at a time, and batches in flight:
// enough that neither waits on the other often.
constexpr unsigned kRowsPerBatch = 64;
constexpr unsigned kBatchesInFlight = 8;
// Room libjpeg may take for one picture (coefficients of progressive files, row buffers).
constexpr long kMaxCodecMemory = 1L << 31;

struct ErrorManager {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

[[noreturn]] void failQuietly(j_common_ptr codec) {
  std::longjmp(reinterpret_cast<ErrorManager*>(codec->err)->jump, 1);
}

// Warnings pass silently, except the one for a file cut short: its picture would be half grey.
void onMessage(j_common_ptr codec, int level) {
  if (level < 0 && codec->err->msg_code == JWRN_JPEG_EOF) failQuietly(codec);
}

// Where the encoder writes: a buffer of ours, doubled as it fills. (libjpeg's own memory
// destination frees a buffer it has outgrown while the caller still holds it, so a failure
// after it grew would leave the caller nothing safe to free.)
struct GrowingDestination {
  jpeg_destination_mgr manager;
  unsigned char* buffer = nullptr;
  std::size_t capacity = 0;
  std::size_t size = 0;  // bytes written, once the encoder has finished
};

constexpr std::size_t kFirstOutputBytes = std::size_t{1} << 16;

GrowingDestination& destinationOf(j_compress_ptr encoder) {
  return *reinterpret_cast<GrowingDestination*>(encoder->dest);
}

void startDestination(j_compress_ptr encoder) {
  GrowingDestination& destination = destinationOf(encoder);
  auto* buffer = static_cast<unsigned char*>(std::realloc(destination.buffer, kFirstOutputBytes));
  if (!buffer) ERREXIT(encoder, JERR_OUT_OF_MEMORY);
  destination.buffer = buffer;
  destination.capacity = kFirstOutputBytes;
  destination.manager.next_output_byte = buffer;
  destination.manager.free_in_buffer = kFirstOutputBytes;
}

boolean growDestination(j_compress_ptr encoder) {
  GrowingDestination& destination = destinationOf(encoder);
  const std::size_t used = destination.capacity;
  auto* buffer = static_cast<unsigned char*>(std::realloc(destination.buffer, 2 * used));
  if (!buffer) ERREXIT(encoder, JERR_OUT_OF_MEMORY);
  destination.buffer = buffer;
  destination.capacity = 2 * used;
  destination.manager.next_output_byte = buffer + used;
  destination.manager.free_in_buffer = used;
  return TRUE;
}

void endDestination(j_compress_ptr encoder) {
  GrowingDestination& destination = destinationOf(encoder);
  destination.size = destination.capacity - destination.manager.free_in_buffer;
}

void prepare(ErrorManager& errors) {
  jpeg_std_error(&errors.manager);
  errors.manager.error_exit = failQuietly;
  errors.manager.emit_message = onMessage;
}

// One decoder and one encoder, each with its own error manager, as they may run on two threads.
// Each step keeps only trivially destructible locals (and calls that return before libjpeg
// runs): a failure leaves it through longjmp, which must not skip a destructor.
class Recoder {
 public:
  Recoder() {
    prepare(decoderErrors_);
    prepare(encoderErrors_);
    decoder_.err = &decoderErrors_.manager;
    encoder_.err = &encoderErrors_.manager;
  }
  ~Recoder() {
    if (decoderMade_) jpeg_destroy_decompress(&decoder_);
    if (encoderMade_) jpeg_destroy_compress(&encoder_);
    std::free(output_.buffer);
  }
  Recoder(const Recoder&) = delete;
  Recoder& operator=(const Recoder&) = delete;

  bool readHeader(std::string_view bytes) {
    if (setjmp(decoderErrors_.jump)) return false;
    jpeg_create_decompress(&decoder_);
    decoderMade_ = true;
    decoder_.mem->max_memory_to_use = kMaxCodecMemory;
    jpeg_mem_src(&decoder_, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_save_markers(&decoder_, JPEG_APP0 + 1, 0xFFFF);
    jpeg_read_header(&decoder_, TRUE);
    // Colour stays in the file's own space: YCbCr in, YCbCr out spares two conversions.
    switch (decoder_.jpeg_color_space) {
      case JCS_GRAYSCALE:
        decoder_.out_color_space = JCS_GRAYSCALE;
        break;
      case JCS_YCbCr:
        decoder_.out_color_space = JCS_YCbCr;
        break;
      case JCS_CMYK:
      case JCS_YCCK:
        decoder_.out_color_space = JCS_CMYK;
        break;
      default:
        decoder_.out_color_space = JCS_RGB;
        break;
    }
    orientation_ = 1;
    for (jpeg_saved_marker_ptr marker = decoder_.marker_list; marker; marker = marker->next) {
      const std::string_view payload(reinterpret_cast<const char*>(marker->data),
                                     marker->data_length);
      if (const int found = exifOrientation(payload); found != 1) orientation_ = found;
    }
    return true;
  }

  bool tooLarge() const {
    return std::uint64_t{decoder_.image_width} * decoder_.image_height > kMaxPicturePixels;
  }
  int orientation() const { return orientation_; }
  unsigned outputHeight() const { return decoder_.output_height; }

  bool start(int quality) {
    if (setjmp(decoderErrors_.jump)) return false;
    if (setjmp(encoderErrors_.jump)) return false;
    // Chroma is sampled down again right away: plain replication, which the encoder's averaging
    // turns back into the very samples the file held, is faster than smooth upsampling and
    // keeps more of the colour.
    decoder_.do_fancy_upsampling = FALSE;
    jpeg_start_decompress(&decoder_);
    jpeg_create_compress(&encoder_);
    encoderMade_ = true;
    encoder_.mem->max_memory_to_use = kMaxCodecMemory;
    output_.manager.init_destination = startDestination;
    output_.manager.empty_output_buffer = growDestination;
    output_.manager.term_destination = endDestination;
    encoder_.dest = &output_.manager;
    const bool turned = orientation_ >= 5;
    encoder_.image_width = turned ? decoder_.output_height : decoder_.output_width;
    encoder_.image_height = turned ? decoder_.output_width : decoder_.output_height;
    encoder_.input_components = decoder_.output_components;
    encoder_.in_color_space = decoder_.out_color_space;
    jpeg_set_defaults(&encoder_);
    jpeg_set_quality(&encoder_, quality, TRUE);
    jpeg_start_compress(&encoder_, TRUE);
    return true;
  }

  std::size_t rowBytes() const {
    return std::size_t{decoder_.output_width} * decoder_.output_components;
  }

  // Upright pictures pass through a few rows at a time, decoded on one thread while the rows
  // before them are encoded on another.
  bool decodeInto(RowRelay& relay) {
    if (setjmp(decoderErrors_.jump)) return false;
    while (decoder_.output_scanline < decoder_.output_height) {
      RowRelay::Batch* batch = relay.emptyBatch();
      if (!batch) return false;
      batch->count = 0;
      while (batch->count < kRowsPerBatch && decoder_.output_scanline < decoder_.output_height) {
        batch->count += jpeg_read_scanlines(&decoder_, batch->rows.data() + batch->count,
                                            kRowsPerBatch - batch->count);
      }
      relay.pass(batch);
    }
    return true;
  }

  bool encodeFrom(RowRelay& relay) {
    if (setjmp(encoderErrors_.jump)) return false;
    while (RowRelay::Batch* batch = relay.filledBatch()) {
      jpeg_write_scanlines(&encoder_, batch->rows.data(), batch->count);
      relay.giveBack(batch);
    }
    return relay.decodingSucceeded() && encoder_.next_scanline == encoder_.image_height;
  }

  // Turned or mirrored pictures are decoded whole into `pixels`, then written row by row in
  // their upright order.
  bool decodeAll(unsigned char* pixels) {
    if (setjmp(decoderErrors_.jump)) return false;
    while (decoder_.output_scanline < decoder_.output_height) {
      JSAMPROW row = pixels + decoder_.output_scanline * rowBytes();
      jpeg_read_scanlines(&decoder_, &row, 1);
    }
    return true;
  }

  bool encodeOriented(const unsigned char* pixels) {
    if (setjmp(encoderErrors_.jump)) return false;
    const int components = decoder_.output_components;
    JSAMPARRAY line = (*encoder_.mem->alloc_sarray)(
        reinterpret_cast<j_common_ptr>(&encoder_), JPOOL_IMAGE,
        encoder_.image_width * static_cast<JDIMENSION>(components), 1);
    for (unsigned y = 0; y < encoder_.image_height; ++y) {
      for (unsigned x = 0; x < encoder_.image_width; ++x) {
        const SourcePoint from =
            orientedSource(orientation_, x, y, decoder_.output_width, decoder_.output_height);
        const unsigned char* source =
            pixels + from.y * rowBytes() + std::size_t{from.x} * components;
        for (int c = 0; c < components; ++c) line[0][std::size_t{x} * components + c] = source[c];
      }
      jpeg_write_scanlines(&encoder_, line, 1);
    }
    return true;
  }

  bool finish() {
    if (setjmp(decoderErrors_.jump)) return false;
    if (setjmp(encoderErrors_.jump)) return false;
    jpeg_finish_compress(&encoder_);
    jpeg_finish_decompress(&decoder_);
    return true;
  }

  std::string output() const {
    return std::string(reinterpret_cast<const char*>(output_.buffer), output_.size);
  }

 private:
  ErrorManager decoderErrors_{};
  ErrorManager encoderErrors_{};
  jpeg_decompress_struct decoder_{};
  jpeg_compress_struct encoder_{};
  bool decoderMade_ = false;
  bool encoderMade_ = false;
  int orientation_ = 1;
  GrowingDestination output_{};
};

bool passThrough(Recoder& recoder) {
  RowRelay relay(recoder.rowBytes(), kRowsPerBatch, kBatchesInFlight);
  bool decoded = false;
  std::thread decoding;
  try {
    decoding = std::thread([&] {
      decoded = recoder.decodeInto(relay);
      relay.endDecoding(decoded);
    });
  } catch (const std::system_error&) {
    throw std::bad_alloc();  // no thread to be had: the machine is out of resources
  }
  const bool encoded = recoder.encodeFrom(relay);
  if (!encoded) relay.abandon();
  decoding.join();
  return encoded && decoded;
}

}  // namespace

bool looksLikeJpeg(std::string_view bytes) { return bytes.substr(0, 3) == "\xFF\xD8\xFF"; }

Expected<std::string> recodeJpeg(std::string_view bytes, int quality) {
  if (!looksLikeJpeg(bytes)) return unreadableImage();
  Recoder recoder;
  if (!recoder.readHeader(bytes)) return unreadableImage();
  if (recoder.tooLarge()) return imageTooLarge();
  if (!recoder.start(quality)) return unreadableImage();
  if (recoder.orientation() == 1) {
    if (!passThrough(recoder)) return unreadableImage();
  } else {
    // Not zeroed: a file cut short fails before it would have touched all of it.
    const auto pixels = std::make_unique_for_overwrite<unsigned char[]>(recoder.rowBytes() *
                                                                        recoder.outputHeight());
    if (!recoder.decodeAll(pixels.get()) || !recoder.encodeOriented(pixels.get())) {
      return unreadableImage();
    }
  }
  if (!recoder.finish()) return unreadableImage();
  return recoder.output();
}

}  // namespace quillbarn
