#pragma once

// A table row for the text operations of the encoders: the input, and either the result or the
// message the tool shows.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "core/command.h"
#include "tests/support/failure_message.h"
#include "tests/support/quoted.h"

namespace quillbarn {

struct TextCase {
  TextOperation operation;
  const char* operationName;
  std::string input;
  std::string result;   // the text shown, when it succeeds
  std::string message;  // the error line, when it fails
};

inline void PrintTo(const TextCase& c, std::ostream* out) {
  *out << c.operationName << " " << quoted(c.input);
}

inline void expectOutcome(const TextCase& c) {
  StringSink out;
  const std::optional<std::string> message = messageOf(c.operation(c.input, out));
  if (c.message.empty()) {
    ASSERT_FALSE(message) << *message;
    EXPECT_EQ(out.text, c.result) << quoted(out.text);
  } else {
    ASSERT_TRUE(message) << quoted(out.text);
    EXPECT_EQ(*message, c.message);
    EXPECT_EQ(out.text, "");  // nothing written on failure
  }
}

}  // namespace quillbarn
