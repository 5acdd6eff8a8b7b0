/*
 * Runs commands in child processes and keeps a few of those processes for reuse. A call takes a
 * worker, registers its name, sends the request and blocks for the reply, then unregisters the
 * name before the worker is given back or replaced. Other threads can meanwhile cancel the call or
 * read its progress by that name. One mutex guards the shared lists, and slow steps such as
 * spawning, waiting for a reply and reaping happen without it.
 */
#include "worker_pool.h"

#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <new>
#include <optional>
#include <thread>
#include <vector>

#include "progress_page.h"

extern char** environ;

namespace quillbarn {

namespace {

constexpr int kWorkerSocket = 3;
constexpr int kWorkerProgress = 4;
constexpr std::size_t kKeptIdle = 2;
// Cancels that came before their call reached a worker; a cancel of a call that has finished
// stays here unused, so only the newest few are kept.
constexpr std::size_t kKeptCancels = 32;
constexpr std::string_view kNoWorker = "无法启动处理进程";

// A plain handle that frees nothing by itself, so copies are cheap but the socket, mapping and
// process must be released once, by endWorker or, for a process already dead, by take.
struct Worker {
  pid_t pid;
  int socket;
  ProgressPage* progress;
};

// The page a new worker writes its progress to; null when it cannot be made.
ProgressPage* newProgressPage(int& fd) {
  fd = memfd_create("quillbarn-progress", MFD_CLOEXEC);
  if (fd < 0) return nullptr;
  // A new memory file has length zero, and touching a mapping past its end raises SIGBUS, so it
  // gets its size before anything is written. On success the caller owns both the descriptor and
  // the mapping.
  void* page = ftruncate(fd, sizeof(ProgressPage)) == 0
                   ? mmap(nullptr, sizeof(ProgressPage), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0)
                   : MAP_FAILED;
  if (page == MAP_FAILED) {
    close(fd);
    fd = -1;
    return nullptr;
  }
  return new (page) ProgressPage;
}

// Beside the host in a build; in the libexec folder when installed.
const std::string& workerPath() {
  // Looked up once, on the first spawn. An empty result is kept too, so every later spawn then
  // fails.
  static const std::string path = [] {
    std::error_code error;
    const auto folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    for (const auto& candidate :
         {folder / "quillbarn-worker", folder / QUILLBARN_WORKER_FROM_BIN "/quillbarn-worker"}) {
      if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return std::string();
  }();
  return path;
}

std::optional<Worker> spawnWorker() {
  const std::string& path = workerPath();
  int ends[2];
  if (path.empty() || socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) {
    return std::nullopt;
  }
  int progressFd = -1;
  ProgressPage* progress = newProgressPage(progressFd);
  if (!progress) {
    close(ends[0]);
    close(ends[1]);
    return std::nullopt;
  }
  // The worker gets its socket and its progress page and nothing else of the host's, with every
  // signal as a new program has it.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // A descriptor duplicated onto another number loses its close-on-exec flag, so these two survive
  // the exec while the originals do not.
  posix_spawn_file_actions_adddup2(&actions, ends[1], kWorkerSocket);
  posix_spawn_file_actions_adddup2(&actions, progressFd, kWorkerProgress);
  posix_spawn_file_actions_addclosefrom_np(&actions, kWorkerProgress + 1);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none;
  sigset_t all;
  sigemptyset(&none);
  sigfillset(&all);
  // A blocked mask and ignored signals would otherwise pass through exec into the worker.
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  char* arguments[] = {const_cast<char*>(path.c_str()), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, path.c_str(), &actions, &attributes, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  // The host must drop its copy of the worker's end, or a read on its own end would never report
  // that the worker has died. The progress mapping stays valid after its descriptor is closed.
  close(ends[1]);
  close(progressFd);
  if (spawned != 0) {
    close(ends[0]);
    munmap(progress, sizeof(ProgressPage));
    return std::nullopt;
  }
  return Worker{pid, ends[0], progress};
}

// SIGKILL cannot be caught, so the wait is short. It reaps the process, and is repeated when a
// signal interrupts it.
void endWorker(const Worker& worker) {
  kill(worker.pid, SIGKILL);
  close(worker.socket);
  munmap(worker.progress, sizeof(ProgressPage));
  while (waitpid(worker.pid, nullptr, 0) < 0 && errno == EINTR) {
  }
}

class WorkerPool {
 public:
  // An idle worker that is still alive, or else a new one.
  std::optional<Worker> take() {
    while (const std::optional<Worker> worker = takeIdle()) {
      // Zero means the child still runs. Otherwise this call has already reaped it and its pid may
      // be reused, so only the socket and mapping are released and no signal is sent.
      if (waitpid(worker->pid, nullptr, WNOHANG) == 0) return worker;
      close(worker->socket);
      munmap(worker->progress, sizeof(ProgressPage));
    }
    return spawnWorker();
  }

  std::optional<Worker> takeIdle() {
    std::lock_guard lock(mutex_);
    if (idle_.empty()) return std::nullopt;
    // The worker returned last goes first: it is the likeliest to still hold the heap pages its
    // last command freed.
    const Worker worker = idle_.back();
    idle_.pop_back();
    return worker;
  }

  bool anyIdle() {
    std::lock_guard lock(mutex_);
    return !idle_.empty();
  }

  void giveBack(const Worker& worker) {
    {
      std::lock_guard lock(mutex_);
      // With two idle already, a third worker coming back is ended, outside the lock because that
      // waits for the process.
      if (idle_.size() < kKeptIdle) {
        idle_.push_back(worker);
        return;
      }
    }
    endWorker(worker);
  }

  // Replaces a worker that has gone, so the next command finds one started.
  void replace(const Worker& gone) {
    endWorker(gone);
    {
      std::lock_guard lock(mutex_);
      if (!idle_.empty()) return;
    }
    if (const auto fresh = spawnWorker()) giveBack(*fresh);
  }

  // False when the call was cancelled before it could start.
  bool begin(std::string_view call, const Worker& worker) {
    if (call.empty()) return true;
    std::lock_guard lock(mutex_);
    const auto cancelled = std::find(earlyCancels_.begin(), earlyCancels_.end(), call);
    if (cancelled != earlyCancels_.end()) {
      earlyCancels_.erase(cancelled);
      return false;
    }
    // Registered before the request is sent, so a cancel finds the call from then on.
    running_[std::string(call)] = {worker.pid, worker.progress, false};
    return true;
  }

  // Whether the call was cancelled while it ran.
  bool end(std::string_view call) {
    if (call.empty()) return false;
    std::lock_guard lock(mutex_);
    const auto found = running_.find(std::string(call));
    if (found == running_.end()) return false;
    const bool cancelled = found->second.cancelled;
    running_.erase(found);
    return cancelled;
  }

  std::optional<std::uint32_t> progress(std::string_view call) {
    std::lock_guard lock(mutex_);
    const auto found = running_.find(std::string(call));
    // Read under the lock: the page is unmapped only after end has removed the entry, which needs
    // the same lock.
    return found == running_.end() ? std::nullopt : found->second.progress->read();
  }

  void cancel(std::string_view call) {
    std::lock_guard lock(mutex_);
    const auto found = running_.find(std::string(call));
    if (found == running_.end()) {
      // With 32 names waiting, the next one pushes out the oldest.
      if (earlyCancels_.size() == kKeptCancels) earlyCancels_.pop_front();
      earlyCancels_.emplace_back(call);
      return;
    }
    found->second.cancelled = true;
    // The entry is removed before its worker can be reaped, so while the lock is held this pid
    // still belongs to that worker.
    kill(found->second.pid, SIGKILL);
  }

 private:
  struct Running {
    pid_t pid;
    const ProgressPage* progress;
    bool cancelled;
  };

  std::mutex mutex_;
  std::vector<Worker> idle_;
  std::map<std::string, Running> running_;
  std::deque<std::string> earlyCancels_;
};

WorkerPool& pool() {
  static WorkerPool workers;
  return workers;
}

bool send(const Worker& worker, const WorkerRequest& request) {
  MessageHeader header;
  header.word = request.kind;
  std::size_t inputSize = 0;
  for (std::string_view part : request.input) inputSize += part.size();
  // The input's parts become one field: a name of 5 bytes, arguments of 2 and parts of 10 and 20
  // give sizes 5, 2 and 30.
  header.sizes = {request.name.size(), request.argsJson.size(), inputSize};
  std::vector<std::string_view> parts{request.name, request.argsJson};
  parts.insert(parts.end(), request.input.begin(), request.input.end());
  return sendMessage(worker.socket, header, parts, request.files);
}

}  // namespace

WorkerReply failedWorkerReply(std::string_view message) {
  WorkerReply reply;
  reply.message.header.sizes = {message.size(), 0, 0};
  reply.message.payload = SharedPayload(std::string(message));
  return reply;
}

WorkerReply runInWorker(const WorkerRequest& request) {
  // A worker that died while idle is found out by the send, and the request goes to the next;
  // only a new worker that cannot take it fails the call.
  while (true) {
    const bool wasIdle = pool().anyIdle();
    const std::optional<Worker> worker = pool().take();
    if (!worker) return failedWorkerReply(kNoWorker);
    if (!pool().begin(request.call, *worker)) {
      pool().giveBack(*worker);
      return failedWorkerReply(kCommandCancelled);
    }
    if (!send(*worker, request)) {
      pool().end(request.call);
      pool().replace(*worker);
      if (!wasIdle) return failedWorkerReply(kWorkerFailed);
      continue;
    }
    std::optional<Message> answer = receiveMessage(worker->socket);
    const bool cancelled = pool().end(request.call);
    // A cancel kills the worker, which looks here just like a crash; the flag from end tells which
    // message to give.
    if (!answer) {
      pool().replace(*worker);
      return failedWorkerReply(cancelled ? kCommandCancelled : kWorkerFailed);
    }
    pool().giveBack(*worker);
    WorkerReply reply;
    reply.ok = answer->header.word == 1;
    reply.message = std::move(*answer);
    return reply;
  }
}

void cancelWorkerCall(std::string_view call) { pool().cancel(call); }

std::optional<std::uint32_t> workerCallProgress(std::string_view call) {
  return pool().progress(call);
}

void prepareWorkers() {
  std::thread([] {
    if (const auto worker = pool().take()) pool().giveBack(*worker);
  }).detach();
}

}  // namespace quillbarn
