#include "sandbox.h"

#include <openssl/crypto.h>
#include <sched.h>
#include <seccomp.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include "core/owned.h"

namespace quillbarn {

namespace {

using Filter = Owned<void, seccomp_release>;

// What computing, threads, memory, shared-memory payloads, the socket to the host and the files it
// hands over need.
constexpr int kAllowedCalls[] = {
    SCMP_SYS(read),
    SCMP_SYS(write),
    SCMP_SYS(readv),
    SCMP_SYS(writev),
    SCMP_SYS(pread64),
    SCMP_SYS(pwrite64),
    SCMP_SYS(lseek),
    SCMP_SYS(fadvise64),
    SCMP_SYS(close),
    SCMP_SYS(fstat),
    SCMP_SYS(newfstatat),
    SCMP_SYS(statx),
    SCMP_SYS(stat),
    SCMP_SYS(lstat),
    SCMP_SYS(fcntl),
    SCMP_SYS(dup),
    SCMP_SYS(ftruncate),
    SCMP_SYS(memfd_create),
    SCMP_SYS(recvmsg),
    SCMP_SYS(sendmsg),
    SCMP_SYS(recvfrom),
    SCMP_SYS(sendto),
    SCMP_SYS(poll),
    SCMP_SYS(ppoll),
    SCMP_SYS(mmap),
    SCMP_SYS(munmap),
    SCMP_SYS(mremap),
    SCMP_SYS(mprotect),
    SCMP_SYS(madvise),
    SCMP_SYS(brk),
    SCMP_SYS(futex),
    SCMP_SYS(set_robust_list),
    SCMP_SYS(get_robust_list),
    SCMP_SYS(rseq),
    SCMP_SYS(set_tid_address),
    SCMP_SYS(rt_sigaction),
    SCMP_SYS(rt_sigprocmask),
    SCMP_SYS(rt_sigreturn),
    SCMP_SYS(sigaltstack),
    SCMP_SYS(sched_yield),
    SCMP_SYS(sched_getaffinity),
    SCMP_SYS(getpid),
    SCMP_SYS(gettid),
    SCMP_SYS(getuid),
    SCMP_SYS(geteuid),
    SCMP_SYS(getgid),
    SCMP_SYS(getegid),
    SCMP_SYS(clock_gettime),
    SCMP_SYS(clock_getres),
    SCMP_SYS(gettimeofday),
    SCMP_SYS(time),
    SCMP_SYS(nanosleep),
    SCMP_SYS(clock_nanosleep),
    SCMP_SYS(getrandom),
    SCMP_SYS(getrusage),
    SCMP_SYS(getrlimit),
    SCMP_SYS(setrlimit),
    SCMP_SYS(prlimit64),
    SCMP_SYS(sysinfo),
    SCMP_SYS(uname),
    SCMP_SYS(membarrier),
    SCMP_SYS(restart_syscall),
    SCMP_SYS(exit),
    SCMP_SYS(exit_group),
};

std::uint64_t settingInMebibytes(const char* name) {
  const std::string_view text = std::getenv(name) ? std::getenv(name) : "";
  std::uint64_t mebibytes = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), mebibytes);
  return error == std::errc{} && end == text.data() + text.size() ? mebibytes << 20 : 0;
}

bool allowSignalsToSelfOnly(scmp_filter_ctx filter) {
  // abort() and thread cancellation signal this process; no other process may be signalled.
  const auto self = static_cast<scmp_datum_t>(getpid());
  return seccomp_rule_add(filter, SCMP_ACT_ALLOW, SCMP_SYS(tgkill), 1,
                          SCMP_A0(SCMP_CMP_EQ, self)) == 0 &&
         seccomp_rule_add(filter, SCMP_ACT_ALLOW, SCMP_SYS(kill), 1, SCMP_A0(SCMP_CMP_EQ, self)) ==
             0;
}

bool allowThreadsOnly(scmp_filter_ctx filter) {
  // A thread shares this process; anything else clone makes would be a new process. clone3's
  // flags sit in memory a filter cannot read, so it reports itself missing and the C library
  // falls back to clone.
  return seccomp_rule_add(filter, SCMP_ACT_ALLOW, SCMP_SYS(clone), 1,
                          SCMP_A0(SCMP_CMP_MASKED_EQ, CLONE_THREAD, CLONE_THREAD)) == 0 &&
         seccomp_rule_add(filter, SCMP_ACT_ERRNO(ENOSYS), SCMP_SYS(clone3), 0) == 0;
}

// What the operations would read from files when first used.
void loadBeforeSandbox() {
  tzset();
  OPENSSL_init_crypto(OPENSSL_INIT_LOAD_CONFIG, nullptr);
}

}  // namespace

std::uint64_t workerMemoryBound() {
  const auto pages = static_cast<std::uint64_t>(sysconf(_SC_PHYS_PAGES));
  const auto pageSize = static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
  const std::uint64_t machine = pages * pageSize / 4 * 3;
  const std::uint64_t setting = settingInMebibytes("QUILLBARN_WORKER_MEMORY_MB");
  return setting ? std::min(machine, setting) : machine;
}

void limitMemory() {
  const rlimit bound{workerMemoryBound(), workerMemoryBound()};
  setrlimit(RLIMIT_AS, &bound);
}

void limitProcessorTimeFromNow(unsigned seconds) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto used = static_cast<rlim_t>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + 1);
  // SIGXCPU at the soft bound ends the process. The hard bound stays: once lowered it could not
  // be raised again for the next command.
  rlimit bound{};
  getrlimit(RLIMIT_CPU, &bound);
  bound.rlim_cur = std::min<rlim_t>(used + seconds, bound.rlim_max);
  setrlimit(RLIMIT_CPU, &bound);
}

bool enterSandbox() {
  loadBeforeSandbox();
  const Filter filter{seccomp_init(SCMP_ACT_ERRNO(EPERM))};
  if (!filter) return false;
  for (const int call : kAllowedCalls) {
    if (seccomp_rule_add(filter.get(), SCMP_ACT_ALLOW, call, 0) != 0) return false;
  }
  return allowSignalsToSelfOnly(filter.get()) && allowThreadsOnly(filter.get()) &&
         seccomp_load(filter.get()) == 0;
}

}  // namespace quillbarn
