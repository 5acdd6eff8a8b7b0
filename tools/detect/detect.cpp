#include "tools/detect/detect.h"

#include <array>

#include "core/text/utf8.h"
#include "core/text/whitespace.h"
#include "tools/detect/detectors.h"

namespace quillbarn {
namespace {

using Detector = void (*)(const Sample&, Suggestions&);

// Best first: the kinds a text can hardly be by chance come before those that many texts fit.
constexpr std::array kDetectors = {
    Detector{detectJwt},        Detector{detectBcrypt},       Detector{detectCertificate},
    Detector{detectUuid},       Detector{detectColour},       Detector{detectTimestamp},
    Detector{detectSubnet},     Detector{detectCron},         Detector{detectUrl},
    Detector{detectBase64},     Detector{detectJson},         Detector{detectXml},
    Detector{detectHtml},       Detector{detectYaml},         Detector{detectToml},
    Detector{detectSql},        Detector{detectMarkdown},     Detector{detectNumber},
    Detector{detectUrlEncoded}, Detector{detectHtmlEntities}, Detector{detectUnicodeEscapes},
};

// The tools that take any text at all.
constexpr std::array<std::string_view, 4> kTextTools = {"文本统计", "文本对比", "大小写转换",
                                                        "哈希/校验和"};

// The first `limit` bytes of `text` at most, not cutting a character in two.
std::string_view head(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return text;
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

}  // namespace

void Suggestions::add(std::string_view tool, const std::string& reason) {
  for (const Row& row : rows_) {
    if (row.label == tool) return;
  }
  rows_.push_back({std::string(tool), reason});
}

std::vector<Row> detectTools(std::string_view text, std::int64_t nowSeconds) {
  const std::string_view sampled = head(text, kDetectedBytes);
  const Sample sample{sampled, trimWhitespace(sampled), sampled.size() < text.size(), nowSeconds};
  Suggestions suggestions;
  // Bytes that are no text, such as a picture's, suit no tool that takes text.
  if (sample.trimmed.empty() || !isValidWtf8(sampled) ||
      sampled.find('\0') != std::string_view::npos) {
    return std::move(suggestions).take();
  }
  for (const Detector detect : kDetectors) detect(sample, suggestions);
  for (const std::string_view tool : kTextTools) suggestions.add(tool, "任意文本");
  return std::move(suggestions).take();
}

}  // namespace quillbarn
