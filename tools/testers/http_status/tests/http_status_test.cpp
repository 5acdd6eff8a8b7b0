/*
 * Checks the status table through lookUpHttpStatus and the http_status command through
 * invokeCommand. A list of inputs pins down how text is read as a code, a sweep over 0 to 999
 * compares the table with the registered codes, and the last test fixes the exact JSON reply and
 * the text of a failed lookup.
 */
#include "tools/testers/http_status/http_status.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/command.h"
#include "tests/support/quoted.h"

namespace quillbarn {
namespace {

struct Case {
  std::string value;
  std::string found;  // "code phrase", or the message
};

// GoogleTest finds this by argument-dependent lookup when it names a parameter in its output;
// without it a Case would be dumped as raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << quoted(c.value); }

class LookUpHttpStatus : public testing::TestWithParam<Case> {};

// One expected string serves both outcomes: an entry is flattened to "404 Not Found", a failure
// gives its message, so a lookup that succeeds where it should fail still mismatches.
TEST_P(LookUpHttpStatus, FindsTheEntryOrSaysWhy) {
  const Expected<HttpStatus> found = lookUpHttpStatus(GetParam().value);
  if (found) {
    EXPECT_EQ(std::to_string(found->code) + " " + std::string(found->phrase), GetParam().found);
  } else {
    EXPECT_EQ(found.error().message, GetParam().found);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Values, LookUpHttpStatus,
    testing::ValuesIn(std::vector<Case>{
        {"404", "404 Not Found"},
        {"100", "100 Continue"},
        {"504", "504 Gateway Timeout"},
        {" 429\n", "429 Too Many Requests"},
        // The integer at the start: a fraction or an exponent is cut off, leading zeros go.
        {"200.9", "200 OK"},
        {"0200", "200 OK"},
        {"2e2", "未找到状态码 2 的信息"},
        {"418", "418 I'm a teapot"},
        {"299", "未找到状态码 299 的信息"},
        {"0", "未找到状态码 0 的信息"},
        {"-404", "未找到状态码 -404 的信息"},
        {"-0", "未找到状态码 0 的信息"},
        {"-000.5", "未找到状态码 0 的信息"},
        {".5", "未找到状态码 NaN 的信息"},
        {"-.5e3", "未找到状态码 NaN 的信息"},
        // What a number field would not hold reads as empty.
        {"", "请输入 HTTP 状态码"},
        {" \u3000", "请输入 HTTP 状态码"},
        {"abc", "请输入 HTTP 状态码"},
        {"404abc", "请输入 HTTP 状态码"},
        {"+404", "请输入 HTTP 状态码"},
        {"1.", "请输入 HTTP 状态码"},
        {"1e", "请输入 HTTP 状态码"},
        {"-", "请输入 HTTP 状态码"},
    }));

// The codes of the IANA HTTP status code registry; any other code known is marked unofficial.
TEST(HttpStatus, KnowsTheRegistryAndMarksTheRest) {
  const std::set<int> registered = {100, 101, 102, 103, 104, 200, 201, 202, 203, 204, 205, 206, 207,
                                    208, 226, 300, 301, 302, 303, 304, 305, 306, 307, 308, 400, 401,
                                    402, 403, 404, 405, 406, 407, 408, 409, 410, 411, 412, 413, 414,
                                    415, 416, 417, 421, 422, 423, 424, 425, 426, 428, 429, 431, 451,
                                    500, 501, 502, 503, 504, 505, 506, 507, 508, 510, 511};
  std::set<int> unofficial;
  for (int code = 0; code < 1000; ++code) {
    const auto status = lookUpHttpStatus(std::to_string(code));
    if (!status) {
      // A code without an entry is fine unless it is registered: 299 passes here, a missing 404
      // would not.
      EXPECT_FALSE(registered.contains(code)) << code;
      continue;
    }
    EXPECT_EQ(status->code, code);
    EXPECT_FALSE(status->phrase.empty() || status->name.empty() || status->description.empty() ||
                 status->reference.empty())
        << code;
    if (status->unofficial) unofficial.insert(code);
    EXPECT_EQ(status->unofficial, !registered.contains(code)) << code;
    if (!status->unofficial) {
      // 104 is the one registered code whose reference need not be an RFC.
      EXPECT_TRUE(status->reference.starts_with("RFC ") || code == 104) << code;
    }
  }
  // The loop skips absent codes that are not registered, so it would pass with no unofficial
  // entries at all; this line makes sure these three exist.
  EXPECT_TRUE(unofficial.contains(418) && unofficial.contains(499) && unofficial.contains(520));
}

TEST(HttpStatusCommand, RepliesWithTheCardOrTheMessage) {
  // The code travels as a JSON string in the request but comes back as a number in the reply.
  const CommandReply card = invokeCommand("http_status", R"({"code":"404"})");
  EXPECT_TRUE(card.ok);
  EXPECT_EQ(
      card.text,
      R"({"code":404,"phrase":"Not Found","name":"未找到","description":"服务器找不到请求的资源。","reference":"RFC 9110","unofficial":false})");
  EXPECT_EQ(invokeCommand("http_status", R"({"code":"299"})").text, "未找到状态码 299 的信息");
}

}  // namespace
}  // namespace quillbarn
