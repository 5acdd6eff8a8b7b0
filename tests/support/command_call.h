#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/command.h"

namespace quillbarn {

// One call of a command table row and the reply it must get: ok with the result's JSON text,
// or the message. Tables of these make a TEST_P whose body is expectReply(GetParam()).
struct CommandCall {
  std::string command;
  std::string args;
  bool ok;
  std::string text;
};

inline void PrintTo(const CommandCall& call, std::ostream* os) {
  *os << call.command << " " << call.args;
}

inline void expectReply(const CommandCall& call) {
  const CommandReply reply = invokeCommand(call.command, call.args);
  EXPECT_EQ(reply.ok, call.ok);
  EXPECT_EQ(reply.text, call.text);
}

}  // namespace quillbarn
