#pragma once

#include <optional>
#include <span>
#include <string>

namespace quillbarn {

// The only options the host knows exist for WebKit's WebDriver, which starts the browser it
// controls with --automation. Without that flag nothing on the command line is read.
struct HostOptions {
  bool automation = false;
  std::optional<std::string> injectScriptPath;  // a user script added before the page's own
};

HostOptions parseHostOptions(std::span<const char* const> arguments);

}  // namespace quillbarn
