#pragma once

#include <cmark-gfm.h>

#include <csetjmp>
#include <cstddef>
#include <vector>

namespace quillbarn {

// The memory of one Markdown rendering. cmark allocates a node or a buffer for nearly every piece
// of a document and frees each on its own; here they come from large zeroed blocks and are all
// released together when the arena goes, as the cmark-gfm command does with its own arena.
// cmark's allocator hooks take no context, so the hooks use the arena most recently created on
// the calling thread: each thread renders one document at a time.
//
// cmark's C code cannot fail an allocation, so the arena ends a rendering that needs more than
// its budget, or that the system cannot serve, by jumping to `exhausted()`, which the caller set
// with setjmp. It jumps only while bounded: C++ code that calls cmark with objects of its own
// alive (which a jump would not destroy) runs unbounded, past the budget, and there only the
// system's refusal ends the process, as it does with cmark's own allocator.
class RenderArena {
 public:
  explicit RenderArena(std::size_t budget);
  ~RenderArena();
  RenderArena(const RenderArena&) = delete;
  RenderArena& operator=(const RenderArena&) = delete;

  // The allocator to hand to cmark.
  cmark_mem* memory();
  // The calling thread's arena in use.
  static RenderArena& current();

  void* allocate(std::size_t bytes);
  void* reallocate(void* previous, std::size_t bytes);

  std::jmp_buf& exhausted() { return exhausted_; }
  void setBounded(bool bounded) { bounded_ = bounded; }
  // After a jump: whether the system, rather than the budget, refused the memory.
  bool systemRefused() const { return systemRefused_; }

 private:
  // Gives up on an allocation: jumps when bounded, else aborts as cmark's own allocator does.
  [[noreturn]] void giveUp(bool systemRefused);
  // Counts `bytes` more against the budget.
  void spend(std::size_t bytes);
  void* fromSystem(void* allocation);

  struct Block {
    std::byte* data;
    std::size_t size;
  };
  std::vector<Block> blocks_;
  std::vector<std::byte*> large_;  // allocations with a system allocation of their own
  std::size_t used_ = 0;           // bytes taken from the last block
  std::byte* last_ = nullptr;      // the latest allocation, which may grow where it stands
  RenderArena* outer_;             // the thread's arena before this one
  std::size_t budget_;
  std::size_t spent_ = 0;  // bytes handed out, growth included
  bool bounded_ = true;
  bool systemRefused_ = false;
  std::jmp_buf exhausted_;
};

}  // namespace quillbarn
