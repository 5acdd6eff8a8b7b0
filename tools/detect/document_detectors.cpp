// Documents: certificates, JSON, XML, HTML, YAML, TOML, SQL and Markdown. The parsers run only on
// texts that start as such a document does; YAML, TOML, SQL and Markdown are judged by their first
// kDocumentHeadBytes.

#include <algorithm>
#include <array>
#include <string>

#include "core/json/json.h"
#include "core/owned.h"
#include "core/text/text_sink.h"
#include "core/xml/xml_document.h"
#include "tools/converters/json_toml/json_toml.h"
#include "tools/converters/json_yaml/json_yaml.h"
#include "tools/detect/detectors.h"

namespace quillbarn {
namespace {

constexpr std::size_t kDocumentHeadBytes = std::size_t{64} << 10;

// A cut JSON text fails where it was cut, or in the string or number the cut went through.
bool failedAtTheCut(const json::SyntaxError& error, std::size_t size) {
  constexpr std::size_t kLongestCutToken = 16;
  return error.fault == json::SyntaxFault::kUnexpectedEnd ||
         error.fault == json::SyntaxFault::kUnterminatedString ||
         error.offset + kLongestCutToken >= size;
}

std::string countOf(std::size_t count, const char* unit) {
  return "（" + std::to_string(count) + " " + unit + "）";
}

// The lines of `text`, one by one.
template <typename Visit>
void forEachLine(std::string_view text, Visit visit) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    std::string_view line = text.substr(at, end - at);
    if (line.ends_with('\r')) line.remove_suffix(1);
    visit(line);
    at = end + 1;
  }
}

// The first kDocumentHeadBytes of `text` at most, cut before a line that starts at the left
// margin, so that what is cut off is whole entries of the document's top level.
std::string_view documentHead(std::string_view text) {
  if (text.size() <= kDocumentHeadBytes) return text;
  for (std::size_t at = text.rfind('\n', kDocumentHeadBytes);
       at != std::string_view::npos && at > 0; at = text.rfind('\n', at - 1)) {
    if (at + 1 < text.size() && text[at + 1] != ' ' && text[at + 1] != '\t') {
      return text.substr(0, at + 1);
    }
  }
  return text.substr(0, kDocumentHeadBytes);
}

