#include "tools/text/markdown/render_arena.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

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

std::size_t roundUp(std::size_t bytes) { return (bytes + kAlignment - 1) & ~(kAlignment - 1); }

std::size_t& sizeOf(std::byte* allocation) {
  return *reinterpret_cast<std::size_t*>(allocation - kHeader);
}

// cmark's own allocator gives up the same way when memory runs out: its C code cannot unwind.
void* orAbort(void* allocation) {
  if (allocation == nullptr) std::abort();
  return allocation;
}

void* arenaCalloc(std::size_t count, std::size_t size) {
  if (size != 0 && count > SIZE_MAX / 2 / size) std::abort();
  return currentArena->allocate(count * size);
}

void* arenaRealloc(void* previous, std::size_t bytes) {
  return currentArena->reallocate(previous, bytes);
}

void arenaFree(void*) {}

cmark_mem kArenaMemory = {arenaCalloc, arenaRealloc, arenaFree};

}  // namespace

RenderArena::RenderArena() : outer_(currentArena) { currentArena = this; }

RenderArena::~RenderArena() {
  currentArena = outer_;
  for (const Block& block : blocks_) std::free(block.data);
  for (std::byte* large : large_) std::free(large - kHeader);
}

cmark_mem* RenderArena::memory() { return &kArenaMemory; }

RenderArena& RenderArena::current() { return *currentArena; }

void* RenderArena::allocate(std::size_t bytes) {
  if (bytes >= kLargeSize) {
    auto* base = static_cast<std::byte*>(orAbort(std::calloc(kHeader + bytes, 1)));
    large_.push_back(base + kHeader);
    sizeOf(large_.back()) = bytes;
    return large_.back();
  }
  const std::size_t needed = kHeader + roundUp(std::max<std::size_t>(bytes, 1));
  if (blocks_.empty() || blocks_.back().size - used_ < needed) {
    const std::size_t size = std::max(kBlockSize, needed);
    // Fresh zeroed pages; no memory is handed out twice, so calloc needs no memset.
    blocks_.push_back({static_cast<std::byte*>(orAbort(std::calloc(size, 1))), size});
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
    // Large allocations are few; the one that grows is usually the latest.
    const auto entry = std::find(large_.rbegin(), large_.rend(), allocation);
    auto* base = static_cast<std::byte*>(
        orAbort(std::realloc(allocation - kHeader, kHeader + std::max(bytes, kLargeSize))));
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
