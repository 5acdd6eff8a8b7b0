#include "tools/testers/cron/cron_command.h"

#include <ctime>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/cli/input.h"
#include "core/cli/options.h"
#include "core/json/json.h"
#include "tools/testers/cron/cron.h"

namespace quillbarn {
namespace {

constexpr std::size_t kDefaultRuns = 10;

using Line = std::pair<std::string, std::string>;

// The meaning of `expression` and its next `count` run times after `after`, a label a line.
Expected<std::vector<Line>> cronLines(std::string_view expression, std::time_t after,
                                      std::size_t count) {
  const Expected<CronSchedule> schedule = parseCron(expression);
  if (!schedule) return failure(schedule.error());
  std::vector<Line> lines = {{"含义:", schedule->description}};
  const std::vector<std::time_t> runs = nextCronRuns(*schedule, after, count);
  for (std::size_t i = 0; i < runs.size(); ++i) {
    lines.emplace_back("第 " + std::to_string(i + 1) + " 次:",
                       formatCronRun(runs[i], schedule->withSeconds));
  }
  if (runs.empty()) lines.emplace_back("执行时间:", "未来 30 年内不会执行");
  return lines;
}

}  // namespace

CommandResult cronExplainCommand(const CommandArgs& args) {
  const std::time_t now =
      args.has("now") ? static_cast<std::time_t>(args.integer("now", 0, 253402300799999) / 1000)
                      : std::time(nullptr);
  const std::size_t count = args.has("count")
                                ? static_cast<std::size_t>(args.integer("count", 1, kMaxCronRuns))
                                : kDefaultRuns;
  const Expected<std::vector<Line>> lines = cronLines(args.string("text"), now, count);
  if (!lines) return failure(lines.error());
  json::Builder builder;
  builder.beginObject();
  builder.key("rows");
  builder.beginArray();
  for (const auto& [label, value] : *lines) {
    builder.beginObject();
    builder.key("label");
    builder.string(label);
    builder.key("value");
    builder.string(value);
    builder.end();
  }
  builder.end();
  builder.end();
  return jsonReply(std::move(builder).finish());
}

int cronCli(CliIo& io) {
  std::vector<std::string_view> args(io.args().begin(), io.args().end());
  const std::optional<std::string_view> from = takeOption(args, "--from");
  const std::optional<std::string_view> countText = takeOption(args, "-n");
  // The fields may come as one word or as several.
  if (args.empty()) return io.usage();
  std::string expression;
  for (const std::string_view word : args) {
    if (word.starts_with("-") && word.size() > 1) return io.usage();
    if (!expression.empty()) expression += ' ';
    expression += word;
  }
  std::size_t count = kDefaultRuns;
  if (countText) {
    const std::optional<std::int64_t> chosen =
        parseOptionNumber(*countText, 1, static_cast<std::int64_t>(kMaxCronRuns));
    if (!chosen) return io.fail(optionRangeMessage("-n", 1, kMaxCronRuns));
    count = static_cast<std::size_t>(*chosen);
  }
  std::time_t after = std::time(nullptr);
  if (from) {
    const Expected<std::time_t> start = readCronStart(*from);
    if (!start) return io.fail(start.error().message);
    after = *start;
  }
  const Expected<std::vector<Line>> lines = cronLines(expression, after, count);
  if (lines) {
    for (const auto& [label, value] : *lines) io.out().write(label + " " + value + "\n");
  }
  return cliStatus(io, lines);
}

}  // namespace quillbarn
