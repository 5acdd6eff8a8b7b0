/*
 * Turns the command line into host options in two passes: the first looks for the automation flag,
 * and only when it is present does the second read the script path.
 */
#include "host_options.h"

#include <algorithm>
#include <string_view>

namespace quillbarn {

HostOptions parseHostOptions(std::span<const char* const> arguments) {
  HostOptions options;
  const auto afterProgram = arguments.empty() ? arguments : arguments.subspan(1);
  options.automation = std::any_of(afterProgram.begin(), afterProgram.end(), [](const char* arg) {
    return std::string_view(arg) == "--automation";
  });
  if (!options.automation) return options;
  constexpr std::string_view injectPrefix = "--inject-script=";
  for (const char* arg : afterProgram) {
    const std::string_view text(arg);
    // An option with an empty path is ignored, and when it is repeated the last non-empty path
    // wins.
    if (text.starts_with(injectPrefix) && text.size() > injectPrefix.size()) {
      options.injectScriptPath = std::string(text.substr(injectPrefix.size()));
    }
  }
  return options;
}

}  // namespace quillbarn
