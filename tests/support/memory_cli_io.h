#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/cli/cli_io.h"
#include "core/text/text_sink.h"

namespace quillbarn {

// A terminal in memory for testing a tool's own subcommand: its arguments, standard input, files
// by name (read and written), and what it printed. A failure's message lands in `errors`, a
// usage error as "usage".
class MemoryCliIo final : public CliIo {
  std::vector<std::string_view> args_;

 public:
  MemoryCliIo(std::vector<std::string_view> args, std::string standardInput = "",
              std::map<std::string, std::string> initialFiles = {})
      : args_(std::move(args)), input(std::move(standardInput)), files(std::move(initialFiles)) {}

  std::span<const std::string_view> args() const override { return args_; }
  std::optional<std::string_view> readInput(std::string_view path) override {
    if (path == "-") return input;
    const auto found = files.find(std::string(path));
    if (found != files.end()) return found->second;
    errors += "无法打开文件 " + std::string(path);
    return std::nullopt;
  }
  bool readInChunks(std::string_view path,
                    const std::function<void(std::string_view)>& consume) override {
    const std::optional<std::string_view> content = readInput(path);
    if (content) consume(*content);
    return content.has_value();
  }
  TextSink& out() override { return output; }
  void writeBytes(std::string_view bytes) override { output.text.append(bytes); }
  bool writeFile(std::string_view path, std::string_view bytes) override {
    files[std::string(path)] = bytes;
    return true;
  }
  int fail(std::string_view message) override {
    errors += message;
    return 1;
  }
  int usage() override {
    errors += "usage";
    return 2;
  }

  std::string input;
  std::map<std::string, std::string> files;
  StringSink output;
  std::string errors;
};

}  // namespace quillbarn
