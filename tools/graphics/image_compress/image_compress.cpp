#include "tools/graphics/image_compress/image_compress.h"

#include <optional>
#include <utility>

#include "tools/graphics/image_compress/jpeg_recode.h"
#include "tools/graphics/image_compress/png_decode.h"
#include "tools/graphics/image_compress/png_encode.h"

namespace quillbarn {
namespace {

std::string failureMessage(ImageFailure failure) {
  return failure == ImageFailure::kTooLarge ? "图片过大，无法压缩" : "无法读取图片";
}

}  // namespace

std::variant<CompressedImage, std::string> compressImage(std::string_view file, int quality) {
  if (looksLikePng(file)) {
    const auto picture = decodePng(file);
    if (const auto* failure = std::get_if<ImageFailure>(&picture)) return failureMessage(*failure);
    std::string encoded = encodePng(std::get<Picture>(picture));
    if (encoded.size() >= file.size()) return CompressedImage{std::string(file), true};
    return CompressedImage{std::move(encoded), false};
  }
  auto jpeg = recodeJpeg(file, quality);
  if (const auto* failure = std::get_if<ImageFailure>(&jpeg)) return failureMessage(*failure);
  return CompressedImage{std::move(std::get<std::string>(jpeg)), false};
}

std::string kilobytesText(std::uint64_t bytes) {
  const std::uint64_t tenths = (bytes * 20 + 1024) / 2048;
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

int savedPercent(std::uint64_t originalBytes, std::uint64_t compressedBytes) {
  if (originalBytes == 0 || compressedBytes >= originalBytes) return 0;
  return static_cast<int>((200 * (originalBytes - compressedBytes) + originalBytes) /
                          (2 * originalBytes));
}

CommandResult imageCompressCommand(const CommandArgs& args, std::string_view input,
                                   std::string& output) {
  const auto quality = static_cast<int>(args.integer("quality", 10, 100));
  auto outcome = compressImage(input, quality);
  if (auto* message = std::get_if<std::string>(&outcome)) return failure(std::move(*message));
  auto& compressed = std::get<CompressedImage>(outcome);
  output = std::move(compressed.bytes);
  json::Builder builder;
  builder.beginObject();
  builder.key("originalSize");
  (void)builder.number(std::to_string(input.size()));
  builder.key("compressedSize");
  (void)builder.number(std::to_string(output.size()));
  builder.key("originalKb");
  builder.string(kilobytesText(input.size()));
  builder.key("compressedKb");
  builder.string(kilobytesText(output.size()));
  builder.key("savedPercent");
  (void)builder.number(std::to_string(savedPercent(input.size(), output.size())));
  builder.key("keptOriginal");
  builder.boolean(compressed.keptOriginal);
  builder.end();
  return jsonReply(std::move(builder).finish());
}

int imageCli(CliIo& io) {
  const auto args = io.args();
  if (args.size() < 2 || args[0] != "compress") return io.usage();
  std::string_view inputPath = args[1];
  std::optional<std::string_view> outputPath;
  int quality = 80;
  for (std::size_t i = 2; i < args.size(); i += 2) {
    if (i + 1 >= args.size()) return io.usage();
    if (args[i] == "-o") {
      outputPath = args[i + 1];
    } else if (args[i] == "-q") {
      const std::string text(args[i + 1]);
      std::size_t used = 0;
      int value = 0;
      try {
        value = std::stoi(text, &used);
      } catch (const std::exception&) {
        used = 0;
      }
      if (used == 0 || used != text.size() || value < 10 || value > 100) {
        return io.fail("压缩质量应为 10 到 100 的整数");
      }
      quality = value;
    } else {
      return io.usage();
    }
  }
  if (!outputPath) return io.usage();
  const std::optional<std::string_view> input = io.readInput(inputPath);
  if (!input) return 1;
  auto outcome = compressImage(*input, quality);
  if (const auto* message = std::get_if<std::string>(&outcome)) return io.fail(*message);
  const auto& compressed = std::get<CompressedImage>(outcome);
  if (!io.writeFile(*outputPath, compressed.bytes)) return 1;
  io.out().write("原始大小: " + kilobytesText(input->size()) + " KB\n");
  io.out().write("压缩后: " + kilobytesText(compressed.bytes.size()) + " KB\n");
  io.out().write("压缩率: " + std::to_string(savedPercent(input->size(), compressed.bytes.size())) +
                 "%\n");
  if (compressed.keptOriginal) io.out().write("重新编码不会更小，已保留原图\n");
  return 0;
}

}  // namespace quillbarn