// Whether `head` reads as XML as far as it goes; as a whole document when it is `complete`.
// libxml2's push parser reads it with its own bounds on nesting and entities, and no network.
bool isWellFormedSoFar(std::string_view head, bool complete) {
  xml::initialize();
  const Owned<xmlParserCtxt, xmlFreeParserCtxt> parser(
      xmlCreatePushParserCtxt(nullptr, nullptr, nullptr, 0, nullptr));
  if (!parser) return false;
  xmlCtxtUseOptions(parser.get(), XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  xmlParseChunk(parser.get(), head.data(), static_cast<int>(head.size()), complete ? 1 : 0);
  const bool wellFormed = parser->wellFormed != 0;
  if (parser->myDoc != nullptr) xmlFreeDoc(parser->myDoc);
  return wellFormed;
}

bool isWordCharacter(char c) {
  return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// Whether the lower-cased `text` holds `word` as a whole word.
bool hasWord(std::string_view text, std::string_view word) {
  for (std::size_t at = text.find(word); at != std::string_view::npos;
       at = text.find(word, at + 1)) {
    const bool startsWord = at == 0 || !isWordCharacter(text[at - 1]);
    const std::size_t end = at + word.size();
    if (startsWord && (end == text.size() || !isWordCharacter(text[end]))) return true;
  }
  return false;
}

// A YAML line that opens a mapping entry ("name: x", "items:", "- name: x"). A list of words
// alone is as much Markdown or a note as YAML.
bool isYamlEntry(std::string_view line) {
  const std::size_t indent = line.find_first_not_of(' ');
  if (indent == std::string_view::npos) return false;
  line.remove_prefix(indent);
  while (line.starts_with("- ")) line.remove_prefix(2);
  const std::size_t colon = line.find(':');
  constexpr std::size_t kLongestKey = 64;
  return colon != std::string_view::npos && colon > 0 && colon <= kLongestKey &&
         (colon + 1 == line.size() || line[colon + 1] == ' ') && line[0] != '#';
}

// A TOML line that opens a table ("[server]", "[[bin]]") or sets a key ("name = \"x\"").
bool isTomlEntry(std::string_view line) {
  if (line.starts_with('[')) return line.find(']') != std::string_view::npos;
  const std::size_t equals = line.find(" = ");
  constexpr std::size_t kLongestKey = 64;
  return equals != std::string_view::npos && equals > 0 && equals <= kLongestKey &&
         line[0] != '#' && line[0] != ' ';
}

}  // namespace

void detectCertificate(const Sample& sample, Suggestions& out) {
  constexpr std::string_view kCertificate = "-----BEGIN CERTIFICATE-----";
  const std::string_view text = sample.trimmed;
  if (text.starts_with("-----BEGIN CERTIFICATE REQUEST-----") ||
      text.starts_with("-----BEGIN NEW CERTIFICATE REQUEST-----")) {
    out.add("证书解析", "证书签名请求（CSR）");
    return;
  }
  if (!text.starts_with(kCertificate)) return;
  std::size_t count = 0;
  for (std::size_t at = 0; (at = text.find(kCertificate, at)) != std::string_view::npos;
       at += kCertificate.size()) {
    ++count;
  }
  out.add("证书解析", count == 1 ? "PEM 证书" : "PEM 证书" + countOf(count, "张"));
}

void detectJson(const Sample& sample, Suggestions& out) {
  const std::string_view text = sample.trimmed;
  if (text[0] != '{' && text[0] != '[') return;
  const bool object = text[0] == '{';
  const json::ParseResult parsed = json::parse(text);
  std::string reason = object ? "JSON 文档" : "JSON 数组";
  if (parsed.ok()) {
    const json::Value root = parsed.document.root();
    std::size_t count = 0;
    if (object) {
      for ([[maybe_unused]] const json::Member member : root.members()) ++count;
    } else {
      for ([[maybe_unused]] const json::Value element : root.elements()) ++count;
    }
    reason += countOf(count, object ? "个键" : "项");
  } else if (!sample.truncated || !failedAtTheCut(*parsed.error, text.size())) {
    return;
  }
  out.add("JSON 格式化", reason);
  out.add("JSON <> YAML", reason);
  out.add("JSONPath 测试", reason);
  out.add(object ? "XML <> JSON" : "JSON <> CSV", reason);
  // TOML holds nothing but a table at its top.
  if (object) out.add("JSON <> TOML", reason);
}

void detectXml(const Sample& sample, Suggestions& out) {
  const std::string_view text = sample.trimmed;
  if (text[0] != '<') return;
  const std::string start = asciiLower(text.substr(0, 16));
  if (start.starts_with("<!doctype html") || start.starts_with("<html")) return;
  if (!isWellFormedSoFar(text.substr(0, std::min(text.size(), kDocumentHeadBytes)),
                         text.size() <= kDocumentHeadBytes && !sample.truncated)) {
    return;
  }
  out.add("XML 格式化", "XML");
  out.add("XML <> JSON", "XML");
  out.add("XPath 测试", "XML");
}

void detectHtml(const Sample& sample, Suggestions& out) {
  const std::string start = asciiLower(sample.trimmed.substr(0, 16));
  if (start.starts_with("<!doctype html") || start.starts_with("<html")) {
    out.add("HTML 格式化", "HTML 文档");
  }
}

void detectYaml(const Sample& sample, Suggestions& out) {
  const std::string_view head = documentHead(sample.trimmed);
  std::size_t entries = 0;
  bool opensAsYaml = false;
  bool first = true;
  forEachLine(head, [&](std::string_view line) {
    if (line.empty() || line.starts_with('#')) return;
    if (first) opensAsYaml = line == "---" || isYamlEntry(line);
    first = false;
    if (isYamlEntry(line)) ++entries;
  });
  // One "key: value" line is as often a sentence.
  if (!opensAsYaml || entries < 2) return;
  StringSink json;
  if (!yamlToJson(head, json) || (!json.text.starts_with('{') && !json.text.starts_with('['))) {
    return;
  }
  out.add("JSON <> YAML", "YAML");
}

void detectToml(const Sample& sample, Suggestions& out) {
  const std::string_view head = documentHead(sample.trimmed);
  std::size_t entries = 0;
  bool opensAsToml = false;
  bool first = true;
  forEachLine(head, [&](std::string_view line) {
    if (line.empty() || line.starts_with('#')) return;
    if (first) opensAsToml = isTomlEntry(line);
    first = false;
    if (isTomlEntry(line)) ++entries;
  });
  if (!opensAsToml || entries < 2) return;
  StringSink json;
  if (tomlToJson(head, json)) out.add("JSON <> TOML", "TOML");
}

void detectSql(const Sample& sample, Suggestions& out) {
  constexpr std::array<std::string_view, 11> kStatements = {
      "select", "insert", "update", "delete",   "create", "alter",
      "drop",   "with",   "merge",  "truncate", "replace"};
  constexpr std::array<std::string_view, 11> kClauses = {
      "from", "into", "set", "table", "values", "where", "join", "index", "view", "as", "database"};
  const std::string_view head = documentHead(sample.trimmed);
  const std::string lower = asciiLower(head);
  const std::size_t firstWordEnd =
      std::min(lower.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), lower.size());
  const std::string_view firstWord = std::string_view(lower).substr(0, firstWordEnd);
  if (std::find(kStatements.begin(), kStatements.end(), firstWord) == kStatements.end()) return;
  const bool hasClause = std::any_of(kClauses.begin(), kClauses.end(), [&](std::string_view word) {
    return hasWord(std::string_view(lower).substr(firstWordEnd), word);
  });
  // "Select a file from the list" has a statement and a clause too; SQL is written in capitals
  // or has its operators.
  const bool capitals = head.substr(0, firstWordEnd).find_first_of("abcdefghijklmnopqrstuvwxyz") ==
                        std::string_view::npos;
  const bool operators = head.find_first_of("*=(;") != std::string_view::npos;
  if (hasClause && (capitals || operators)) out.add("SQL 格式化", "SQL");
}

