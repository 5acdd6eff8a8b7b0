/*
 * Splits CSV text into records in one forward pass, with a single index and a line counter that
 * move together. Each record is handed over as soon as it is complete, so a failure further down
 * comes after earlier records have already reached the callback, and the caller must discard what
 * it built from them.
 */
#include "tools/converters/json_csv/csv_reader.h"

namespace quillbarn {
namespace {

bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

}  // namespace

Expected<> readCsv(std::string_view text, char separator,
                   const std::function<void(std::size_t line, std::vector<std::string>&)>& record) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<std::string> fields;
  std::size_t line = 1;
  std::size_t at = 0;
  // Must be called with the index on a line end; CRLF counts as one line.
  const auto skipLineEnd = [&] {
    if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
    ++at;
    ++line;
  };
  while (at < text.size()) {
    if (isLineEnd(text[at])) {  // an empty line
      skipLineEnd();
      continue;
    }
    const std::size_t recordLine = line;
    // The vector is reused, and clearing it also lets the callback move the fields away.
    fields.clear();
    while (true) {
      std::string& field = fields.emplace_back();
      if (at < text.size() && text[at] == '"') {
        ++at;
        while (true) {
          const std::size_t quote = text.find('"', at);
          if (quote == std::string_view::npos) {
            return failure("第 " + std::to_string(recordLine) + " 行：引号没有闭合");
          }
          for (std::size_t i = at; i < quote; ++i) {
            // The quote follows, so text[i + 1] exists.
            if (text[i] == '\n' || (text[i] == '\r' && text[i + 1] != '\n')) {
              ++line;
            }
          }
          field.append(text.substr(at, quote - at));
          at = quote + 1;
          // A second quote directly after the first stands for one quote and the field goes on:
          // "a""b" is collected as a, then a quote, then b.
          if (at < text.size() && text[at] == '"') {
            field += '"';
            ++at;
            continue;
          }
          break;
        }
        if (at < text.size() && text[at] != separator && !isLineEnd(text[at])) {
          return failure("第 " + std::to_string(line) + " 行：闭合引号后应是分隔符或换行");
        }
      } else {
        const std::size_t start = at;
        while (at < text.size() && text[at] != separator && !isLineEnd(text[at])) ++at;
        field.assign(text.substr(start, at - start));
      }
      if (at < text.size() && text[at] == separator) {
        // Going round again adds a field even at the end of the text, so "a," has two fields, the
        // last one empty.
        ++at;
        continue;
      }
      break;
    }
    if (at < text.size()) skipLineEnd();
    record(recordLine, fields);
  }
  return {};
}

}  // namespace quillbarn
