#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli.h"

namespace quillbarn {

// What a stream holds, read from its start.
inline std::string streamContents(std::FILE* stream) {
  std::rewind(stream);
  std::string text;
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, stream)) > 0) text.append(buffer, got);
  return text;
}

struct CliRun {
  int status;
  std::string out;
  std::string err;
};

// Runs quillbarn-cli with `args` and `input` on standard input, as a terminal would not: the
// streams are files, so the run's output is exactly what it wrote.
inline CliRun runCliWith(std::vector<std::string_view> args, std::string_view input = "") {
  std::FILE* in = std::tmpfile();
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  std::fwrite(input.data(), 1, input.size(), in);
  std::rewind(in);
  CliRun result;
  result.status = runCli(args, in, out, err);
  result.out = streamContents(out);
  result.err = streamContents(err);
  for (std::FILE* stream : {in, out, err}) std::fclose(stream);
  return result;
}

}  // namespace quillbarn
