#include "tools/encoders/url_parse/url_parse_command.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/cli/input.h"
#include "core/cli/options.h"
#include "core/json/json.h"
#include "tools/encoders/url_parse/url_parse.h"

namespace quillbarn {
namespace {

// The parameters the view's table holds, as the JSON text of [{"name", "value"}, …].
Expected<std::vector<QueryParam>> readParams(const std::string& text) {
  const json::ParseResult parsed = json::parse(text);
  if (!parsed.ok() || parsed.document.root().kind() != json::Kind::kArray) {
    return failure("查询参数的格式不正确");
  }
  std::vector<QueryParam> params;
  for (const json::Value element : parsed.document.root().elements()) {
    std::optional<std::string> name;
    std::optional<std::string> value;
    for (const json::Member member : element.members()) {
      if (member.value.kind() != json::Kind::kString) continue;
      const std::string key = member.key.string();
      if (key == "name") name = member.value.string();
      if (key == "value") value = member.value.string();
    }
    if (!name || !value) return failure("查询参数的格式不正确");
    params.push_back({std::move(*name), std::move(*value)});
  }
  return params;
}

Expected<UrlParts> partsFor(const CommandArgs& args) {
  const std::string text = args.string("text");
  if (!args.has("params")) return parseUrlParts(text);
  const Expected<std::vector<QueryParam>> params = readParams(args.string("params"));
  if (!params) return failure(params.error());
  return rebuildUrlParts(text, *params);
}

}  // namespace

CommandResult urlParseCommand(const CommandArgs& args) {
  const Expected<UrlParts> parts = partsFor(args);
  if (!parts) return failure(parts.error());
  json::Builder builder;
  builder.beginObject();
  addRows(builder, parts->rows);
  builder.key("params");
  builder.beginArray();
  for (const QueryParam& param : parts->params) {
    builder.beginObject();
    builder.key("name");
    builder.string(param.name);
    builder.key("value");
    builder.string(param.value);
    builder.end();
  }
  builder.end();
  builder.end();
  return jsonReply(std::move(builder).finish());
}

int urlCli(CliIo& io) {
  std::vector<std::string_view> args(io.args().begin(), io.args().end());
  std::vector<QueryParam> params;
  while (const std::optional<std::string_view> param = takeOption(args, "--param")) {
    const std::size_t equals = param->find('=');
    params.push_back(
        {std::string(param->substr(0, equals)),
         equals == std::string_view::npos ? "" : std::string(param->substr(equals + 1))});
  }
  if (args.empty() || args[0] != "parse" || args.size() > 2) return io.usage();
  // The URL itself, or standard input.
  const std::optional<std::string_view> text = args.size() == 2 ? args[1] : io.readInput("-");
  if (!text) return kCliFailure;
  const std::string url(*text);
  // Any --param replaces the query.
  Expected<UrlParts> parts = params.empty() ? parseUrlParts(url) : rebuildUrlParts(url, params);
  if (!parts) return cliStatus(io, parts);
  for (const QueryParam& param : parts->params) {
    parts->rows.push_back({"参数:", param.name + " = " + param.value});
  }
  return printRows(io, parts->rows);
}

}  // namespace quillbarn
