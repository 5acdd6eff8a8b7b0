#include "tools/encoders/gzip/gzip.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/text/base64.h"
#include "tests/support/failure_message.h"
#include "tests/support/temp_path.h"
#include "tools/encoders/gzip/gzip_codec.h"
#include "tools/encoders/tests/text_case.h"

namespace quillbarn {
namespace {

// Decompresses with zlib, a reader of its own, so that compression is not only checked against
// the decompressor beside it.
std::string zlibGunzip(std::string_view compressed) {
  z_stream stream{};
  EXPECT_EQ(inflateInit2(&stream, 16 + MAX_WBITS), Z_OK);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
  stream.avail_in = static_cast<uInt>(compressed.size());
  std::string out;
  char buffer[4096];
  int status = Z_OK;
  while (status == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    status = inflate(&stream, Z_NO_FLUSH);
    out.append(buffer, sizeof buffer - stream.avail_out);
  }
  EXPECT_EQ(status, Z_STREAM_END);
  inflateEnd(&stream);
  return out;
}

std::string compressed(std::string_view text) {
  StringSink out;
  EXPECT_TRUE(compressGzipText(text, out));
  return out.text;
}

struct RoundTrip {
  std::string text;
  std::string utf8;  // what the text is compressed as
};

void PrintTo(const RoundTrip& c, std::ostream* out) { *out << quoted(c.text); }

class GzipRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(GzipRoundTrip, CompressesToBase64GzipThatDecompressesBack) {
  const std::string shown = compressed(GetParam().text);
  EXPECT_TRUE(shown.starts_with("H4sI")) << shown;
  EXPECT_EQ(zlibGunzip(*decodeBase64(shown)), GetParam().utf8);
  StringSink back;
  ASSERT_TRUE(decompressGzipText(shown, back));
  EXPECT_EQ(back.text, GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(Cases, GzipRoundTrip,
                         testing::ValuesIn(std::vector<RoundTrip>{
                             {"a", "a"},
                             {"   ", "   "},
                             {"中文\n" + std::string(5000, 'x'), "中文\n" + std::string(5000, 'x')},
                             {std::string("\0", 1), std::string("\0", 1)},
                             // A lone surrogate is compressed as U+FFFD.
                             {"a\xED\xA0\x80", "a\xEF\xBF\xBD"},
                         }));

class GzipText : public testing::TestWithParam<TextCase> {};

TEST_P(GzipText, ShowsTheResultOrTheMessage) { expectOutcome(GetParam()); }

constexpr const char* kNotGzip = "解压失败: 数据不是有效的 GZip 格式";
constexpr const char* kTooLarge = "解压失败: 解压后的数据过大";

// Made by gzip itself: "hello\n", once with the file's name and time in the header.
const std::string kHello = "H4sIAAAAAAAAA8tIzcnJ5wIAIDA6NgYAAAA=";
const std::string kHelloNamed = "H4sICADhC14AA2hlbGxvLnR4dADLSM3JyecCACAwOjYGAAAA";
const std::string kSecond = "H4sIAAAAAAAAAytOTc7PSwEAaREftgYAAAA=";

std::string cut(const std::string& base64, std::size_t keep) {
  return encodeBase64(decodeBase64(base64)->substr(0, keep));
}

std::string withByte(const std::string& base64, std::size_t at, char byte) {
  std::string bytes = *decodeBase64(base64);
  bytes[at] = byte;
  return encodeBase64(bytes);
}

TextCase decompress(std::string input, std::string result, std::string message = "") {
  return {decompressGzipText, "decompress", std::move(input), std::move(result),
          std::move(message)};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GzipText,
    testing::ValuesIn(std::vector<TextCase>{
        {compressGzipText, "compress", "", "", "请输入要压缩的文本"},
        decompress("", "", "请输入要解压的 Base64 数据"),
        decompress(" \n\u3000", "", "请输入要解压的 Base64 数据"),
        decompress(kHello, "hello\n"),
        decompress("\n " + kHelloNamed + "\n", "hello\n"),
        // Members one after another, as gzip -d reads them; zero bytes after them are padding.
        decompress(encodeBase64(*decodeBase64(kHello) + *decodeBase64(kSecond)), "hello\nsecond"),
        decompress(encodeBase64(*decodeBase64(kHello) + std::string(8, '\0')), "hello\n"),
        decompress(encodeBase64(*decodeBase64(kHello) + "x"), "", kNotGzip),
        decompress("@@@@", "", "解压失败: 输入不是有效的 Base64 编码"),
        decompress("YQ==", "", kNotGzip),
        decompress(cut(kHello, 20), "", kNotGzip),
        decompress(cut(kHello, 10), "", kNotGzip),             // the header alone
        decompress(withByte(kHello, 18, 0x21), "", kNotGzip),  // CRC-32 was 0x20...
        decompress(withByte(kHello, 22, 7), "", kNotGzip),     // size was 6
        decompress(withByte(kHello, 12, 0x00), "", kNotGzip),  // the DEFLATE data damaged
        decompress(encodeBase64(gzipBytes("\xFF").view()), "",
                   "解压失败: 解压结果不是有效的 UTF-8 文本"),
        decompress(encodeBase64(gzipBytes("\xED\xA0\x80").view()), "",
                   "解压失败: 解压结果不是有效的 UTF-8 文本"),
    }));

// zlib's own compression at gzip's default level, the size a large input may come close to.
std::size_t zlibLevel6Size(std::string_view bytes) {
  z_stream stream{};
  EXPECT_EQ(deflateInit2(&stream, 6, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
  std::string out(deflateBound(&stream, bytes.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
  deflateEnd(&stream);
  return stream.total_out;
}

// Words from a small vocabulary in a repeatable order: text that compresses as prose does.
std::string prose(std::size_t size) {
  static constexpr std::string_view kWords[] = {"匠匣 ",  "the ",  "quick ", "brown ", "fox\n",
                                                "jumps ", "over ", "lazy ",  "dogs, ", "0123 "};
  std::string text;
  std::uint32_t state = 12345;
  while (text.size() < size) {
    state = state * 1103515245 + 12345;
    text += kWords[(state >> 16) % std::size(kWords)];
  }
  text.resize(size);
  return text;
}

// A large input is compressed in blocks on several threads, and is still one member that any
// reader takes, no larger than gzip -6 makes it within a percent: sizes around whole blocks.
TEST(Gzip, CompressesALargeInputInBlocksToOneMember) {
  for (const std::size_t size : {std::size_t{1} << 20, (std::size_t{2} << 20) + 12345}) {
    const std::string text = prose(size);
    const ByteBuffer compressed = gzipBytes(text);
    EXPECT_EQ(compressed.view().substr(0, 10), gzipBytes("").view().substr(0, 10));
    EXPECT_EQ(zlibGunzip(compressed.view()), text);
    const Expected<ByteBuffer> back = gunzipBytes(compressed.view());
    ASSERT_TRUE(back) << back.error().message;
    EXPECT_EQ(back->view(), text);
    EXPECT_LE(compressed.view().size(), zlibLevel6Size(text) * 101 / 100) << size;
    const std::string path = tempPath("large.gz");
    std::ofstream(path, std::ios::binary) << compressed.view();
    EXPECT_EQ(std::system(("gzip -t " + path).c_str()), 0);
    std::remove(path.c_str());
  }
}

// Bytes handed in as they are read, in pieces that do not fall on blocks, come out as the member
// the whole of them makes: sizes on both sides of where the threads start and of a block's end.
TEST(GzipWriter, WritesTheMemberOfTheWholeInput) {
  const std::string text = prose((std::size_t{3} << 19) + 1);
  for (const std::size_t size :
       {std::size_t{0}, std::size_t{1}, (std::size_t{1} << 20) - 1, std::size_t{1} << 20,
        (std::size_t{1} << 20) + 1, std::size_t{5} << 18, text.size()}) {
    for (const std::size_t piece : {std::size_t{1000}, std::size_t{1} << 18}) {
      std::string written;
      GzipWriter gzip([&written](std::string_view bytes) { written += bytes; });
      for (std::size_t at = 0; at < size; at += piece) {
        gzip.add(std::string_view(text).substr(at, std::min(piece, size - at)));
      }
      gzip.finish();
      EXPECT_EQ(written, gzipBytes(std::string_view(text).substr(0, size)).view())
          << size << " in pieces of " << piece;
    }
  }
}

// Members of 1 MiB of zeros each: a few kilobytes that expand to the bound, or just past it.
std::string zeroMembers(std::size_t members, std::string_view last = "") {
  const std::string member(gzipBytes(std::string(1 << 20, '\0')).view());
  std::string bytes;
  for (std::size_t i = 0; i < members; ++i) bytes += member;
  return bytes + std::string(gzipBytes(last).view());
}

TEST(Gunzip, DecompressesUpToTheBoundAndRefusesMore) {
  const std::size_t members = kMaxGunzippedBytes >> 20;
  const Expected<ByteBuffer> atBound = gunzipBytes(zeroMembers(members));
  ASSERT_TRUE(atBound) << atBound.error().message;
  EXPECT_EQ(atBound->view().size(), kMaxGunzippedBytes);

  EXPECT_EQ(messageOf(gunzipBytes(zeroMembers(members, "x"))), kTooLarge);
  // A single member past the bound, which its trailer does not give away.
  std::string bomb(gzipBytes(std::string(kMaxGunzippedBytes + 1, '\0')).view());
  bomb.replace(bomb.size() - 4, 4, std::string(4, '\0'));
  EXPECT_EQ(messageOf(gunzipBytes(bomb)), kTooLarge);
  StringSink out;
  EXPECT_EQ(messageOf(decompressGzipText(encodeBase64(bomb), out)), kTooLarge);
}

}  // namespace
}  // namespace quillbarn
