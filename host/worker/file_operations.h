#pragma once

// The commands the worker runs on files the host opened and handed over: it can read them but
// open none itself.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/failure.h"

namespace quillbarn {

// What a command made of a file. A text result went whole to the result file, its beginning is
// kept here for the panel; any other result is the command's JSON reply.
struct FileOperationResult {
  std::string reply;    // empty for a text result
  std::string preview;  // UTF-8, cut at the end of a character
};

// How much of a text result the panel is given.
inline constexpr std::size_t kResultPreviewBytes = std::size_t{1} << 20;

inline constexpr std::string_view kNotForFiles = "此操作不能直接处理大文件";
inline constexpr std::string_view kCannotRead = "无法读取文件";
inline constexpr std::string_view kScratchFailed = "无法写入临时文件，请检查磁盘空间";

// The open files a command runs on, each by the argument it stands for ("text", "a", ...).
using OpenFileArguments = std::vector<std::pair<std::string, int>>;

// Runs the command `name` from the command table with `files` standing for their arguments and
// the others from `argsJson`. Digests and MACs read their file in pieces, in constant memory,
// telling how far they have got; text operations, the text's figures and the comparison of two
// texts read them whole, mapped, and a text operation's result goes to `resultFile` (refused
// when it is -1). Any other command, or a file standing for an argument the command cannot take
// as one, is refused with a message.
Expected<FileOperationResult> runCommandOnOpenFiles(std::string_view name,
                                                    std::string_view argsJson,
                                                    const OpenFileArguments& files, int resultFile);

// The text of the whole file `fd`, as decodeTextFile makes it.
Expected<std::string> readTextFile(int fd);

}  // namespace quillbarn
