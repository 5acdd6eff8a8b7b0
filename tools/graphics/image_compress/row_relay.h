#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

namespace quillbarn {

// Hands batches of pixel rows from a decoding thread to an encoding one through a few reused
// buffers, so both codecs work at once with little memory between them.
class RowRelay {
 public:
  struct Batch {
    std::vector<std::uint8_t> bytes;
    std::vector<std::uint8_t*> rows;  // into bytes
    unsigned count = 0;               // rows filled
  };

  RowRelay(std::size_t rowBytes, unsigned rowsPerBatch, unsigned batches);

  // Decoding side. emptyBatch() waits for a free batch; nullptr once the encoder gave up.
  Batch* emptyBatch();
  void pass(Batch* filled);
  void endDecoding(bool succeeded);

  // Encoding side. filledBatch() waits for the next batch; nullptr once decoding has ended
  // (decodingSucceeded() tells how).
  Batch* filledBatch();
  void giveBack(Batch* used);
  void abandon();
  bool decodingSucceeded();

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Batch> batches_;
  std::deque<Batch*> empty_;
  std::deque<Batch*> filled_;
  bool decodingEnded_ = false;
  bool decodingSucceeded_ = false;
  bool abandoned_ = false;
};

}  // namespace quillbarn
