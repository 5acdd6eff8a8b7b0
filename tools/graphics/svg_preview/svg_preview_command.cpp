/*
 * Hands the "text" argument to svgForPreview and passes on either its message or the finished text
 * as the reply.
 */
#include "tools/graphics/svg_preview/svg_preview_command.h"

#include <string>

#include "tools/graphics/svg_preview/svg_preview.h"

namespace quillbarn {

CommandResult svgPreviewCommand(const CommandArgs& args) {
  const std::string input = args.string("text");
  const auto shown = svgForPreview(input);
  if (!shown) return failure(shown.error());
  return textReply(*shown);
}

}  // namespace quillbarn
