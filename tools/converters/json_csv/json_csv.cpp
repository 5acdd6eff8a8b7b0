/*
 * Converts between JSON arrays and CSV. Towards CSV, the first element decides whether the rows
 * are objects or arrays, and one element of another kind fails the whole conversion. Objects are
 * first flattened into name and text pairs, since the header is known only after the last one,
 * while arrays are written as they are read. Towards JSON, readCsv drives a callback that keeps
 * the first record as the header and feeds the others to one builder, whose document is printed at
 * the end.
 */
#include "tools/converters/json_csv/json_csv.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "core/json/json.h"
#include "core/text/utf8.h"
#include "core/text/whitespace.h"
#include "tools/converters/json_csv/csv_reader.h"

namespace quillbarn {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A scalar's field: strings as they are, numbers as written, null empty.
std::string scalarField(json::Value value) {
  switch (value.kind()) {
    case json::Kind::kNull:
      return "";
    case json::Kind::kFalse:
      return "false";
    case json::Kind::kTrue:
      return "true";
    case json::Kind::kNumber:
      return std::string(value.numberText());
    case json::Kind::kString:
      return value.string();
    default:
      // Reached by objects and arrays that are not spread: those kept as JSON text, empty ones,
      // and those inside a row that is itself an array.
      return json::toText(value, json::Layout::kCompact);
  }
}

// The columns of one object: its keys, with nested objects and arrays spread over dotted paths
// or kept as JSON text. An empty object or array has no path below it and keeps its text.
std::vector<std::pair<std::string, std::string>> objectColumns(json::Value object,
                                                               NestedValues nested) {
  std::vector<std::pair<std::string, std::string>> columns;
  // Walked with a stack of its own: nesting may be far deeper than the call stack allows.
  std::vector<std::pair<std::string, json::Value>> pending;
  const auto pushChildren = [&](const std::string& prefix, json::Value container) {
    std::vector<std::pair<std::string, json::Value>> children;
    if (container.kind() == json::Kind::kObject) {
      for (const json::Member member : container.members()) {
        children.emplace_back(prefix + member.key.string(), member.value);
      }
    } else {
      std::size_t index = 0;
      for (const json::Value element : container.elements()) {
        children.emplace_back(prefix + std::to_string(index++), element);
      }
    }
    // Children go on the stack in reverse so that they are popped in document order, each one's
    // descendants before its next sibling. For {"a":{"b":1,"c":[]},"d":2} the columns come out as
    // a.b, a.c, d.
    pending.insert(pending.end(), std::make_move_iterator(children.rbegin()),
                   std::make_move_iterator(children.rend()));
  };
  pushChildren("", object);
  while (!pending.empty()) {
    // The entry is moved out before the pop because pushChildren may reallocate the stack while
    // name and value are still in use.
    auto [name, value] = std::move(pending.back());
    pending.pop_back();
    if (nested == NestedValues::kDottedKeys && value.isContainer() && !value.empty()) {
      pushChildren(name + ".", value);
    } else {
      columns.emplace_back(std::move(name), scalarField(value));
    }
  }
  return columns;
}

void appendField(std::string& out, std::string_view field, char separator) {
  // The field is quoted only if it holds one of these characters; quotes inside are then doubled,
  // so a"b becomes "a""b".
  if (field.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string_view::npos) {
    out += field;
    return;
  }
  out += '"';
  for (const char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

void appendRecord(std::string& out, const std::vector<std::string>& fields, char separator) {
  // A record of one empty field would be an empty line, which readers skip.
  if (fields.size() == 1 && fields[0].empty()) {
    out += "\"\"\r\n";
    return;
  }
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += separator;
    appendField(out, fields[i], separator);
  }
  out += "\r\n";
}

std::string elementMessage(std::size_t index, std::string_view kind) {
  // The index counts from zero, the message from one.
  return "第 " + std::to_string(index + 1) + " 个元素不是" + std::string(kind) +
         "：数组的元素须都是对象或都是数组";
}

Expected<std::string> objectsToCsv(json::Value array, const CsvWriteOptions& options) {
  std::vector<std::string> header;
  std::unordered_map<std::string, std::size_t> columnOf;
  std::vector<std::vector<std::pair<std::string, std::string>>> rows;
  std::size_t index = 0;
  for (const json::Value element : array.elements()) {
    if (element.kind() != json::Kind::kObject) return failure(elementMessage(index, "对象"));
    rows.push_back(objectColumns(element, options.nested));
    for (const auto& column : rows.back()) {
      // The header's size before the push is the new column's position. emplace leaves a known
      // name alone, so a column keeps the place of its first appearance.
      if (columnOf.emplace(column.first, header.size()).second) header.push_back(column.first);
    }
    ++index;
  }
  std::string out;
  appendRecord(out, header, options.separator);
  std::vector<std::string> fields;
  for (auto& row : rows) {
    // Each row starts with every column empty, which fills the keys an object lacks:
    // [{"a":1},{"b":2}] gives the header a,b and the rows "1," and ",2".
    fields.assign(header.size(), "");
    // Two pairs of a row can share a name, as with {"a.b":1,"a":{"b":2}}; the later value then
    // stays.
    for (auto& [name, value] : row) fields[columnOf.at(name)] = std::move(value);
    appendRecord(out, fields, options.separator);
  }
  return out;
}

Expected<std::string> arraysToCsv(json::Value array, const CsvWriteOptions& options) {
  std::string out;
  std::vector<std::string> fields;
  std::size_t index = 0;
  for (const json::Value element : array.elements()) {
    if (element.kind() != json::Kind::kArray) return failure(elementMessage(index, "数组"));
    fields.clear();
    // Rows keep their own lengths without padding, and the nested option plays no part: an inner
    // object or array becomes compact JSON text.
    for (const json::Value value : element.elements()) fields.push_back(scalarField(value));
    appendRecord(out, fields, options.separator);
    ++index;
  }
  return out;
}

// A field as JSON: text, or with `typed` a JSON number, true, false or null as itself.
void addField(json::Builder& builder, const std::string& field, bool typed) {
  if (typed) {
    if (field == "true" || field == "false") {
      builder.boolean(field == "true");
      return;
    }
    if (field == "null") {
      builder.null();
      return;
    }
    // The builder itself decides what counts as a number; a field it refuses falls through and is
    // written as a string.
    if (builder.number(field)) return;
  }
  builder.string(field);
}

}  // namespace

Expected<std::string> jsonToCsv(std::string_view json, const CsvWriteOptions& options) {
  const std::string_view text = trimWhitespace(json);
  if (text.empty()) return failure("请输入 JSON");
  const json::ParseResult parsed = json::parse(text);
  if (!parsed.ok()) {
    // Parsing ran on the trimmed text, so the number of characters cut from the front is passed
    // along to place the error in the original input.
    const std::size_t base = static_cast<std::size_t>(text.data() - json.data());
    return failure("输入不是有效的 JSON 格式: " + parsed.error->describe(json, base));
  }
  const json::Value root = parsed.document.root();
  if (root.kind() != json::Kind::kArray) return failure("JSON 须是对象的数组或数组的数组");
  Expected<std::string> csv = std::string();
  if (!root.empty()) {
    // A first element that is neither object nor array also takes the array path, which then
    // refuses it as element 1. An empty array skips this and yields empty CSV.
    const bool objects = (*root.elements().begin()).kind() == json::Kind::kObject;
    csv = objects ? objectsToCsv(root, options) : arraysToCsv(root, options);
  }
  if (csv && options.byteOrderMark) csv->insert(0, kByteOrderMark);
  return csv;
}

Expected<std::string> csvToJson(std::string_view csv, const CsvReadOptions& options) {
  if (trimWhitespace(csv).empty()) return failure("请输入 CSV");
  if (!isValidWtf8(csv)) return failure("CSV 不是有效的 UTF-8 文本");
  std::vector<std::string> header;
  json::Builder builder;
  builder.beginArray();
  const Expected<> read =
      readCsv(csv, options.separator, [&](std::size_t, std::vector<std::string>& fields) {
        // An empty header marks the first record. This works because readCsv gives every record at
        // least one field, so the header is never empty afterwards.
        if (header.empty()) {
          header = std::move(fields);
          return;
        }
        builder.beginObject();
        for (std::size_t i = 0; i < header.size(); ++i) {
          builder.key(header[i]);
          // A row shorter than the header still gets all its keys, the missing ones with an empty
          // field.
          addField(builder, i < fields.size() ? fields[i] : std::string(), options.typed);
        }
        // Fields beyond the header keep their place under the column's number.
        for (std::size_t i = header.size(); i < fields.size(); ++i) {
          // With two header columns, the third field has i = 2 and the key "第 3 列".
          builder.key("第 " + std::to_string(i + 1) + " 列");
          addField(builder, fields[i], options.typed);
        }
        builder.end();
      });
  if (!read) return failure(read.error());
  // Closes the array opened before reading; with a header and no further rows it is empty.
  builder.end();
  const json::Document document = std::move(builder).finish();
  return json::toText(document.root(), json::Layout::kPretty);
}

}  // namespace quillbarn
