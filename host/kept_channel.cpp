/*
 * Carries out the page's read, write and remove requests on a single worker thread and answers
 * them from the main loop. answerKeptRequest wraps each request in a KeptRequest and pushes it;
 * runOnWorker fills in its outcome through the shared `store`, and finishOnMainThread sends the
 * answer and frees it. installKeptStore must come first, and finishKeptRequests drains the queue
 * at exit.
 */
#include "kept_channel.h"

#include <memory>
#include <optional>
#include <utility>

#include "kept_store.h"
#include "scheme_response.h"

namespace quillbarn {

namespace {

enum class Operation { read, write, remove, removeAll };

// One request on its way through both threads, with one owner at a time: the pool, then the idle
// callback, which deletes it. The destructor gives back the reference taken in answerKeptRequest.
struct KeptRequest {
  WebKitURISchemeRequest* request;
  Operation operation;
  std::string name;
  std::vector<OwnedBytes> body;
  Expected<std::optional<std::string>> outcome = std::optional<std::string>{};

  ~KeptRequest() { g_object_unref(request); }
};

std::optional<KeptStore> store;
GThreadPool* worker = nullptr;

std::optional<Operation> operationNamed(std::string_view operation) {
  if (operation == "read") return Operation::read;
  if (operation == "write") return Operation::write;
  if (operation == "remove") return Operation::remove;
  if (operation == "remove-all") return Operation::removeAll;
  return std::nullopt;
}

void finishText(WebKitURISchemeRequest* request, int status, const char* reason, std::string text) {
  OwnedBytes body{bytesTakenFrom(std::move(text))};
  finishSchemeRequest(request, status, reason, "text/plain; charset=utf-8", body.get());
}

gboolean finishOnMainThread(gpointer data) {
  std::unique_ptr<KeptRequest> kept(static_cast<KeptRequest*>(data));
  // The outcome has two layers: a failed Expected gives 500, while an empty optional from a read
  // gives 404. A kept value of zero bytes is still a value and gives 200.
  if (!kept->outcome) {
    finishText(kept->request, 500, "Internal Server Error", kept->outcome.error().message);
  } else if (kept->operation != Operation::read) {
    finishText(kept->request, 200, "OK", "");
  } else if (!*kept->outcome) {
    finishText(kept->request, 404, "Not Found", "");
  } else {
    OwnedBytes body{bytesTakenFrom(std::move(**kept->outcome))};
    finishSchemeRequest(kept->request, 200, "OK", "application/octet-stream", body.get());
  }
  return G_SOURCE_REMOVE;
}

Expected<std::optional<std::string>> carryOut(const KeptRequest& kept) {
  Expected<> done;
  switch (kept.operation) {
    case Operation::read:
      return store->read(kept.name);
    case Operation::write: {
      std::vector<std::string_view> parts;
      // The views borrow from `kept.body`, which must stay untouched until the write returns.
      for (const OwnedBytes& part : kept.body) parts.push_back(viewOf(part.get()));
      done = store->write(kept.name, parts);
      break;
    }
    case Operation::remove:
      done = store->remove(kept.name);
      break;
    case Operation::removeAll:
      // Here `name` is a prefix, not a full name.
      done = store->removeAll(kept.name);
      break;
  }
  if (!done) return failure(done.error());
  return std::optional<std::string>{};
}

void runOnWorker(gpointer data, gpointer) {
  auto* kept = static_cast<KeptRequest*>(data);
  kept->outcome = carryOut(*kept);
  // Releases the request's bytes now instead of holding them until the main loop gets to the
  // answer.
  kept->body.clear();
  g_idle_add(finishOnMainThread, kept);
}

}  // namespace

void installKeptStore(std::filesystem::path folder) {
  // Set before `worker`, so a non-null `worker` implies that the store exists; answerKeptRequest
  // tests only the former.
  store.emplace(std::move(folder));
  // Nothing writes yet, so every temporary file there is one a killed process left.
  (void)store->removeInterruptedWrites();
  // One thread, so requests are carried out in the order they were pushed.
  worker = g_thread_pool_new(runOnWorker, nullptr, 1, FALSE, nullptr);
}

void answerKeptRequest(WebKitURISchemeRequest* request, std::string_view operation,
                       std::string name, std::vector<OwnedBytes> body) {
  const std::optional<Operation> known = operationNamed(operation);
  if (!known || !worker) {
    finishText(request, 404, "Not Found", "没有这项保存操作");
    return;
  }
  // Keeps the request alive after this function returns, until it has been answered.
  g_object_ref(request);
  g_thread_pool_push(worker, new KeptRequest{request, *known, std::move(name), std::move(body)},
                     nullptr);
}

void finishKeptRequests() {
  if (!worker) return;
  // FALSE lets queued requests run instead of dropping them, and TRUE waits for the last. Their
  // answers are still left to the main loop.
  g_thread_pool_free(worker, FALSE, TRUE);
  worker = nullptr;
}

}  // namespace quillbarn
