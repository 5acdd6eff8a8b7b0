/*
 * Offers compressImage in two ways: as a command that takes and returns bytes with JSON figures,
 * and as a command line that works on files. Both hold quality to the same range and take their
 * figures from the same helpers, so they agree on the same input. The command line settles its
 * options before it reads the input, and prints the figures only after the output is written.
 */
#include "tools/graphics/image_compress/image_compress_command.h"

#include <cctype>
#include <optional>
#include <utility>

#include "core/cli/input.h"
#include "core/cli/options.h"
#include "tools/graphics/image_compress/image_compress.h"

namespace quillbarn {
namespace {

constexpr int kMinQuality = 10, kMaxQuality = 100;

// The value of -q, read as std::stoi reads a number: white space and a plus sign may lead.
std::optional<int> parseQuality(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
    text.remove_prefix(1);
  }
  // Only one sign is dropped: " +80" is parsed as "80", but "++80" still reaches parseOptionNumber
  // as "+80".
  if (text.starts_with('+')) text.remove_prefix(1);
  const auto quality = parseOptionNumber(text, kMinQuality, kMaxQuality);
  if (!quality) return std::nullopt;
  return static_cast<int>(*quality);
}

}  // namespace

CommandResult imageCompressCommand(const CommandArgs& args, std::string_view input,
                                   std::string& output) {
  const auto quality = static_cast<int>(args.integer("quality", kMinQuality, kMaxQuality));
  auto compressed = compressImage(input, quality);
  if (!compressed) return failure(std::move(compressed.error()));
  // Must come before the figures, which measure output. Moving the bytes leaves the keptOriginal
  // flag intact for the reply below.
  output = std::move(compressed->bytes);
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
  builder.boolean(compressed->keptOriginal);
  builder.end();
  return jsonReply(std::move(builder).finish());
}

int imageCli(CliIo& io) {
  const auto args = io.args();
  if (args.size() < 2 || args[0] != "compress") return io.usage();
  std::string_view inputPath = args[1];
  std::optional<std::string_view> outputPath;
  int quality = 80;
  // Options come as name and value pairs after the file, so a name left without a value ends in
  // the usage text. A repeated option takes its last value.
  for (std::size_t i = 2; i < args.size(); i += 2) {
    if (i + 1 >= args.size()) return io.usage();
    if (args[i] == "-o") {
      outputPath = args[i + 1];
    } else if (args[i] == "-q") {
      const std::optional<int> value = parseQuality(args[i + 1]);
      if (!value) return io.fail("压缩质量应为 10 到 100 的整数");
      quality = *value;
    } else {
      return io.usage();
    }
  }
  // The output path has no default, and its absence is caught before any file is read.
  if (!outputPath) return io.usage();
  const std::optional<std::string_view> input = io.readInput(inputPath);
  if (!input) return kCliFailure;
  const auto compressed = compressImage(*input, quality);
  if (!compressed) return cliStatus(io, compressed);
  // An original that was kept is written as well, so the output file is there after every
  // successful run.
  if (!io.writeFile(*outputPath, compressed->bytes)) return kCliFailure;
  io.out().write("原始大小: " + kilobytesText(input->size()) + " KB\n");
  io.out().write("压缩后: " + kilobytesText(compressed->bytes.size()) + " KB\n");
  io.out().write(
      "压缩率: " + std::to_string(savedPercent(input->size(), compressed->bytes.size())) + "%\n");
  if (compressed->keptOriginal) io.out().write("重新编码不会更小，已保留原图\n");
  return 0;
}

}  // namespace quillbarn
