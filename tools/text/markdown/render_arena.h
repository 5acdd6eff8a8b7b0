#pragma once

#include <cmark-gfm.h>

#include <cstddef>
#include <vector>

namespace quillbarn {

// The memory of one Markdown rendering. cmark allocates a node or a buffer for nearly every piece
// of a document and frees each on its own; here they come from large zeroed blocks and are all
// released together when the arena goes, as the cmark-gfm command does with its own arena.
// cmark's allocator hooks take no context, so the hooks use the arena most recently created on
// the calling thread: each thread renders one document at a time.
class RenderArena {
 public:
  RenderArena();
  ~RenderArena();
  RenderArena(const RenderArena&) = delete;
  RenderArena& operator=(const RenderArena&) = delete;

  // The allocator to hand to cmark.
  cmark_mem* memory();
  // The calling thread's arena in use.
  static RenderArena& current();

  void* allocate(std::size_t bytes);
  void* reallocate(void* previous, std::size_t bytes);

 private:
  struct Block {
    std::byte* data;
    std::size_t size;
  };
  std::vector<Block> blocks_;
  std::vector<std::byte*> large_;  // allocations with a system allocation of their own
  std::size_t used_ = 0;           // bytes taken from the last block
  std::byte* last_ = nullptr;      // the latest allocation, which may grow where it stands
  RenderArena* outer_;             // the thread's arena before this one
};

}  // namespace quillbarn
