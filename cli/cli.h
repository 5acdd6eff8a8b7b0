#pragma once

#include <cstdio>
#include <span>
#include <string_view>

namespace quillbarn {

// Runs quillbarn-cli with its arguments (without the program name); returns the exit status.
// `input` is read when a text subcommand names no file.
int runCli(std::span<const std::string_view> args, std::FILE* input, std::FILE* output,
           std::FILE* errors);

}  // namespace quillbarn
