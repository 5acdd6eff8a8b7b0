/*
 * Checks the thread that startup work is run on, and the context that describes the window and its
 * page. The thread tests hand over a lambda and then read what it left in locals captured by
 * reference, which works only because the call waits for the thread.
 */
#include <gtest/gtest.h>
#include <pthread.h>

#include <stdexcept>

#include "app_context.h"
#include "startup_thread.h"

namespace quillbarn {
namespace {

TEST(StartupThreadTest, RunsOnAThreadWithTheRequestedStackAndJoinsIt) {
  size_t stackSize = 0;
  bool onOtherThread = false;
  const pthread_t caller = pthread_self();
  ASSERT_TRUE(runOnThreadWithStack(startupThreadStackSize, [&] {
    onOtherThread = !pthread_equal(pthread_self(), caller);
    pthread_attr_t attributes;
    // Asks the running thread itself, so the size is the one in force, not the one requested.
    pthread_getattr_np(pthread_self(), &attributes);
    pthread_attr_getstacksize(&attributes, &stackSize);
    pthread_attr_destroy(&attributes);
  }));
  // Joined: the work's effects are visible as soon as the call returns.
  EXPECT_TRUE(onOtherThread);
  // At least, not equal: the system may round a stack up.
  EXPECT_GE(stackSize, startupThreadStackSize);
}

TEST(StartupThreadTest, AnImpossibleStackIsReportedNotRun) {
  bool ran = false;
  // One byte is below the smallest stack pthreads accept, so no thread can be started with it.
  EXPECT_FALSE(runOnThreadWithStack(1, [&] { ran = true; }));
  EXPECT_FALSE(ran);
}

TEST(AppContextTest, RefusesATableWithoutThePage) {
  EXPECT_THROW(buildAppContext({}), std::runtime_error);
}

TEST(AppContextTest, DescribesTheMainWindow) {
  const AppContext context;
  EXPECT_EQ(context.window.label, "main");
  EXPECT_EQ(context.window.title, "匠匣");
  EXPECT_EQ(context.window.width, 1200);
  EXPECT_EQ(context.window.height, 800);
  EXPECT_EQ(context.window.minWidth, 800);
  EXPECT_EQ(context.window.minHeight, 500);
  EXPECT_EQ(context.pageUrl(), "quillbarn://app/index.html");
}

}  // namespace
}  // namespace quillbarn
