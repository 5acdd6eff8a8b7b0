/*
 * Serves the cron tester to two callers, a command with named arguments and a command line. Each
 * settles an expression, a start instant and a count, then hands them to cronLines, which parses
 * the expression, asks for the run times and builds label and value rows, or passes on the
 * parser's message. The callers turn that result into their own kind of reply, so wording and
 * numbering are the same in both.
 */
#include "tools/testers/cron/cron_command.h"

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "core/cli/input.h"
#include "core/cli/options.h"
#include "core/rows.h"
#include "tools/testers/cron/cron.h"

namespace quillbarn {
namespace {

constexpr std::size_t kDefaultRuns = 10;

// The meaning of `expression` and its next `count` run times after `after`, a label a line.
Expected<std::vector<Row>> cronLines(std::string_view expression, std::time_t after,
                                     std::size_t count) {
  const Expected<CronSchedule> schedule = parseCron(expression);
  if (!schedule) return failure(schedule.error());
  std::vector<Row> lines = {{"含义:", schedule->description}};
  const std::vector<std::time_t> runs = nextCronRuns(*schedule, after, count);
  for (std::size_t i = 0; i < runs.size(); ++i) {
    lines.push_back(
        {"第 " + std::to_string(i + 1) + " 次:", formatCronRun(runs[i], schedule->withSeconds)});
  }
  if (runs.empty()) lines.push_back({"执行时间:", "未来 30 年内不会执行"});
  return lines;
}

}  // namespace

CommandResult cronExplainCommand(const CommandArgs& args) {
  // `now` comes in milliseconds and is divided down to whole seconds, dropping the rest: 1999
  // becomes 1.
  const std::time_t now =
      args.has("now") ? static_cast<std::time_t>(args.integer("now", 0, 253402300799999) / 1000)
                      : std::time(nullptr);
  const std::size_t count = args.has("count")
                                ? static_cast<std::size_t>(args.integer("count", 1, kMaxCronRuns))
                                : kDefaultRuns;
  const Expected<std::vector<Row>> lines = cronLines(args.string("text"), now, count);
  return rowsReply(lines);
}

int cronCli(CliIo& io) {
  std::vector<std::string_view> args(io.args().begin(), io.args().end());
  const std::optional<std::string_view> from = takeOption(args, "--from");
  const std::optional<std::string_view> countText = takeOption(args, "-n");
  // The fields may come as one word or as several.
  if (args.empty()) return io.usage();
  std::string expression;
  for (const std::string_view word : args) {
    // A lone "-" goes on to the parser; a longer word with a leading dash counts as an unknown
    // option, even a quoted expression such as "-5 * * * *".
    if (word.starts_with("-") && word.size() > 1) return io.usage();
    if (!expression.empty()) expression += ' ';
    expression += word;
  }
  std::size_t count = kDefaultRuns;
  if (countText) {
    const std::optional<std::int64_t> chosen =
        parseOptionNumber(*countText, 1, static_cast<std::int64_t>(kMaxCronRuns));
    // A bad -n is reported before a bad --from, and both before any error in the expression.
    if (!chosen) return io.fail(optionRangeMessage("-n", 1, kMaxCronRuns));
    count = static_cast<std::size_t>(*chosen);
  }
  std::time_t after = std::time(nullptr);
  if (from) {
    const Expected<std::time_t> start = readCronStart(*from);
    if (!start) return io.fail(start.error().message);
    after = *start;
  }
  return printRows(io, cronLines(expression, after, count));
}

}  // namespace quillbarn
