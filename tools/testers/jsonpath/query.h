#pragma once

// A JSONPath query (RFC 9535) as a tree: segments of selectors, filters of logical expressions,
// comparisons and the five standard functions. Built by parseQuery, read by the evaluator.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quillbarn::jsonpath {

struct LogicalExpr;
struct FunctionCall;

enum class SelectorKind : std::uint8_t { kName, kWildcard, kIndex, kSlice, kFilter };

struct Slice {
  std::optional<std::int64_t> start;
  std::optional<std::int64_t> end;
  std::int64_t step = 1;
};

struct Selector {
  SelectorKind kind = SelectorKind::kWildcard;
  std::string name;                     // kName: the member name, UTF-8
  std::int64_t index = 0;               // kIndex
  Slice slice;                          // kSlice
  std::unique_ptr<LogicalExpr> filter;  // kFilter
};

struct Segment {
  bool descendant = false;
  std::vector<Selector> selectors;
};

struct Query {
  bool relative = false;  // starts at @ (the current node) instead of $ (the root)
  std::vector<Segment> segments;
  // Whether the query reaches at most one node: only single names and indices, no descendants.
  bool singular() const;
};

// A literal of a filter: null, true, false, a number or a string.
struct Literal {
  enum class Kind : std::uint8_t { kNull, kFalse, kTrue, kNumber, kString } kind = Kind::kNull;
  double number = 0;  // kNumber
  std::string text;   // kString: the value, UTF-8
};

// What a function argument or a side of a comparison is.
using Term =
    std::variant<Literal, Query, std::unique_ptr<FunctionCall>, std::unique_ptr<LogicalExpr>>;

enum class FunctionKind : std::uint8_t { kLength, kCount, kMatch, kSearch, kValue };

struct FunctionCall {
  FunctionKind kind;
  std::vector<Term> args;
};

enum class CompareOp : std::uint8_t {
  kEqual,
  kNotEqual,
  kLess,
  kLessEqual,
  kGreater,
  kGreaterEqual
};

struct LogicalExpr {
  enum class Kind : std::uint8_t { kOr, kAnd, kNot, kCompare, kTest } kind = Kind::kTest;
  std::vector<LogicalExpr> operands;  // kOr, kAnd: two or more; kNot: one
  CompareOp op = CompareOp::kEqual;   // kCompare
  std::vector<Term> terms;            // kCompare: left and right; kTest: the query or function
};

// Filters nest: deeper queries are refused rather than risk the stack.
inline constexpr int kMaxNesting = 64;

struct QuerySyntaxError {
  std::size_t offset;  // byte offset in the query text
  std::string what;    // what is wrong there, in the user's words
};

// Reads a whole query, which starts with $.
std::variant<Query, QuerySyntaxError> parseQuery(std::string_view text);

}  // namespace quillbarn::jsonpath
