/*
 * Circulates a fixed set of row batches between two threads: the decoder takes an empty one, fills
 * it and passes it on, and the encoder reads it and gives it back. Only pointers move, through two
 * first-in first-out queues behind one mutex, so batches arrive in the order they were passed.
 */
#include "tools/graphics/image_compress/row_relay.h"

namespace quillbarn {

RowRelay::RowRelay(std::size_t rowBytes, unsigned rowsPerBatch, unsigned batches)
    : batches_(batches) {
  for (Batch& batch : batches_) {
    batch.bytes.resize(rowBytes * rowsPerBatch);
    for (unsigned row = 0; row < rowsPerBatch; ++row) {
      batch.rows.push_back(batch.bytes.data() + row * rowBytes);
    }
    // These pointers stay valid because batches_ is never resized after construction.
    empty_.push_back(&batch);
  }
}

RowRelay::Batch* RowRelay::emptyBatch() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return abandoned_ || !empty_.empty(); });
  if (abandoned_) return nullptr;
  Batch* batch = empty_.front();
  empty_.pop_front();
  return batch;
}

void RowRelay::pass(Batch* filled) {
  {
    const std::lock_guard lock(mutex_);
    filled_.push_back(filled);
  }
  changed_.notify_all();
}

void RowRelay::endDecoding(bool succeeded) {
  {
    const std::lock_guard lock(mutex_);
    decodingEnded_ = true;
    decodingSucceeded_ = succeeded;
  }
  changed_.notify_all();
}

RowRelay::Batch* RowRelay::filledBatch() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return decodingEnded_ || !filled_.empty(); });
  // Tests the queue, not the ended flag, so batches passed before the end are still delivered:
  // with two queued, the third call returns nullptr.
  if (filled_.empty()) return nullptr;
  Batch* batch = filled_.front();
  filled_.pop_front();
  return batch;
}

void RowRelay::giveBack(Batch* used) {
  {
    const std::lock_guard lock(mutex_);
    empty_.push_back(used);
  }
  changed_.notify_all();
}

void RowRelay::abandon() {
  {
    const std::lock_guard lock(mutex_);
    abandoned_ = true;
  }
  changed_.notify_all();
}

bool RowRelay::decodingSucceeded() {
  const std::lock_guard lock(mutex_);
  return decodingSucceeded_;
}

}  // namespace quillbarn
