// The generators' quillbarn-cli subcommands.
#include "cli/cli.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/cli_run.h"
#include "tests/support/temp_path.h"

namespace quillbarn {
namespace {

// One run of the tool: its arguments, what it reads from standard input, and the exit status and
// two outputs expected of it.
struct Case {
  std::vector<std::string_view> args;
  std::string input;
  int status;
  std::string out;  // a regular expression the whole output matches
  std::string err;  // exactly, unless usage (status 2)
};

void PrintTo(const Case& c, std::ostream* out) {
  for (const std::string_view arg : c.args) *out << arg << " ";
}

class GeneratorCli : public testing::TestWithParam<Case> {};

// Status 0 is a result, 1 a failure with a message and 2 a wrong call answered with the usage. For
// the usage only its heading is looked for, so its wording can change without touching the cases.
TEST_P(GeneratorCli, PrintsTheResultOrTheMessage) {
  const Case& c = GetParam();
  const CliRun result = runCliWith(c.args, c.input);
  EXPECT_EQ(result.status, c.status) << result.err;
  // regex_match must cover the whole output, so a missing line feed or an extra line fails. An
  // empty expression demands no output.
  EXPECT_TRUE(std::regex_match(result.out, std::regex(c.out))) << result.out;
  if (c.status == 2) {
    EXPECT_NE(result.err.find("用法:"), std::string::npos);
  } else {
    EXPECT_EQ(result.err, c.err);
  }
}

// The 4 is the version digit. The digit after the next hyphen starts with the variant bits 10,
// which leaves 1000 to 1011 in binary, that is 8, 9, a or b. The closing line feed is part of the
// pattern, so repeating it three times means three lines.
const std::string kUuid = "[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}\n";

// Results that are random are matched by shape, the hashes and messages exactly. An option with a
// value out of range, such as `-n 0`, fails with status 1 and a message, while an option without
// its value, such as a closing `-n`, is a wrong call with status 2. Without hyphens a UUID is 12 +
// 1 + 3 + 1 + 15 = 32 digits. A lorem sentence is one capitalised word and 7 to 18 more, so 8 to
// 19 words.
INSTANTIATE_TEST_SUITE_P(
    Cases, GeneratorCli,
    testing::ValuesIn(std::vector<Case>{
        // The bytes as they are: an empty input and bytes that are not UTF-8 are hashed too.
        {{"hash", "sha256"},
         "abc",
         0,
         "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad\n",
         ""},
        {{"hash", "md5", "-"}, "", 0, "d41d8cd98f00b204e9800998ecf8427e\n", ""},
        {{"hash", "sha1"}, "\xFF", 0, "85e53271e14006f0265921d02d4d736cdc580b0b\n", ""},
        {{"hash", "sha3"}, "abc", 1, "", "不支持的哈希算法: sha3\n"},
        {{"hash", "md5", "/nonexistent/input"},
         "",
         1,
         "",
         "无法打开文件 /nonexistent/input: No such file or directory\n"},
        {{"hash", "md5", "/"}, "", 1, "", "无法读取文件 /: Is a directory\n"},
        {{"hash"}, "", 2, "", ""},
        {{"hash", "md5", "a", "b"}, "", 2, "", ""},
        {{"uuid"}, "", 0, kUuid, ""},
        {{"uuid", "-n", "3"}, "", 0, "(" + kUuid + "){3}", ""},
        {{"uuid", "--upper", "--no-hyphens"},
         "",
         0,
         "[0-9A-F]{12}4[0-9A-F]{3}[89AB][0-9A-F]{15}\n",
         ""},
        {{"uuid", "-n", "0"}, "", 1, "", "选项 -n 必须是 1 到 1000000000 之间的整数\n"},
        {{"uuid", "-n", "2x"}, "", 1, "", "选项 -n 必须是 1 到 1000000000 之间的整数\n"},
        {{"uuid", "-n"}, "", 2, "", ""},
        {{"password"}, "", 0, "[A-Za-z0-9!@#$%^&*()_+\\-=\\[\\]{}|;:,.<>?]{16}\n", ""},
        {{"password", "-l", "4", "-n", "3", "--no-upper", "--no-lower", "--no-symbols"},
         "",
         0,
         "([0-9]{4}\n){3}",
         ""},
        {{"password", "--no-upper", "--no-lower", "--no-digits", "--no-symbols"},
         "",
         1,
         "",
         "请至少选择一种字符类型\n"},
        {{"password", "-l", "65"}, "", 1, "", "选项 -l 必须是 4 到 64 之间的整数\n"},
        {{"password", "--upper"}, "", 2, "", ""},
        {{"lorem", "-m", "words", "-n", "2"}, "", 0, "[a-z]+ [a-z]+\n", ""},
        {{"lorem", "-m", "sentences", "-n", "1"}, "", 0, "[A-Z][a-z]*( [a-z]+){7,18}\\.\n", ""},
        {{"lorem"}, "", 0, "[^\n]+\n\n[^\n]+\n\n[^\n]+\n", ""},
        {{"lorem", "-m", "lines"}, "", 1, "", "不支持的生成方式: lines\n"},
        {{"qr", "   ", "-o", "unused.png"}, "", 1, "", "请输入文本或链接\n"},
        {{"qr", "text"}, "", 2, "", ""},
        {{"qr", "-o", "a.png"}, "", 2, "", ""},
    }));

std::string readFile(const std::string& path) {
  // Binary mode and stream buffer iterators keep each byte as it is, white space included. A file
  // that cannot be opened gives an empty string, which then fails the comparison.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Read in chunks: a file longer than one chunk hashes as the whole of it.
TEST(GeneratorCliFiles, HashReadsAFileInChunks) {
  const std::string path = tempPath("hash_input.bin");
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // the command opens it.
  std::ofstream(path, std::ios::binary) << std::string(1000000, 'a');
  const CliRun result = runCliWith({"hash", "sha256", path});
  EXPECT_EQ(result.out, "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0\n");
  std::remove(path.c_str());
}

// A write that fails half-way (here a file size limit, as on a full disk) keeps the old picture.
TEST(GeneratorCliFiles, QrOnAFullDiskKeepsTheOldFile) {
  const std::string path = tempPath("qr_full.png");
  std::ofstream(path, std::ios::binary) << "old picture";
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 400;
  setrlimit(RLIMIT_FSIZE, &small);
  const CliRun result = runCliWith({"qr", std::string(300, 'q'), "-o", path});
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "无法写入文件 " + path + "：磁盘空间不足\n");
  EXPECT_EQ(readFile(path), "old picture");
  std::remove(path.c_str());
}

// Reads the written picture back with zbarimg when it is installed.
TEST(GeneratorCliFiles, QrWritesAPictureThatReadsBack) {
  const std::string path = tempPath("qr.png");
  const std::string text = "匠匣 https://example.com/?a=1&b=2";
  const CliRun result = runCliWith({"qr", text, "-o", path});
  ASSERT_EQ(result.status, 0) << result.err;
  // The eight bytes of the PNG signature, checked even where zbarimg is not there to read the
  // picture.
  EXPECT_EQ(readFile(path).substr(0, 8), "\x89PNG\r\n\x1A\n");
  if (std::system("command -v zbarimg >/dev/null 2>&1") != 0) {
    // GTEST_SKIP leaves the test at once, so the file has to be removed before it.
    std::remove(path.c_str());
    GTEST_SKIP() << "zbarimg is not installed: the picture was not read back";
  }
  std::FILE* zbar = popen(("zbarimg --quiet --raw " + path + " 2>/dev/null").c_str(), "r");
  ASSERT_NE(zbar, nullptr);
  std::string decoded;
  char buffer[4096];
  // A pipe can deliver its output in pieces, so they are gathered until fread returns 0.
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, zbar)) > 0;) {
    decoded.append(buffer, got);
  }
  EXPECT_EQ(pclose(zbar), 0);
  // With --raw zbarimg prints the text without the kind of code in front, and ends it with a line
  // feed.
  EXPECT_EQ(decoded, text + "\n");
  std::remove(path.c_str());
}

}  // namespace
}  // namespace quillbarn