void detectMarkdown(const Sample& sample, Suggestions& out) {
  enum Mark { kHeading, kFence, kList, kQuote, kTable, kLink, kEmphasis, kMarks };
  std::array<bool, kMarks> seen{};
  forEachLine(documentHead(sample.trimmed), [&](std::string_view line) {
    const std::size_t hashes = line.find_first_not_of('#');
    if (hashes > 0 && hashes <= 6 && hashes < line.size() && line[hashes] == ' ') {
      seen[kHeading] = true;
    }
    if (line.starts_with("```") || line.starts_with("~~~")) seen[kFence] = true;
    if (line.starts_with("- ") || line.starts_with("* ") || line.starts_with("+ ") ||
        line.starts_with("1. ")) {
      seen[kList] = true;
    }
    if (line.starts_with("> ")) seen[kQuote] = true;
    if (line.starts_with('|') && line.size() > 1 && line.ends_with('|')) seen[kTable] = true;
    const std::size_t link = line.find("](");
    if (link != std::string_view::npos && line.rfind('[', link) != std::string_view::npos &&
        line.find(')', link) != std::string_view::npos) {
      seen[kLink] = true;
    }
    const std::size_t bold = line.find("**");
    if (bold != std::string_view::npos && line.find("**", bold + 2) != std::string_view::npos) {
      seen[kEmphasis] = true;
    }
  });
  // A heading or a fence says Markdown by itself; a list or a link alone is common in plain notes.
  const int weight = 2 * (seen[kHeading] + seen[kFence]) + seen[kList] + seen[kQuote] +
                     seen[kTable] + seen[kLink] + seen[kEmphasis];
  if (weight >= 2) out.add("Markdown 预览", "Markdown");
}

}  // namespace quillbarn
