#pragma once

// One row of a formatter's test table: an input and either the text shown or the message.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "core/command.h"
#include "tests/support/failure_message.h"
#include "tests/support/quoted.h"

namespace quillbarn {

struct FormatterCase {
  std::string input;
  std::string result;   // the text shown, when it succeeds
  std::string message;  // the error line, when it fails
};

inline void PrintTo(const FormatterCase& c, std::ostream* out) { *out << quoted(c.input); }

// Runs `operation` on the case's input and checks the result or the message; nothing is written
// on failure.
inline void expectCase(TextOperation operation, const FormatterCase& c) {
  StringSink out;
  const std::optional<std::string> message = messageOf(operation(c.input, out));
  if (c.message.empty()) {
    ASSERT_FALSE(message) << *message;
    EXPECT_EQ(out.text, c.result);
  } else {
    ASSERT_TRUE(message) << out.text;
    EXPECT_EQ(*message, c.message);
    EXPECT_EQ(out.text, "");
  }
}

// A formatted text formats again to itself.
inline void expectIdempotent(TextOperation operation, const std::string& input) {
  StringSink once;
  if (!operation(input, once) || once.text.empty()) return;
  StringSink twice;
  ASSERT_TRUE(operation(once.text, twice));
  EXPECT_EQ(twice.text, once.text);
}

}  // namespace quillbarn
