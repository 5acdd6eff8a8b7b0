#include "tools/generators/qr_code/qr_code.h"

#include <gtest/gtest.h>
#include <png.h>

#include <string>
#include <vector>

#include "tests/support/failure_message.h"

namespace quillbarn {
namespace {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> grey;
  unsigned char at(int x, int y) const { return grey[static_cast<std::size_t>(y * width + x)]; }
};

// Uses libpng's simplified reading in its required order: the header first, then the wanted
// format, then the pixels. Setting the format in between makes libpng convert to one grey byte per
// pixel, so the buffer holds width times height bytes, which Picture::at relies on. The row stride
// of 0 means rows without padding.
Picture decodePng(const std::string& png) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  EXPECT_TRUE(png_image_begin_read_from_memory(&image, png.data(), png.size()));
  image.format = PNG_FORMAT_GRAY;
  Picture picture{static_cast<int>(image.width), static_cast<int>(image.height), {}};
  picture.grey.resize(PNG_IMAGE_SIZE(image));
  EXPECT_TRUE(png_image_finish_read(&image, nullptr, picture.grey.data(), 0, nullptr));
  return picture;
}

struct Case {
  std::string name;
  std::string text;
  int modules;  // per side: 17 + 4 × version
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class QrPicture : public testing::TestWithParam<Case> {};

// Every pixel of the picture shows its module, with a white quiet zone of four modules.
TEST_P(QrPicture, DrawsEachModuleAsASquareOfWholePixels) {
  const Expected<std::string> png = qrCodeForText(GetParam().text);
  ASSERT_TRUE(png);
  const std::optional<QrMatrix> matrix = encodeQr(GetParam().text);
  ASSERT_TRUE(matrix);
  ASSERT_EQ(matrix->size, GetParam().modules);
  const int scale = qrModulePixels(matrix->size);
  const Picture picture = decodePng(*png);
  ASSERT_EQ(picture.width, (matrix->size + 8) * scale);
  ASSERT_EQ(picture.height, picture.width);
  EXPECT_GE(picture.width, kQrMinimumPixels);
  EXPECT_LT(picture.width, kQrMinimumPixels + matrix->size + 8);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const int row = y / scale - 4;
      const int column = x / scale - 4;
      const bool dark = row >= 0 && row < matrix->size && column >= 0 && column < matrix->size &&
                        matrix->at(row, column);
      ASSERT_EQ(picture.at(x, y), dark ? 0 : 255) << x << "," << y;
    }
  }
}

// The sides stand for versions 1, 3 and 40, the smallest and the largest among them. The link's 32
// bytes are too many for version 2, and 2,331 bytes fill version 40.
INSTANTIATE_TEST_SUITE_P(Cases, QrPicture,
                         testing::ValuesIn(std::vector<Case>{
                             {"one character", "a", 21},
                             {"a link", "https://example.com/path?q=1&r=2", 29},
                             {"the most bytes", std::string(2331, 'x'), 177},
                         }));

TEST(QrMatrix, HasTheFinderPatternsInThreeCorners) {
  const std::optional<QrMatrix> matrix = encodeQr("匠匣");
  ASSERT_TRUE(matrix);
  const int last = matrix->size - 1;
  // The corners are given as top and left. A finder pattern is 7 modules wide, so the far ones
  // start at last - 6, which is 14 in a code of 21 modules. The fourth corner has none.
  for (const auto& [top, left] :
       {std::pair{0, 0}, std::pair{0, last - 6}, std::pair{last - 6, 0}}) {
    for (int i = 0; i < 7; ++i) {
      // The outer ring and the 3 by 3 centre are dark, the ring between them light.
      EXPECT_TRUE(matrix->at(top, left + i) && matrix->at(top + 6, left + i) &&
                  matrix->at(top + i, left) && matrix->at(top + i, left + 6));
    }
    EXPECT_FALSE(matrix->at(top + 1, left + 1));
    EXPECT_TRUE(matrix->at(top + 3, left + 3));
  }
  for (int i = 0; i < 8; ++i) {
    EXPECT_FALSE(matrix->at(7, i) || matrix->at(i, 7));  // the light separator of the first
  }
}

struct Refusal {
  std::string text;
  std::string message;
};

// Only the first 20 bytes are printed, so that a failing case with thousands of characters stays
// readable.
void PrintTo(const Refusal& c, std::ostream* out) { *out << c.text.substr(0, 20); }

class QrRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(QrRefusal, GivesTheMessageAndNoPicture) {
  const Expected<std::string> png = qrCodeForText(GetParam().text);
  EXPECT_EQ(messageOf(png), GetParam().message);
}

std::string repeat(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// The second text holds only white space, including the ideographic space U+3000 and the byte
// order mark U+FEFF, and so counts as empty. The 2,332 bytes are one more than the largest text
// that fits.
INSTANTIATE_TEST_SUITE_P(Cases, QrRefusal,
                         testing::ValuesIn(std::vector<Refusal>{
                             {"", "请输入文本或链接"},
                             {" \n\t\xE3\x80\x80\xEF\xBB\xBF", "请输入文本或链接"},
                             {std::string(2332, 'x'), "文本过长，无法生成二维码"},
                             // 778 characters of three UTF-8 bytes each: 2,334 bytes.
                             {repeat("匣", 778), "文本过长，无法生成二维码"},
                         }));

TEST(QrText, EncodesTheTrimmedTextAsUtf8) {
  const Expected<std::string> trimmed = qrCodeForText("匠匣 https://example.com");
  const Expected<std::string> padded = qrCodeForText("\xE3\x80\x80 匠匣 https://example.com\n\t");
  ASSERT_TRUE(trimmed);
  ASSERT_TRUE(padded);
  EXPECT_EQ(*padded, *trimmed);
  EXPECT_EQ(*trimmed, qrPng(*encodeQr("匠匣 https://example.com")));
  // 776 such characters fit; a lone surrogate is encoded as U+FFFD.
  EXPECT_EQ(messageOf(qrCodeForText(repeat("匣", 776))), std::nullopt);
  const Expected<std::string> surrogate = qrCodeForText("\xED\xA0\x80");
  ASSERT_TRUE(surrogate);
  EXPECT_EQ(*surrogate, qrPng(*encodeQr("\xEF\xBF\xBD")));
}

}  // namespace
}  // namespace quillbarn
