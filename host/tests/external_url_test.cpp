/*
 * Checks which URLs may be handed to other programs and which belong to the app's own origin. The
 * first question runs as a parameterized test, once for each row of a table that pairs a URL with
 * the expected answer. The second is a list of near misses around one origin.
 */
#include "external_url.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/quoted.h"

namespace quillbarn {
namespace {

struct UrlCase {
  std::string url;
  bool openable;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// UrlCase. Without it a failing row would be shown as raw bytes.
void PrintTo(const UrlCase& testCase, std::ostream* os) {
  *os << quoted(testCase.url) << (testCase.openable ? " opens" : " stays");
}

class OpenableUrlTest : public testing::TestWithParam<UrlCase> {};

TEST_P(OpenableUrlTest, OnlyWebMailAndTelephoneLinks) {
  EXPECT_EQ(isOpenableExternalUrl(GetParam().url), GetParam().openable) << GetParam().url;
}

// The scheme is matched without regard to case, but from the very first character, so a leading
// space or letter refuses the URL. Web URLs also need "//" and a host that is not empty: a path or
// a port directly after the slashes is refused. Spaces, line breaks and non-ASCII characters
// refuse it too.
INSTANTIATE_TEST_SUITE_P(Urls, OpenableUrlTest,
                         testing::ValuesIn(std::vector<UrlCase>{
                             {"https://example.com/", true},
                             {"http://example.com", true},
                             {"HTTPS://Example.COM/a?b#c", true},
                             {"https://user:pw@example.com:8443/", true},
                             {"http://[::1]:8080/", true},
                             {"mailto:someone@example.com?subject=hi", true},
                             {"tel:+86-10-1234-5678", true},
                             {"http:", false},
                             {"https://", false},
                             {"https:///path", false},
                             {"http://:80/", false},
                             {"https:example.com", false},
                             {"javascript:alert(1)", false},
                             {"file:///etc/passwd", false},
                             {"ftp://example.com/", false},
                             {"quillbarn://app/index.html", false},
                             {"data:text/html,hi", false},
                             {"about:blank", false},
                             {"", false},
                             {"example.com", false},
                             {"//example.com", false},
                             {"https://example.com/a b", false},
                             {"https://example.com/\n", false},
                             {" https://example.com/", false},
                             {"https://例子.com/", false},
                             {"xhttps://example.com/", false},
                             {"1http://example.com/", false},
                         }));

// The origin has to end where the URL ends or at a delimiter such as '/' or '#'. A plain prefix
// comparison would also accept the host "application", and an added port makes a different origin.
TEST(OriginTest, OnlyTheAppsOwnOrigin) {
  const std::string origin = "quillbarn://app";
  EXPECT_TRUE(isOnOrigin("quillbarn://app", origin));
  EXPECT_TRUE(isOnOrigin("quillbarn://app/", origin));
  EXPECT_TRUE(isOnOrigin("quillbarn://app/index.html?x#y", origin));
  EXPECT_TRUE(isOnOrigin("quillbarn://app#top", origin));
  EXPECT_FALSE(isOnOrigin("quillbarn://application/", origin));
  EXPECT_FALSE(isOnOrigin("quillbarn://app.evil.com/", origin));
  EXPECT_FALSE(isOnOrigin("quillbarn://app:1/", origin));
  EXPECT_FALSE(isOnOrigin("https://app/", origin));
  EXPECT_FALSE(isOnOrigin("", origin));
}

}  // namespace
}  // namespace quillbarn
