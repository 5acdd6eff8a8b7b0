#pragma once

// One row of a query tool's test table: a document, an expression and what is written or the
// message.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "core/command.h"
#include "tests/support/failure_message.h"
#include "tests/support/quoted.h"

namespace quillbarn {

struct QueryCase {
  QueryCase(std::string text, std::string path, std::string written, std::string failure = {})
      : document(std::move(text)),
        expression(std::move(path)),
        result(std::move(written)),
        message(std::move(failure)) {}
  std::string document;
  std::string expression;
  std::string result;   // what is written on success
  std::string message;  // or the message, when not empty
};

inline void PrintTo(const QueryCase& c, std::ostream* out) {
  *out << quoted(c.expression) << " on " << quoted(c.document);
}

// Runs `query` on the case and checks what it wrote and its message.
inline void expectQueryCase(QueryOperation query, const QueryCase& c) {
  StringSink out;
  const std::optional<std::string> message = messageOf(query(c.document, c.expression, out));
  EXPECT_EQ(message.value_or(""), c.message);
  EXPECT_EQ(out.text, c.result);
}

}  // namespace quillbarn
