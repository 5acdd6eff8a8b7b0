#pragma once

#include <webkit2/webkit2.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "owned_bytes.h"

namespace quillbarn {

// The page's way to what it keeps (host/kept_store.h), over the byte channel:
//   :kept-read?name=N        answers the bytes kept under N, or 404 when there are none;
//   :kept-write?name=N       keeps the request's body under N; with &upload=U, the parts held as
//                            upload U (host/byte_channel.h) and then the body;
//   :kept-remove?name=N      forgets N;
//   :kept-remove-all?name=P  forgets every name that starts with P.
// They run one at a time, in the order they came, on a thread of their own, so a read sees every
// write asked for before it and a later write never loses to an earlier one.
inline constexpr std::string_view keptChannelPrefix = ":kept-";

// Keeps in `folder` from now on, and removes what interrupted writes left there; before this every
// request fails.
void installKeptStore(std::filesystem::path folder);

// `body` holds the request's body, after any parts uploaded ahead of it.
void answerKeptRequest(WebKitURISchemeRequest* request, std::string_view operation,
                       std::string name, std::vector<OwnedBytes> body);

// Waits until every request taken so far is done, so that a normal exit loses no write.
void finishKeptRequests();

}  // namespace quillbarn
