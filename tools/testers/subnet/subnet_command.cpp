/*
 * Feeds calculateSubnet from two entrances, named command arguments and command-line words, and
 * hands its rows or failure on to be written.
 */
#include "tools/testers/subnet/subnet_command.h"

#include <optional>
#include <string>
#include <vector>

#include "core/cli/input.h"
#include "core/cli/options.h"
#include "tools/testers/subnet/subnet.h"

namespace quillbarn {

CommandResult subnetCommand(const CommandArgs& args) {
  const Expected<std::vector<Row>> lines =
      calculateSubnet(args.string("text"), args.string("address"), args.string("split"));
  return rowsReply(lines);
}

int subnetCli(CliIo& io) {
  std::vector<std::string_view> args(io.args().begin(), io.args().end());
  // Options are taken out before the words are counted, so only the network's own one or two words
  // remain.
  const std::string address(takeOption(args, "--contains").value_or(""));
  const std::string split(takeOption(args, "--split").value_or(""));
  // "192.168.1.0 255.255.255.0" may come as two words.
  if (args.empty() || args.size() > 2) return io.usage();
  // Joined by a space, which calculateSubnet accepts between address and mask.
  const std::string cidr =
      args.size() == 2 ? std::string(args[0]) + " " + std::string(args[1]) : std::string(args[0]);
  return printRows(io, calculateSubnet(cidr, address, split));
}

}  // namespace quillbarn
