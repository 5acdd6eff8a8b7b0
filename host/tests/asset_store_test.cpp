/*
 * Checks asset lookup, Brotli decoding and content types against a small table that is compressed
 * when the test program starts. The table mixes good entries with a truncated one and one that is
 * not Brotli, to show that serveAsset falls back to the index page and gives nothing when that
 * page is unusable too. The constants build on those above them and are initialised from top to
 * bottom, so their order matters.
 */
#include "asset_store.h"

#include <brotli/encode.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/quoted.h"

namespace quillbarn {
namespace {

// The buffer starts at the encoder's worst-case size plus some slack; the encoder then writes the
// real length into size. Without the final resize, zero bytes would follow the stream, and
// decompressAsset is expected to reject those.
std::vector<unsigned char> brotli(const std::string& text) {
  std::vector<unsigned char> out(BrotliEncoderMaxCompressedSize(text.size()) + 16);
  size_t size = out.size();
  EXPECT_TRUE(BrotliEncoderCompress(
      BROTLI_DEFAULT_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, text.size(),
      reinterpret_cast<const uint8_t*>(text.data()), &size, out.data()));
  out.resize(size);
  return out;
}

const std::string page = "<!doctype html><title>匠匣</title>";
const std::string styles = "body { color: #111; }";
const std::vector<unsigned char> pageBytes = brotli(page);
const std::vector<unsigned char> styleBytes = brotli(styles);
// Larger than the decoder's output chunk, with every byte value.
const std::string binary = [] {
  std::string bytes;
  // 7919 is odd, so any 256 consecutive values of i give every byte value once: 0, 239, 222 and so
  // on. The largest product, 199999 * 7919, still fits a 32-bit int.
  for (int i = 0; i < 200000; ++i) bytes += static_cast<char>((i * 7919) % 256);
  return bytes;
}();
const std::vector<unsigned char> binaryBytes = brotli(binary);
// Without its last two bytes the stream never reaches its end.
const std::vector<unsigned char> truncatedStyles(styleBytes.begin(), styleBytes.end() - 2);
const std::vector<unsigned char> notBrotli = {'h', 'e', 'l', 'l', 'o'};

const CompressedAsset table[] = {
    {"/index.html", pageBytes},      {"/styles.css", styleBytes}, {"/assets/logo.png", binaryBytes},
    {"/broken.js", truncatedStyles}, {"/garbage.css", notBrotli},
};

struct ServeCase {
  std::string requestPath;
  std::string expectedBody;
  std::string expectedType;
};

// GoogleTest finds this by argument-dependent lookup and prints only the path, which keeps the
// large binary body out of the output.
void PrintTo(const ServeCase& testCase, std::ostream* os) { *os << quoted(testCase.requestPath); }

class ServeAssetTest : public testing::TestWithParam<ServeCase> {};

TEST_P(ServeAssetTest, AnswersFromTheTable) {
  const auto served = serveAsset(table, GetParam().requestPath);
  // ASSERT stops the test here, because the lines below dereference the result.
  ASSERT_TRUE(served);
  EXPECT_EQ(served->body, GetParam().expectedBody);
  EXPECT_EQ(served->contentType, GetParam().expectedType);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ServeAssetTest,
    testing::ValuesIn(std::vector<ServeCase>{
        {"/index.html", page, "text/html"},
        {"/", page, "text/html"},
        {"", page, "text/html"},
        {"/styles.css", styles, "text/css"},
        {"/assets/logo.png", binary, "image/png"},
        // Missing paths, and entries that do not decode, are answered with the page.
        {"/missing.png", page, "text/html"},
        {"/assets/", page, "text/html"},
        {"/STYLES.CSS", page, "text/html"},
        {"/styles.css?v=1", page, "text/html"},
        {"/broken.js", page, "text/html"},
        {"/garbage.css", page, "text/html"},
    }));

TEST(ServeAssetTest, WithoutAUsablePageThereIsNothingToServe) {
  const CompressedAsset noPage[] = {{"/styles.css", styleBytes}};
  EXPECT_FALSE(serveAsset(noPage, "/"));
  EXPECT_FALSE(serveAsset(noPage, "/other.css"));
  // The page is needed only as a fallback: an entry that is found and decodes is served without
  // it.
  EXPECT_TRUE(serveAsset(noPage, "/styles.css"));
  const CompressedAsset brokenPage[] = {{"/index.html", truncatedStyles}};
  EXPECT_FALSE(serveAsset(brokenPage, "/index.html"));
}

TEST(DecompressAssetTest, RejectsTrailingBytesAfterTheStream) {
  std::vector<unsigned char> padded = styleBytes;
  padded.push_back(0);
  // The same bytes decode without the padding, so the next failure is due to the one extra byte.
  EXPECT_EQ(decompressAsset({"/styles.css", styleBytes}), styles);
  EXPECT_FALSE(decompressAsset({"/styles.css", padded}));
  EXPECT_FALSE(decompressAsset({"/empty", {}}));
}

TEST(ContentTypeTest, ByExtension) {
  // Only the last extension counts: "/archive.js.map" is not served as JavaScript.
  const std::pair<const char*, const char*> cases[] = {
      {"/index.html", "text/html"},
      {"/styles.css", "text/css"},
      {"/main.js", "text/javascript"},
      {"/assets/logo.png", "image/png"},
      {"/assets/douyin.jpg", "image/jpeg"},
      {"/a.svg", "image/svg+xml"},
      {"/noextension", "application/octet-stream"},
      {"/archive.js.map", "application/octet-stream"},
  };
  for (const auto& [path, type] : cases) EXPECT_EQ(contentTypeFor(path), type) << path;
}

}  // namespace
}  // namespace quillbarn
