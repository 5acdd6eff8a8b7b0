#pragma once

#include <cstdint>

namespace quillbarn {

// The address space the worker may use: 75 % of the machine's memory, or the
// QUILLBARN_WORKER_MEMORY_MB setting when that is smaller.
std::uint64_t workerMemoryBound();

// Bounds this process's address space to workerMemoryBound(): past it an allocation fails, which
// a command reports as running out of memory, or the worker dies and the host restarts it.
void limitMemory();

// Gives the command about to run this much more processor time; past it the process is ended.
void limitProcessorTimeFromNow(unsigned seconds);

// Loads what the operations would otherwise read from files on first use (time zone, library
// configuration), then allows from here on only the system calls that computing needs: no
// sockets, no new programs or processes, no opening of files (a descriptor handed over still
// works). A refused call fails with EPERM. False when the filter could not be installed.
bool enterSandbox();

}  // namespace quillbarn
