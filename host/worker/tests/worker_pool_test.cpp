#include "worker_pool.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "core/bytes_command.h"
#include "file_handover.h"

namespace quillbarn {
namespace {

// A call that runs for minutes: a bcrypt hash of cost 20 to check.
constexpr std::string_view kLongArgs =
    R"({"password":"x","hash":"$2b$20$abcdefghijklmnopqrstuuabcdefghijklmnopqrstuvwxyz01234"})";

WorkerReply runJson(std::string_view name, std::string_view args, std::string_view call = {}) {
  return runInWorker({kJsonRequest, name, args, {}, call});
}

// The workers of this process, from /proc.
std::vector<std::filesystem::path> workers() {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string pid, name, state, parent;
    if (stat >> pid >> name >> state >> parent && name == "(quillbarn-worke)" &&
        parent == std::to_string(getpid())) {
      found.push_back(entry.path());
    }
  }
  return found;
}

// The field `index` (from 1) of a process's stat line; "" once it has gone.
std::string statField(const std::filesystem::path& process, int index) {
  std::ifstream stat(process / "stat");
  std::string field;
  for (int i = 0; i < index && stat >> field; ++i) {
  }
  return stat ? field : "";
}

// Waits until one of the workers has spent a tenth of a second computing: the long call is
// under way.
void waitForABusyWorker() {
  constexpr int kUserTime = 14;
  while (true) {
    for (const auto& worker : workers()) {
      const std::string ticks = statField(worker, kUserTime);
      if (!ticks.empty() && std::stol(ticks) >= sysconf(_SC_CLK_TCK) / 10) return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// Ends every worker of this process, as an out-of-memory kill or a crash would, and waits until
// they have died (leaving them for the pool to reap).
void killWorkers() {
  for (const auto& worker : workers()) {
    const pid_t pid = std::stoi(worker.filename().string());
    kill(pid, SIGKILL);
    siginfo_t info{};
    waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT);
  }
}

// Starts the long call, then does `interrupt` and gives its reply.
WorkerReply interruptLongCall(std::string_view call, void (*interrupt)(std::string_view)) {
  auto reply =
      std::async(std::launch::async, [call] { return runJson("bcrypt_verify", kLongArgs, call); });
  waitForABusyWorker();
  interrupt(call);
  return reply.get();
}

TEST(WorkerPoolTest, RunsACommandAsTheTableDoes) {
  const WorkerReply reply = runJson("json_format", R"({"text":"[1,{\"a\":null}]"})");
  const CommandReply local = invokeCommand("json_format", R"({"text":"[1,{\"a\":null}]"})");
  EXPECT_TRUE(reply.ok);
  EXPECT_EQ(reply.text(), local.text);
  const WorkerReply failed = runJson("json_format", R"({"text":"[1,"})");
  EXPECT_FALSE(failed.ok);
  EXPECT_EQ(failed.text(), invokeCommand("json_format", R"({"text":"[1,"})").text);
}

TEST(WorkerPoolTest, LargeInputsAndResultsTravelWhole) {
  std::string document = "[";
  for (int i = 0; i < 200000; ++i) document += std::to_string(i) + ",";
  document.back() = ']';
  const std::array<std::string_view, 2> parts{std::string_view(document).substr(0, 1000),
                                              std::string_view(document).substr(1000)};
  const WorkerReply reply = runInWorker({kBytesRequest, "json_format", "{}", parts, {}});
  const BytesReply local = invokeBytesCommand("json_format", "{}", document);
  EXPECT_TRUE(reply.ok);
  EXPECT_EQ(reply.text(), local.text);
  EXPECT_EQ(reply.bytes().size(), local.bytes.size());
  EXPECT_TRUE(reply.bytes() == local.bytes);
}

TEST(WorkerPoolTest, AWorkerThatDiesFailsItsCallAndIsReplaced) {
  const WorkerReply reply = interruptLongCall("killed", [](std::string_view) { killWorkers(); });
  EXPECT_FALSE(reply.ok);
  EXPECT_EQ(reply.text(), kWorkerFailed);
  EXPECT_TRUE(runJson("json_format", R"({"text":"1"})").ok);
}

TEST(WorkerPoolTest, AnIdleWorkerThatDiedIsNotNoticed) {
  ASSERT_TRUE(runJson("json_format", R"({"text":"1"})").ok);
  killWorkers();
  EXPECT_TRUE(runJson("json_format", R"({"text":"1"})").ok);
}

TEST(WorkerPoolTest, ACancelledCallEndsAtOnce) {
  const WorkerReply reply = interruptLongCall("cancelled", cancelWorkerCall);
  EXPECT_FALSE(reply.ok);
  EXPECT_EQ(reply.text(), kCommandCancelled);
  EXPECT_TRUE(runJson("json_format", R"({"text":"1"})", "cancelled").ok);
}

TEST(WorkerPoolTest, ACallCancelledBeforeItStartsNeverRuns) {
  cancelWorkerCall("early");
  const WorkerReply reply = runJson("bcrypt_verify", kLongArgs, "early");
  EXPECT_EQ(reply.text(), kCommandCancelled);
}

// The host hands a file over and the sandboxed worker reads it in pieces, telling how far it has
// got; a worker killed under it, or a cancel, ends only that call.
TEST(WorkerPoolTest, ACommandOnAFileRunsInAWorkerThatCanBeEndedOrCancelled) {
  char pattern[] = "/tmp/quillbarn-pool-files-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::filesystem::path folder = pattern;
  // A terabyte of zeros that takes no room: far more than any test reads.
  const std::filesystem::path endless = folder / "sparse.bin";
  std::ofstream{endless};
  std::filesystem::resize_file(endless, std::uintmax_t{1} << 40);
  const std::filesystem::path small = folder / "small.json";
  std::ofstream(small) << "[1,2]";
  const std::pair<std::string_view, void (*)(std::string_view)> interrupts[] = {
      {kWorkerFailed, [](std::string_view) { killWorkers(); }},
      {kCommandCancelled, cancelWorkerCall},
  };
  for (const auto& [message, interrupt] : interrupts) {
    const std::string call = "file " + std::string(message);
    auto hashed = std::async(std::launch::async, [&] {
      return runCommandOnFiles("hash_text", R"({"algorithm":"sha256"})", {{"text", endless}},
                               folder, call);
    });
    while (!workerCallProgress(call)) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    interrupt(call);
    const Expected<FileResult> result = hashed.get();
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().message, message);
    const Expected<FileResult> formatted =
        runCommandOnFiles("json_format", "{}", {{"text", small}}, folder);
    ASSERT_TRUE(formatted) << formatted.error().message;
    EXPECT_EQ(formatted->preview, "[\n  1,\n  2\n]");
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace quillbarn
