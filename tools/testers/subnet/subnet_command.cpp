#include "tools/testers/subnet/subnet_command.h"

#include <optional>
#include <string>
#include <vector>

#include "core/cli/input.h"
#include "core/cli/options.h"
#include "core/json/json.h"
#include "tools/testers/subnet/subnet.h"

namespace quillbarn {

CommandResult subnetCommand(const CommandArgs& args) {
  const Expected<std::vector<SubnetLine>> lines =
      calculateSubnet(args.string("text"), args.string("address"), args.string("split"));
  if (!lines) return failure(lines.error());
  json::Builder builder;
  builder.beginObject();
  builder.key("rows");
  builder.beginArray();
  for (const SubnetLine& line : *lines) {
    builder.beginObject();
    builder.key("label");
    builder.string(line.label);
    builder.key("value");
    builder.string(line.value);
    builder.end();
  }
  builder.end();
  builder.end();
  return jsonReply(std::move(builder).finish());
}

int subnetCli(CliIo& io) {
  std::vector<std::string_view> args(io.args().begin(), io.args().end());
  const std::string address(takeOption(args, "--contains").value_or(""));
  const std::string split(takeOption(args, "--split").value_or(""));
  // "192.168.1.0 255.255.255.0" may come as two words.
  if (args.empty() || args.size() > 2) return io.usage();
  const std::string cidr =
      args.size() == 2 ? std::string(args[0]) + " " + std::string(args[1]) : std::string(args[0]);
  const Expected<std::vector<SubnetLine>> lines = calculateSubnet(cidr, address, split);
  if (lines) {
    for (const SubnetLine& line : *lines) {
      io.out().write(line.label.empty() ? line.value + "\n" : line.label + " " + line.value + "\n");
    }
  }
  return cliStatus(io, lines);
}

}  // namespace quillbarn
