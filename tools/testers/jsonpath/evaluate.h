#pragma once

// Runs a parsed JSONPath query against a JSON document (RFC 9535 semantics).

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "core/json/json.h"
#include "tools/testers/jsonpath/query.h"

namespace quillbarn::jsonpath {

// A query that cannot be finished: it would visit or return too much, or a regular expression
// ran too long. Carries the reason as the user reads it.
class EvaluationFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Limits that keep a query from running away; the defaults suit the tool.
struct EvaluationLimits {
  std::uint64_t maxSteps = std::uint64_t{1} << 32;  // nodes visited, all lists together
  std::size_t maxNodes = std::size_t{1} << 26;      // nodes in any one list
};

// The nodes `query` reaches from `root`, in order, as tape indices of root's document.
std::vector<std::uint32_t> select(const Query& query, json::Value root,
                                  const EvaluationLimits& limits = {});

}  // namespace quillbarn::jsonpath
