#include "tools/text/markdown/render_arena.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace quillbarn {
namespace {

thread_local RenderArena* currentArena = nullptr;

// cmark keeps pointers and sizes: eight-byte alignment, as its own arena uses.
constexpr std::size_t kAlignment = alignof(std::size_t);
constexpr std::size_t kHeader = kAlignment;  // room for the allocation's size
constexpr std::size_t kBlockSize = std::size_t{4} << 20;
// Larger allocations (the growing HTML, long lines) get a system allocation of their own, which
// std::realloc can grow without copying every time.
constexpr std::size_t kLargeSize = kBlockSize / 8;

// Makes room for one more element without throwing; false when there is none to be had.
template <typename T>
bool reserveOne(std::vector<T>& items) {
  if (items.size() < items.capacity()) return true;
  try {
    items.reserve(std::max<std::size_t>(16, 2 * items.size()));
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

std::size_t roundUp(std::size_t bytes) { return (bytes + kAlignment - 1) & ~(kAlignment - 1); }

std::size_t& sizeOf(std::byte* allocation) {
  return *reinterpret_cast<std::size_t*>(allocation - kHeader);
}

void* arenaCalloc(std::size_t count, std::size_t size) {
  // An overflowing product is more than any budget.
  const std::size_t bytes = size != 0 && count > SIZE_MAX / 2 / size ? SIZE_MAX / 2 : count * size;
  return currentArena->allocate(bytes);
}

void* arenaRealloc(void* previous, std::size_t bytes) {
  return currentArena->reallocate(previous, bytes);
}

void arenaFree(void*) {}

cmark_mem kArenaMemory = {arenaCalloc, arenaRealloc, arenaFree};

}  // namespace

RenderArena::RenderArena(std::size_t budget) : outer_(currentArena), budget_(budget) {
  currentArena = this;
}

RenderArena::~RenderArena() {
  currentArena = outer_;
  for (const Block& block : blocks_) std::free(block.data);
  for (std::byte* large : large_) std::free(large - kHeader);
}

cmark_mem* RenderArena::memory() { return &kArenaMemory; }

RenderArena& RenderArena::current() { return *currentArena; }

void RenderArena::giveUp(bool systemRefused) {
  if (!bounded_) std::abort();
  systemRefused_ = systemRefused;
  std::longjmp(exhausted_, 1);
}

void RenderArena::spend(std::size_t bytes) {
  spent_ += bytes;
  // Unbounded code goes on past the budget: it adds little to what cmark already built.
  if (spent_ > budget_ && bounded_) giveUp(false);
}

void* RenderArena::fromSystem(void* allocation) {
  if (allocation == nullptr) giveUp(true);
  return allocation;
}

void* RenderArena::allocate(std::size_t bytes) {
  if (bytes >= kLargeSize) {
    spend(bytes);
    // Room first: a failing push_back must not throw through cmark.
    if (!reserveOne(large_)) giveUp(true);
    auto* base = static_cast<std::byte*>(fromSystem(std::calloc(kHeader + bytes, 1)));
    large_.push_back(base + kHeader);
    sizeOf(large_.back()) = bytes;
    return large_.back();
  }
  const std::size_t needed = kHeader + roundUp(std::max<std::size_t>(bytes, 1));
  spend(needed);
  if (blocks_.empty() || blocks_.back().size - used_ < needed) {
    const std::size_t size = std::max(kBlockSize, needed);
    if (!reserveOne(blocks_)) giveUp(true);
    // Fresh zeroed pages; no memory is handed out twice, so calloc needs no memset.
    blocks_.push_back({static_cast<std::byte*>(fromSystem(std::calloc(size, 1))), size});
    used_ = 0;
  }
  last_ = blocks_.back().data + used_ + kHeader;
  used_ += needed;
  sizeOf(last_) = bytes;
  return last_;
}

void* RenderArena::reallocate(void* previous, std::size_t bytes) {
  auto* allocation = static_cast<std::byte*>(previous);
  if (allocation == nullptr) return allocate(bytes);
  const std::size_t oldSize = sizeOf(allocation);
  if (oldSize >= kLargeSize) {
    spend(bytes > oldSize ? bytes - oldSize : 0);
    // Large allocations are few; the one that grows is usually the latest.
    const auto entry = std::find(large_.rbegin(), large_.rend(), allocation);
    auto* base = static_cast<std::byte*>(
        fromSystem(std::realloc(allocation - kHeader, kHeader + std::max(bytes, kLargeSize))));
    *entry = base + kHeader;
    sizeOf(*entry) = std::max(bytes, kLargeSize);
    return *entry;
  }
  // A growing buffer is often the latest allocation: it grows where it stands.
  if (allocation == last_ && bytes < kLargeSize) {
    const auto start = static_cast<std::size_t>(allocation - blocks_.back().data) - kHeader;
    const std::size_t needed = kHeader + roundUp(std::max<std::size_t>(bytes, 1));
    if (blocks_.back().size - start >= needed) {
      // Never hands back room: what lies beyond stays unused, and so zeroed.
      spend(start + needed > used_ ? start + needed - used_ : 0);
      used_ = std::max(used_, start + needed);
      sizeOf(allocation) = bytes;
      return allocation;
    }
  }
  void* moved = allocate(bytes);
  std::memcpy(moved, allocation, std::min(oldSize, bytes));
  return moved;
}

}  // namespace quillbarn
