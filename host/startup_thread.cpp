/*
 * Runs a callable on a POSIX thread with a chosen stack size and blocks until it ends.
 */
#include "startup_thread.h"

#include <pthread.h>

namespace quillbarn {

namespace {

void* runWork(void* work) {
  (*static_cast<const std::function<void()>*>(work))();
  return nullptr;
}

}  // namespace

bool runOnThreadWithStack(std::size_t stackSize, const std::function<void()>& work) {
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) return false;
  const bool configured = pthread_attr_setstacksize(&attributes, stackSize) == 0;
  pthread_t thread;
  // The callable is passed by address, not copied; the join below keeps the caller's object alive
  // for as long as the thread uses it.
  const bool created = configured && pthread_create(&thread, &attributes, runWork,
                                                    const_cast<std::function<void()>*>(&work)) == 0;
  pthread_attr_destroy(&attributes);
  if (!created) return false;
  pthread_join(thread, nullptr);
  return true;
}

}  // namespace quillbarn
