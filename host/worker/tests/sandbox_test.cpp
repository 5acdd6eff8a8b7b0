#include "sandbox.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>

namespace quillbarn {
namespace {

// What a sandboxed process tries; true when the outcome is the one the sandbox must give.
struct Attempt {
  std::string name;
  bool (*outcomeIsRight)();

  friend void PrintTo(const Attempt& attempt, std::ostream* out) { *out << attempt.name; }
};

bool refused(long result) { return result < 0 && errno == EPERM; }

const Attempt kAttempts[] = {
    {"InternetSocketIsRefused", [] { return refused(socket(AF_INET, SOCK_STREAM, 0)); }},
    {"LocalSocketIsRefused", [] { return refused(socket(AF_UNIX, SOCK_STREAM, 0)); }},
    {"SocketPairIsRefused",
     [] {
       int ends[2];
       return refused(socketpair(AF_UNIX, SOCK_STREAM, 0, ends));
     }},
    {"OpeningAFileIsRefused", [] { return refused(open("/etc/hostname", O_RDONLY)); }},
    {"CreatingAFileIsRefused",
     [] {
       return refused(openat(AT_FDCWD, "/tmp/quillbarn-sandbox-test", O_CREAT | O_WRONLY, 0600));
     }},
    {"RunningAProgramIsRefused",
     [] {
       // A program that fails, so that one run in the sandbox's stead fails the test.
       char* const arguments[] = {const_cast<char*>("/bin/false"), nullptr};
       return refused(execve("/bin/false", arguments, nullptr));
     }},
    {"ANewProcessIsRefused", [] { return refused(fork()); }},
    {"SignallingAnotherProcessIsRefused", [] { return refused(kill(getppid(), 0)); }},
    // What the operations and the payloads need still works.
    {"SharedMemoryWorks",
     [] {
       const int fd = memfd_create("test", MFD_CLOEXEC);
       return fd >= 0 && write(fd, "abc", 3) == 3 && lseek(fd, 0, SEEK_SET) == 0 && close(fd) == 0;
     }},
    {"ThreadsWork",
     [] {
       bool ran = false;
       std::thread([&ran] { ran = true; }).join();
       return ran;
     }},
    {"AHandedOverFileIsReadAndMapped",
     [] {
       // A memfd stands for a file the host opened.
       const int fd = memfd_create("test", MFD_CLOEXEC);
       char read[3] = {};
       if (fd < 0 || write(fd, "abc", 3) != 3 || pread(fd, read, 3, 0) != 3 ||
           posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL) != 0) {
         return false;
       }
       void* mapped = mmap(nullptr, 3, PROT_READ, MAP_PRIVATE, fd, 0);
       return mapped != MAP_FAILED && std::string_view(static_cast<char*>(mapped), 3) == "abc" &&
              std::string_view(read, 3) == "abc";
     }},
    {"AnInheritedDescriptorWorks",
     [] {
       // Descriptor 0 was opened before the sandbox, as the host's socket is.
       struct stat status {};
       return fstat(0, &status) == 0;
     }},
};

// Runs `check` in a child process and expects it to succeed there.
void expectInChild(const std::function<bool()>& check) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(check() ? 0 : 1);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(MemoryBoundTest, TheSettingLowersTheBoundAndAllocationsPastItFail) {
  expectInChild([] {
    setenv("QUILLBARN_WORKER_MEMORY_MB", "256", 1);
    if (workerMemoryBound() != std::uint64_t{256} << 20) return false;
    limitMemory();
    void* past = std::malloc(std::size_t{512} << 20);
    void* within = std::malloc(std::size_t{16} << 20);
    const bool right = past == nullptr && within != nullptr;
    std::free(within);
    return right;
  });
}

TEST(MemoryBoundTest, WithoutASettingItIsThreeQuartersOfTheMachine) {
  expectInChild([] {
    unsetenv("QUILLBARN_WORKER_MEMORY_MB");
    const auto machine =
        static_cast<std::uint64_t>(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE);
    if (workerMemoryBound() != machine / 4 * 3) return false;
    // A setting above it changes nothing; one that is no number is ignored.
    setenv("QUILLBARN_WORKER_MEMORY_MB", std::to_string(machine >> 20).c_str(), 1);
    if (workerMemoryBound() != machine / 4 * 3) return false;
    setenv("QUILLBARN_WORKER_MEMORY_MB", "lots", 1);
    return workerMemoryBound() == machine / 4 * 3;
  });
}

class SandboxTest : public testing::TestWithParam<Attempt> {};

// Each attempt runs in a child that enters the sandbox first.
TEST_P(SandboxTest, GivesTheRightOutcome) {
  expectInChild([] { return enterSandbox() && GetParam().outcomeIsRight(); });
}

INSTANTIATE_TEST_SUITE_P(Worker, SandboxTest, testing::ValuesIn(kAttempts),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace quillbarn
