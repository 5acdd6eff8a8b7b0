/*
 * Builds a fixed greeting around the name argument, returned as a JSON string.
 */
#include "core/greet.h"

namespace quillbarn {

CommandResult greet(const CommandArgs& args) {
  const std::string name = args.string("name");
  return textReply("你好，" + name + "！这是来自匠匣宿主程序的问候。");
}

}  // namespace quillbarn
