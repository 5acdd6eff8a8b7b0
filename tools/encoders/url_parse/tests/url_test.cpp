// The basic URL parser and its serialisation, case by case: the whole URL it gives, or the
// validation error that made it fail. The expectations agree with node's URL except where the
// standard has moved on (node_url_check.mjs compares hundreds more).
#include "tools/encoders/url_parse/url.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/failure_message.h"
#include "tests/support/quoted.h"

namespace quillbarn {
namespace {

struct Case {
  std::string input;
  std::string href;     // when it parses
  std::string message;  // when it fails
};

void PrintTo(const Case& c, std::ostream* out) { *out << quoted(c.input); }

class ParseUrl : public testing::TestWithParam<Case> {};

TEST_P(ParseUrl, GivesTheUrlOrTheFailure) {
  const Expected<Url> url = parseUrl(GetParam().input);
  EXPECT_EQ(messageOf(url).value_or(""), GetParam().message);
  if (url) {
    EXPECT_EQ(url->href(), GetParam().href);
  }
}

INSTANTIATE_TEST_SUITE_P(
    States, ParseUrl,
    testing::ValuesIn(std::vector<Case>{
        // Trimming and tab/newline removal, then the scheme.
        {"\x01 HTTP://Ex\tam\nple.com/p\r ", "http://example.com/p", ""},
        {"a+b-c.d:x", "a+b-c.d:x", ""},
        {"1a:x", "", "缺少协议（scheme）"},
        {"example.com", "", "缺少协议（scheme）"},
        {"//example.com/", "", "缺少协议（scheme）"},
        {"", "", "缺少协议（scheme）"},
        // Special authority slashes, any number, either direction.
        {"http:example.com", "http://example.com/", ""},
        {"https:\\\\\\x\\y", "https://x/y", ""},
        {"ws:///x", "ws://x/", ""},
        // Credentials, percent-encoded with the userinfo set; a second "@" belongs to them.
        {"http://a b:c:d@h/", "http://a%20b:c%3Ad@h/", ""},
        {"http://a@b@c/", "http://a%40b@c/", ""},
        {"http://:@h/", "http://h/", ""},
        {"http://a@/", "", "缺少主机名"},
        {"http://@", "", "缺少主机名"},
        {"http:///", "", "缺少主机名"},
        {"http://:80/", "", "缺少主机名"},
        {"sc://@/", "", "缺少主机名"},
        // Ports: the default one left out, leading zeros read, the range checked.
        {"https://h:443/", "https://h/", ""},
        {"http://h:000080/", "http://h/", ""},
        {"https://h:80/", "https://h:80/", ""},
        {"sc://h:80/", "sc://h:80/", ""},
        {"http://h:65535", "http://h:65535/", ""},
        {"http://h:65536/", "", "端口超出范围"},
        {"http://h:99999999999999999999/", "", "端口超出范围"},
        {"http://h:8a/", "", "端口只能是数字"},
        {"http://h: 1/", "", "端口只能是数字"},
        // Hosts: domains through UTS #46, forbidden code points.
        {"http://例子.测试/", "http://xn--fsqu00a.xn--0zwm56d/", ""},
        {"http://faß.DE/", "http://xn--fa-hia.de/", ""},
        {"http://ＥＸＡＭＰＬＥ。com/", "http://example.com/", ""},
        {"http://%e4%bd%a0.com/", "http://xn--6qq.com/", ""},
        {"http://a..b./", "http://a..b./", ""},
        {"http://-x-.y/", "http://-x-.y/", ""},
        {"http://a<b/", "", "主机名含有不允许的字符 “<”（U+003C）"},
        {"http://a%20b/", "", "主机名含有不允许的字符 U+0020"},
        {"http://a%25b/", "", "主机名含有不允许的字符 “%”（U+0025）"},
        {"http://xn--/", "", "域名无法转换为 ASCII（IDNA）：xn-- 标签无效"},
        {"http://xn--a.com/", "", "域名无法转换为 ASCII（IDNA）：xn-- 标签无效"},
        {"http://xn--0/", "", "域名无法转换为 ASCII（IDNA）：Punycode 无效"},
        {"http://a\u0627/", "", "域名无法转换为 ASCII（IDNA）：不符合双向文字规则"},
        {"http://\u0300a/", "", "域名无法转换为 ASCII（IDNA）：标签以组合字符开头"},
        {"http://a\u200db/", "", "域名无法转换为 ASCII（IDNA）：零宽连接符位置不当"},
        {"http://\u00ad/", "", "域名无法转换为 ASCII（IDNA）：域名为空"},
        {"sc://a%b/", "sc://a%b/", ""},
        {"sc://ñ/", "sc://%C3%B1/", ""},
        {"sc://a b/", "", "主机名含有不允许的字符 U+0020"},
        {"sc://a^b/", "", "主机名含有不允许的字符 “^”（U+005E）"},
        // IPv4: hex, octal, fewer parts, the ends-in-a-number rule.
        {"http://0x7f.1/", "http://127.0.0.1/", ""},
        {"http://0177.0.0.1./", "http://127.0.0.1/", ""},
        {"http://4294967295/", "http://255.255.255.255/", ""},
        {"http://0x/", "http://0.0.0.0/", ""},
        {"http://a.0x1/", "", "IPv4 地址含有非数字的部分"},
        {"http://1.2.3.4.5/", "", "IPv4 地址超过 4 段"},
        {"http://256.1/", "", "IPv4 地址的某段超出 0–255"},
        {"http://1.16777216/", "", "IPv4 地址的末段超出范围"},
        {"http://4294967296/", "", "IPv4 地址的末段超出范围"},
        {"http://1.2.3.09/", "", "IPv4 地址含有非数字的部分"},
        {"http://1.2.3.4x/", "http://1.2.3.4x/", ""},
        {"sc://1.2/", "sc://1.2/", ""},
        // IPv6: compression, embedded IPv4, the first longest run of zeros written "::".
        {"http://[0:0:1:0:0:1:0:0]/", "http://[::1:0:0:1:0:0]/", ""},
        {"http://[1:0:0:1:0:0:0:1]/", "http://[1:0:0:1::1]/", ""},
        {"http://[1:0:0:0:0:0:0:0]/", "http://[1::]/", ""},
        {"http://[1:0:1:0:1:0:1:0]/", "http://[1:0:1:0:1:0:1:0]/", ""},
        {"http://[::ffff:192.168.0.1]:8080/", "http://[::ffff:c0a8:1]:8080/", ""},
        {"http://[::1", "", "IPv6 地址缺少右方括号 “]”"},
        {"http://[:1]/", "", "IPv6 地址不能以单个冒号开头"},
        {"http://[1:2:3:4:5:6:7:8:9]/", "", "IPv6 地址超过 8 段"},
        {"http://[1::2::3]/", "", "IPv6 地址含有多个 “::”"},
        {"http://[1:2:3:4:5:6:7]/", "", "IPv6 地址不足 8 段"},
        {"http://[1:]/", "", "IPv6 地址含有无效字符"},
        {"http://[12345::]/", "", "IPv6 地址含有无效字符"},
        {"http://[1:2:3:4:5:6:7:1.2.3.4]/", "", "IPv6 地址中嵌入 IPv4 地址后段数过多"},
        {"http://[::1.2.3]/", "", "IPv6 地址中嵌入的 IPv4 地址不足 4 段"},
        {"http://[::1.2.3.256]/", "", "IPv6 地址中嵌入的 IPv4 地址某段超出 0–255"},
        {"http://[::01.2.3.4]/", "", "IPv6 地址中嵌入的 IPv4 地址无效"},
        {"http://[::.1.2.3]/", "", "IPv6 地址中嵌入的 IPv4 地址无效"},
        {"http://[::1]x/", "", "IPv6 地址缺少右方括号 “]”"},
        // File URLs: drive letters, localhost, hosts.
        {"file:c|/a/../..", "file:///c:/", ""},
        {"file://C|/x", "file:///C:/x", ""},
        {"file://localhost/x", "file:///x", ""},
        {"file://Host/x", "file://host/x", ""},
        {"file:\\\\h\\s", "file://h/s", ""},
        {"file:///a/../../b", "file:///b", ""},
        {"file://h:1/", "", "主机名含有不允许的字符 “:”（U+003A）"},
        // Paths: dot segments, also percent-encoded, and the path percent-encode set.
        {"http://h/a/b/../c/./d", "http://h/a/c/d", ""},
        {"http://h/a/%2E%2e/b/%2e", "http://h/b/", ""},
        {"http://h/a\\..\\b", "http://h/b", ""},
        {"sc://h/a\\..\\b", "sc://h/a\\..\\b", ""},
        {"http://h/ \"<>`{}^|中", "http://h/%20%22%3C%3E%60%7B%7D%5E|%E4%B8%AD", ""},
        {"web+x:/.//p", "web+x:/.//p", ""},
        {"web+x:/a/..//p", "web+x:/.//p", ""},
        {"http://h/\xED\xA0\x80", "http://h/%EF%BF%BD", ""},
        // Opaque paths: only C0 controls encoded, and a space before "?" or "#".
        {"mailto:A b@C", "mailto:A b@C", ""},
        {"sc:a \x7f ?q #f", "sc:a %7F%20?q%20#f", ""},
        // Queries and fragments, each with its own set; "'" only in special URLs.
        {"http://h/?a b'\"#c `d", "http://h/?a%20b%27%22#c%20%60d", ""},
        {"sc://h/?a'", "sc://h/?a'", ""},
        {"http://h?#", "http://h/?#", ""},
    }));

TEST(ParseUrl, RefusesADomainTooLongForIcu) {
  std::string host;
  for (int i = 0; i < (1 << 19) + 1; ++i) host += "é";
  const Expected<Url> url = parseUrl("http://" + host + "/");
  EXPECT_EQ(messageOf(url).value_or(""), "域名无法转换为 ASCII（IDNA）：域名过长");
  // ASCII needs no ICU: only lower-cased, at any length.
  const Expected<Url> ascii = parseUrl("http://" + std::string((1 << 20) + 1, 'A') + "/");
  ASSERT_TRUE(ascii);
  EXPECT_EQ(ascii->hostname(), std::string((1 << 20) + 1, 'a'));
}

TEST(ParseUrl, GivesEveryPartAsTheUrlApiDoes) {
  const Expected<Url> url = parseUrl("HTTPS://u%41:p@[::1]:8443/a/b?q=1#f");
  ASSERT_TRUE(url);
  EXPECT_EQ(url->protocol(), "https:");
  EXPECT_EQ(url->username, "u%41");
  EXPECT_EQ(url->password, "p");
  EXPECT_EQ(url->hostAndPort(), "[::1]:8443");
  EXPECT_EQ(url->hostname(), "[::1]");
  EXPECT_EQ(url->portText(), "8443");
  EXPECT_EQ(url->pathname(), "/a/b");
  EXPECT_EQ(url->search(), "?q=1");
  EXPECT_EQ(url->hash(), "#f");
  const Expected<Url> bare = parseUrl("sc:x?#");
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->hostAndPort(), "");
  EXPECT_EQ(bare->search(), "");
  EXPECT_EQ(bare->hash(), "");
  EXPECT_EQ(bare->href(), "sc:x?#");
}

}  // namespace
}  // namespace quillbarn
