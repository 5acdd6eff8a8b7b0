#include "tools/graphics/image_compress/image_compress.h"

#include <gtest/gtest.h>
#include <libdeflate.h>

#include <map>
#include <string>
#include <vector>

#include "core/bytes_command.h"
#include "tests/support/memory_cli_io.h"
#include "tools/graphics/image_compress/tests/fixtures.h"

namespace quillbarn {
namespace {

const std::string kUnreadable = "无法读取图片";

std::string detailedPng() {
  return fixtures::makePng({64, 64, 2, 8, false, fixtures::noise(64 * 64 * 3, 9), {}, true});
}

// A picture deflate can squeeze far better than libpng's defaults do: flat areas.
std::string flatPng() {
  std::vector<std::uint8_t> data(256 * 256 * 3);
  for (std::size_t i = 0; i < data.size(); ++i)
    data[i] = static_cast<std::uint8_t>((i / 3000) * 37);
  return fixtures::makePng({256, 256, 2, 8, false, data});
}

TEST(CompressImage, MakesAPngSmallerWithTheSamePixels) {
  const std::string source = flatPng();
  const auto outcome = compressImage(source, 80);
  ASSERT_TRUE(std::holds_alternative<CompressedImage>(outcome));
  const auto& compressed = std::get<CompressedImage>(outcome);
  EXPECT_FALSE(compressed.keptOriginal);
  EXPECT_LT(compressed.bytes.size(), source.size());
  EXPECT_EQ(fixtures::pngPixels(compressed.bytes), fixtures::pngPixels(source));
}

TEST(CompressImage, HandsBackAPngThatWouldOnlyGrow) {
  // Already as small as this encoder makes it: a second pass cannot win.
  const auto first = compressImage(detailedPng(), 80);
  ASSERT_TRUE(std::holds_alternative<CompressedImage>(first));
  const std::string once = std::get<CompressedImage>(first).bytes;
  const auto second = compressImage(once, 80);
  ASSERT_TRUE(std::holds_alternative<CompressedImage>(second));
  EXPECT_TRUE(std::get<CompressedImage>(second).keptOriginal);
  EXPECT_EQ(std::get<CompressedImage>(second).bytes, once);
}

TEST(CompressImage, PngQualityChangesNothing) {
  const std::string source = flatPng();
  EXPECT_EQ(std::get<CompressedImage>(compressImage(source, 10)).bytes,
            std::get<CompressedImage>(compressImage(source, 100)).bytes);
}

TEST(CompressImage, ReencodesAJpeg) {
  const std::string source = fixtures::makeJpeg({.quality = 100});
  const auto outcome = compressImage(source, 50);
  ASSERT_TRUE(std::holds_alternative<CompressedImage>(outcome));
  const fixtures::DecodedJpeg picture =
      fixtures::decodeJpeg(std::get<CompressedImage>(outcome).bytes);
  EXPECT_EQ(std::pair(picture.width, picture.height), std::pair(64u, 32u));
}

TEST(CompressImage, NamesFilesItCannotRead) {
  std::string png = detailedPng();
  std::string badCrc = png;
  badCrc[badCrc.find("IDAT") + 10] ^= 0x55;
  std::string hugePng = png;
  hugePng.replace(16, 8, std::string("\0\x01\0\0\0\x01\0\0", 8));  // 65536 by 65536
  const std::uint32_t crc = libdeflate_crc32(0, hugePng.data() + 12, 17);
  for (int i = 0; i < 4; ++i) hugePng[29 + i] = static_cast<char>(crc >> (24 - 8 * i));
  const std::map<std::string, std::pair<std::string, std::string>> files = {
      {"empty", {"", kUnreadable}},
      {"text", {"hello, picture", kUnreadable}},
      {"GIF", {"GIF89a\x01\0\x01\0\0\0\0;", kUnreadable}},
      {"PNG signature only", {png.substr(0, 8), kUnreadable}},
      {"PNG cut short", {png.substr(0, png.size() / 2), kUnreadable}},
      {"PNG with a damaged IDAT", {badCrc, kUnreadable}},
      {"PNG beyond the size limit", {hugePng, "图片过大，无法压缩"}},
      {"JPEG cut short", {fixtures::makeJpeg({}).substr(0, 300), kUnreadable}},
  };
  for (const auto& [name, file] : files) {
    const auto outcome = compressImage(file.first, 80);
    ASSERT_TRUE(std::holds_alternative<std::string>(outcome)) << name;
    EXPECT_EQ(std::get<std::string>(outcome), file.second) << name;
  }
}

TEST(PanelFigures, RoundHalvesUpward) {
  const std::vector<std::pair<std::uint64_t, std::string>> kilobytes = {
      {0, "0.0"},    {51, "0.0"},         {52, "0.1"},    {256, "0.3"},    {1280, "1.3"},
      {1024, "1.0"}, {1048576, "1024.0"}, {10188, "9.9"}, {10189, "10.0"},
  };
  for (const auto& [bytes, text] : kilobytes) EXPECT_EQ(kilobytesText(bytes), text) << bytes;

  const std::vector<std::tuple<std::uint64_t, std::uint64_t, int>> percents = {
      {1000, 500, 50}, {200, 199, 1}, {200, 1, 100},  {3, 2, 33},    {1000, 1000, 0},
      {1000, 1200, 0}, {0, 0, 0},     {1000, 0, 100}, {400, 398, 1}, {400, 399, 0},
  };
  for (const auto& [original, compressed, percent] : percents) {
    EXPECT_EQ(savedPercent(original, compressed), percent) << original << " " << compressed;
  }
}

TEST(ImageCompressCommand, RepliesWithTheFileAndTheFigures) {
  const std::string source = flatPng();
  const BytesReply reply = invokeBytesCommand("image_compress", R"({"quality":80})", source);
  ASSERT_TRUE(reply.ok) << reply.text;
  EXPECT_EQ(fixtures::pngPixels(reply.bytes), fixtures::pngPixels(source));
  const std::string expected =
      R"({"originalSize":)" + std::to_string(source.size()) + R"(,"compressedSize":)" +
      std::to_string(reply.bytes.size()) + R"(,"originalKb":")" + kilobytesText(source.size()) +
      R"(","compressedKb":")" + kilobytesText(reply.bytes.size()) + R"(","savedPercent":)" +
      std::to_string(savedPercent(source.size(), reply.bytes.size())) + R"(,"keptOriginal":false})";
  EXPECT_EQ(reply.text, expected);
}

