#pragma once

#include <cstddef>
#include <functional>

namespace quillbarn {

constexpr std::size_t startupThreadStackSize = 8 * 1024 * 1024;

// Runs `work` on a new thread with the given stack size and waits for it to finish. False when
// the thread could not be created (then `work` never ran).
bool runOnThreadWithStack(std::size_t stackSize, const std::function<void()>& work);

}  // namespace quillbarn
