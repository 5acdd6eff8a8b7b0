#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "cli/cli.h"

#ifdef QUILLBARN_CLI_USES_OPENSSL
#include <openssl/crypto.h>
#endif

int main(int argc, char** argv) {
  // A reader that goes away (`| head`) ends the run quietly, as with other Unix tools, even when
  // the parent left SIGPIPE ignored.
  std::signal(SIGPIPE, SIG_DFL);
  // Results leave in blocks of 1 MiB rather than the stream's few KiB: every write() is a trip
  // into the kernel, and a large result would take thousands. A terminal keeps its own buffering.
  static char outputBuffer[1 << 20];
  if (!isatty(STDOUT_FILENO)) std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);
#ifdef QUILLBARN_CLI_USES_OPENSSL
  // Its commands need none of openssl.cnf's settings, and reading them took half of every start.
  OPENSSL_init_crypto(OPENSSL_INIT_NO_LOAD_CONFIG, nullptr);
#endif
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const int status = quillbarn::runCli(args, stdin, stdout, stderr);
  // Closing may be the first time a full disk shows.
  if (std::fclose(stdout) != 0 && status == 0) {
    std::fprintf(stderr, "无法写入输出: %s\n", std::strerror(errno));
    return 1;
  }
  return status;
}
