#include "tools/graphics/colour_blindness/colour_blindness_command.h"

#include <string>
#include <string_view>

#include "tools/graphics/colour_blindness/colour_blindness.h"

namespace quillbarn {
namespace {

void addChannels(json::Builder& builder, std::string_view key, const Channels& rgb) {
  builder.key(key);
  builder.beginArray();
  for (const int channel : rgb) (void)builder.number(std::to_string(channel));
  builder.end();
}

CommandResult colourReply(const SimulatedColour& colour) {
  json::Builder builder;
  builder.beginObject();
  addChannels(builder, "original", colour.original);
  addChannels(builder, "simulated", colour.simulated);
  builder.end();
  return jsonReply(std::move(builder).finish());
}

}  // namespace

CommandResult colourBlindnessSimulateCommand(const CommandArgs& args) {
  const auto colour = simulateColourBlindness(args.string("colour"), args.string("type"));
  if (!colour) return failure(colour.error());
  return colourReply(*colour);
}

}  // namespace quillbarn