TEST(ImageCompressCommand, RefusesWithAMessageAndNoBytes) {
  const std::vector<std::tuple<std::string, std::string, std::string, std::string>> calls = {
      {"image_compress", R"({"quality":80})", "GIF89a", kUnreadable},
      {"image_compress", R"({"quality":9})", flatPng(),
       "命令 image_compress 的参数 quality 必须是 10 到 100 之间的整数"},
      {"image_compress", "{}", flatPng(), "命令 image_compress 缺少参数 quality"},
      {"no_such_command", "{}", "", "未知命令: no_such_command"},
  };
  for (const auto& [command, args, input, message] : calls) {
    const BytesReply reply = invokeBytesCommand(command, args, input);
    EXPECT_FALSE(reply.ok) << args;
    EXPECT_EQ(reply.text, message);
    EXPECT_EQ(reply.bytes, "");
  }
  EXPECT_EQ(invokeCommand("image_compress", R"({"quality":80})").text,
            "命令 image_compress 只能通过字节通道调用");
}

TEST(ImageCompressCli, WritesTheNewFileAndPrintsTheFigures) {
  const std::string source = fixtures::makeJpeg({.quality = 100});
  MemoryCliIo io({"compress", "in.jpg", "-q", "30", "-o", "out.jpg"}, "", {{"in.jpg", source}});
  ASSERT_EQ(imageCli(io), 0) << io.errors;
  const std::string& written = io.files["out.jpg"];
  EXPECT_EQ(written, std::get<CompressedImage>(compressImage(source, 30)).bytes);
  EXPECT_EQ(io.output.text, "原始大小: " + kilobytesText(source.size()) +
                                " KB\n压缩后: " + kilobytesText(written.size()) + " KB\n压缩率: " +
                                std::to_string(savedPercent(source.size(), written.size())) +
                                "%\n");
}

TEST(ImageCompressCli, RefusesBadArguments) {
  const std::string jpeg = fixtures::makeJpeg({});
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
    EXPECT_FALSE(io.files.contains("out.jpg"));
  }
}

}  // namespace
}  // namespace quillbarn
