#include "worker_pool.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <thread>

#include "core/bytes_command.h"

namespace quillbarn {
namespace {

// A call that runs for minutes: a bcrypt hash of cost 20 to check.
constexpr std::string_view kLongArgs =
    R"({"password":"x","hash":"$2b$20$abcdefghijklmnopqrstuuabcdefghijklmnopqrstuvwxyz01234"})";

WorkerReply runJson(std::string_view name, std::string_view args, std::string_view call = {}) {
  return runInWorker({kJsonRequest, name, args, {}, call});
}

// The field `name` of a process's status, "" once it has gone.
std::string statusField(const std::filesystem::path& process, std::string_view name) {
  std::ifstream status(process / "status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(name)) return line.substr(name.size());
  }
  return "";
}

// Ends every worker of this process, as an out-of-memory kill or a crash would, and waits until
// they have died.
void killWorkers() {
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string parent = statusField(entry.path(), "PPid:\t");
    if (statusField(entry.path(), "Name:\t") != "quillbarn-worke" || parent.empty() ||
        std::stoi(parent) != getpid()) {
      continue;
    }
    kill(std::stoi(entry.path().filename().string()), SIGKILL);
    while (!statusField(entry.path(), "State:\t").starts_with("Z")) std::this_thread::yield();
  }
}

// Starts the long call, then does `interrupt` and gives its reply.
WorkerReply interruptLongCall(std::string_view call, void (*interrupt)(std::string_view)) {
  auto reply =
      std::async(std::launch::async, [call] { return runJson("bcrypt_verify", kLongArgs, call); });
  EXPECT_EQ(reply.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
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

}  // namespace
}  // namespace quillbarn
