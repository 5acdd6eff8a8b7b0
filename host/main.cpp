/*
 * Builds the application context on a thread with a large stack, waits for it, then runs the
 * application on the main thread, exiting with a message on stderr if either step fails.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

#include "app_context.h"
#include "application.h"
#include "host_options.h"
#include "startup_thread.h"

namespace {

[[noreturn]] void fatal(const std::string& message) {
  std::fprintf(stderr, "quillbarn: %s\n", message.c_str());
  std::exit(EXIT_FAILURE);
}

}  // namespace

int main(int argc, char** argv) {
  const quillbarn::HostOptions options = quillbarn::parseHostOptions({argv, size_t(argc)});

  std::optional<quillbarn::AppContext> context;
  std::string contextError;
  const bool ran = quillbarn::runOnThreadWithStack(quillbarn::startupThreadStackSize, [&] {
    // An exception that left the thread's function would end the process through std::terminate,
    // so only its message crosses over, in contextError.
    try {
      context = quillbarn::buildAppContext(quillbarn::compiledAssets());
    } catch (const std::exception& error) {
      contextError = error.what();
    }
  });
  // Checked first because the lambda never ran in this case and contextError would be empty.
  if (!ran) fatal("unable to create thread with 8MiB stack");
  if (!context) fatal("creating the application context failed: " + contextError);

  std::string runError;
  if (!quillbarn::runApplication(*context, options, runError)) {
    fatal("running the application failed: " + runError);
  }
  return EXIT_SUCCESS;
}
