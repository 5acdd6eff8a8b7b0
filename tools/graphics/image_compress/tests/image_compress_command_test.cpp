/*
 * Exercises image compression through both of its entrances: the command that carries bytes beside
 * its text, and the command-line tool run on in-memory files. Pictures come from the fixtures, and
 * the expected figures are worked out from the real sizes with kilobytesText and savedPercent, so
 * no test holds a fixed compressed size. Refusals are checked for their exact message and for
 * leaving no picture behind.
 */
#include "tools/graphics/image_compress/image_compress_command.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/bytes_command.h"
#include "tests/support/memory_cli_io.h"
#include "tools/graphics/image_compress/image_compress.h"
#include "tools/graphics/image_compress/tests/fixtures.h"

namespace quillbarn {
namespace {

const std::string kUnreadable = "无法读取图片";

TEST(ImageCompressCommand, RepliesWithTheFileAndTheFigures) {
  const std::string source = fixtures::flatPng();
  const BytesReply reply = invokeBytesCommand("image_compress", R"({"quality":80})", source);
  ASSERT_TRUE(reply.ok) << reply.text;
  EXPECT_EQ(fixtures::pngPixels(reply.bytes), fixtures::pngPixels(source));
  // The reply is compared as exact text, so the order of the keys counts, and so does their form:
  // the two kilobyte figures are quoted strings, the sizes and the percentage bare numbers.
  const std::string expected =
      R"({"originalSize":)" + std::to_string(source.size()) + R"(,"compressedSize":)" +
      std::to_string(reply.bytes.size()) + R"(,"originalKb":")" + kilobytesText(source.size()) +
      R"(","compressedKb":")" + kilobytesText(reply.bytes.size()) + R"(","savedPercent":)" +
      std::to_string(savedPercent(source.size(), reply.bytes.size())) + R"(,"keptOriginal":false})";
  EXPECT_EQ(reply.text, expected);
}

TEST(ImageCompressCommand, RefusesWithAMessageAndNoBytes) {
  // Each row is command, arguments, input bytes and expected message. Quality 9 sits just below
  // the lowest accepted value, 10.
  const std::vector<std::tuple<std::string, std::string, std::string, std::string>> calls = {
      {"image_compress", R"({"quality":80})", "GIF89a", kUnreadable},
      {"image_compress", R"({"quality":9})", fixtures::flatPng(),
       "命令 image_compress 的参数 quality 必须是 10 到 100 之间的整数"},
      {"image_compress", "{}", fixtures::flatPng(), "命令 image_compress 缺少参数 quality"},
      {"no_such_command", "{}", "", "未知命令: no_such_command"},
  };
  for (const auto& [command, args, input, message] : calls) {
    const BytesReply reply = invokeBytesCommand(command, args, input);
    EXPECT_FALSE(reply.ok) << args;
    EXPECT_EQ(reply.text, message);
    EXPECT_EQ(reply.bytes, "");
  }
  // The same command with good arguments is still refused by the entrance that takes no bytes.
  EXPECT_EQ(invokeCommand("image_compress", R"({"quality":80})").text,
            "命令 image_compress 只能通过字节通道调用");
}

TEST(ImageCompressCli, WritesTheNewFileAndPrintsTheFigures) {
  const std::string source = fixtures::makeJpeg({.quality = 100});
  MemoryCliIo io({"compress", "in.jpg", "-q", "30", "-o", "out.jpg"}, "", {{"in.jpg", source}});
  ASSERT_EQ(imageCli(io), 0) << io.errors;
  const std::string& written = io.files["out.jpg"];
  // The tool must write exactly what compressImage gives for the quality on the command line,
  // which shows that "-q 30" reaches the encoder.
  EXPECT_EQ(written, compressImage(source, 30).value().bytes);
  EXPECT_EQ(io.output.text, "原始大小: " + kilobytesText(source.size()) +
                                " KB\n压缩后: " + kilobytesText(written.size()) + " KB\n压缩率: " +
                                std::to_string(savedPercent(source.size(), written.size())) +
                                "%\n");
}

TEST(ImageCompressCli, RefusesBadArguments) {
  const std::string jpeg = fixtures::makeJpeg({});
  // Exit code 2 with "usage" answers a command line of the wrong shape; 1 answers a well-formed
  // one whose quality or file is bad. "8O" ends in a letter, so a number that is merely a prefix
  // of the value must not pass.
  const std::vector<std::pair<std::vector<std::string_view>, std::pair<int, std::string>>> runs = {
      {{"compress", "in.jpg"}, {2, "usage"}},
      {{"compress", "in.jpg", "-o"}, {2, "usage"}},
      {{"shrink", "in.jpg", "-o", "out.jpg"}, {2, "usage"}},
      {{"compress", "in.jpg", "-x", "1", "-o", "out.jpg"}, {2, "usage"}},
      {{"compress", "in.jpg", "-q", "5", "-o", "out.jpg"}, {1, "压缩质量应为 10 到 100 的整数"}},
      {{"compress", "in.jpg", "-q", "8O", "-o", "out.jpg"}, {1, "压缩质量应为 10 到 100 的整数"}},
      {{"compress", "missing.jpg", "-o", "out.jpg"}, {1, "无法打开文件 missing.jpg"}},
      {{"compress", "text.txt", "-o", "out.jpg"}, {1, kUnreadable}},
  };
  for (const auto& [args, expected] : runs) {
    MemoryCliIo io(args, "", {{"in.jpg", jpeg}, {"text.txt", "words"}});
    EXPECT_EQ(imageCli(io), expected.first) << args.size();
    EXPECT_EQ(io.errors, expected.second);
    // A failed run must not leave an output file, even an empty one.
    EXPECT_FALSE(io.files.contains("out.jpg"));
  }
}

}  // namespace
}  // namespace quillbarn
