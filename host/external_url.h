#pragma once

#include <string_view>

namespace quillbarn {

// True for the URLs the system's default handler may be asked to open: http and https with a
// host, mailto and tel, as printable ASCII (the serialised form).
bool isOpenableExternalUrl(std::string_view url);

// True when `url` belongs to the app's own origin ("quillbarn://app" + "/..." or nothing more).
bool isOnOrigin(std::string_view url, std::string_view origin);

}  // namespace quillbarn
