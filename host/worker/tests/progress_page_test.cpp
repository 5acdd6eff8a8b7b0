#include "progress_page.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/progress.h"

namespace quillbarn {
namespace {

TEST(ProgressPageTest, TellsThousandthsOnceReportedAndBoundsWhatItReads) {
  ProgressPage page;
  EXPECT_EQ(page.read(), std::nullopt);
  page.store(1, 3);
  EXPECT_EQ(page.read(), 333u);
  page.store(0, 0);  // nothing to count: the last figure stays
  EXPECT_EQ(page.read(), 333u);
  page.store(7, 5);
  EXPECT_EQ(page.read(), 1000u);
  page.thousandths = 5000;  // as a misbehaving worker might write
  EXPECT_EQ(page.read(), 1000u);
  page.clear();
  EXPECT_EQ(page.read(), std::nullopt);
}

ProgressPage* listened = nullptr;

TEST(ProgressPageTest, ReportsReachTheListenerOnly) {
  reportProgress(1, 2);  // no listener: nothing happens
  ProgressPage page;
  listened = &page;
  listenToProgress([](std::uint64_t done, std::uint64_t total) { listened->store(done, total); });
  reportProgress(1, 4);
  listenToProgress(nullptr);
  reportProgress(3, 4);
  EXPECT_EQ(page.read(), 250u);
}

}  // namespace
}  // namespace quillbarn
