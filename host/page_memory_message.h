#pragma once

namespace quillbarn {

// The message the host sends the web process extension (host/web_extension) to collect.
inline constexpr const char* kCollectPageMemory = "quillbarn-collect-page-memory";

}  // namespace quillbarn
