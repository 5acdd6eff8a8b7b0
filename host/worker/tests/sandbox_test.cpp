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
#include <cstdlib>
#include <string>
#include <thread>

namespace quillbarn {
namespace {

// What a sandboxed process tries; true when the outcome is the one the sandbox must give.
struct Attempt {
  std::string name;
  bool (*outcomeIsRight)();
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
       char* const arguments[] = {const_cast<char*>("/bin/true"), nullptr};
       return refused(execve("/bin/true", arguments, nullptr));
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
    {"AnInheritedDescriptorWorks",
     [] {
       // Descriptor 0 was opened before the sandbox, as the host's socket is.
       struct stat status {};
       return fstat(0, &status) == 0;
     }},
};

class SandboxTest : public testing::TestWithParam<Attempt> {};

// Each attempt runs in a child that enters the sandbox first; its exit status tells the outcome.
TEST_P(SandboxTest, GivesTheRightOutcome) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (!enterSandbox()) _exit(2);
    _exit(GetParam().outcomeIsRight() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << (WEXITSTATUS(status) == 2 ? "no sandbox" : "wrong outcome");
}

INSTANTIATE_TEST_SUITE_P(Worker, SandboxTest, testing::ValuesIn(kAttempts),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace quillbarn
