/*
 * Answers the colour analysis command: the colour argument goes to analyseColour, and the reply is
 * either its failure message or a JSON object with hex before rgb.
 */
#include "tools/graphics/colour_picker/colour_picker_command.h"

#include "tools/graphics/colour_picker/colour_picker.h"

namespace quillbarn {
namespace {

CommandResult notationsReply(const ColourNotations& notations) {
  json::Builder builder;
  builder.beginObject();
  builder.key("hex");
  builder.string(notations.hex);
  builder.key("rgb");
  builder.string(notations.rgb);
  builder.end();
  return jsonReply(std::move(builder).finish());
}

}  // namespace

CommandResult colourPickerAnalyseCommand(const CommandArgs& args) {
  const auto notations = analyseColour(args.string("colour"));
  if (!notations) return failure(notations.error());
  return notationsReply(*notations);
}

}  // namespace quillbarn
