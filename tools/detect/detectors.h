#pragma once

// The detectors behind detectTools: each looks at the sample for one kind of text and suggests
// the tools that take it. Each reads a bounded part of the sample, so that the whole stays quick.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/rows.h"

namespace quillbarn {

struct Sample {
  std::string_view text;     // the first kDetectedBytes at most, cut between characters
  std::string_view trimmed;  // the text without white space around it
  bool truncated;            // whether the text went on beyond the sample
  std::int64_t nowSeconds;
};

// The suggestions so far, each tool once: the first reason given for it stands.
class Suggestions {
 public:
  void add(std::string_view tool, const std::string& reason);
  std::vector<Row> take() && { return std::move(rows_); }

 private:
  std::vector<Row> rows_;
};

// Values written on one line: tokens, hashes, identifiers, colours, times, networks, addresses.
void detectJwt(const Sample& sample, Suggestions& out);
void detectBcrypt(const Sample& sample, Suggestions& out);
void detectUuid(const Sample& sample, Suggestions& out);
void detectColour(const Sample& sample, Suggestions& out);
void detectTimestamp(const Sample& sample, Suggestions& out);
void detectSubnet(const Sample& sample, Suggestions& out);
void detectCron(const Sample& sample, Suggestions& out);
void detectUrl(const Sample& sample, Suggestions& out);
void detectNumber(const Sample& sample, Suggestions& out);

// Texts that stand for other bytes or characters.
void detectBase64(const Sample& sample, Suggestions& out);
void detectUrlEncoded(const Sample& sample, Suggestions& out);
void detectHtmlEntities(const Sample& sample, Suggestions& out);
void detectUnicodeEscapes(const Sample& sample, Suggestions& out);

// Documents.
void detectCertificate(const Sample& sample, Suggestions& out);
void detectJson(const Sample& sample, Suggestions& out);
void detectXml(const Sample& sample, Suggestions& out);
void detectHtml(const Sample& sample, Suggestions& out);
void detectYaml(const Sample& sample, Suggestions& out);
void detectToml(const Sample& sample, Suggestions& out);
void detectSql(const Sample& sample, Suggestions& out);
void detectMarkdown(const Sample& sample, Suggestions& out);

// ASCII helpers the detectors share.
bool isHexDigit(char c);
bool isDigit(char c);
// Whether `text` is one line with no white space in it.
bool isOneWord(std::string_view text);
// The text up to its first line break.
std::string_view firstLine(std::string_view text);
// `text` lower-cased, ASCII letters only.
std::string asciiLower(std::string_view text);

}  // namespace quillbarn
