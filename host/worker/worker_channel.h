#pragma once

// The messages between the host and its worker process, over a SOCK_SEQPACKET socket: a request
// (a command's name, its arguments' JSON and its input) and its reply (ok, the reply's text and
// its bytes). A small message travels in the packet itself; a large one in a shared-memory file
// whose descriptor goes with the packet, so its bytes are copied once, by its sender. A request
// may also hand over open files, as descriptors of their own.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "owned_descriptor.h"
#include "shared_payload.h"

namespace quillbarn {

struct MessageHeader {
  std::uint32_t word = 0;                // request: the kind of command; reply: 1 when ok
  std::uint32_t shared = 0;              // 1 when the payload is in the attached file
  std::array<std::uint64_t, 3> sizes{};  // the sizes of the payload's fields, in order
};

// kFileRequest: a command on the files handed over, one for each argument named in its input
// (one name a line), then perhaps the file its text result goes to. kTextFileRequest: the text of
// the file handed over, or of the input bytes when there is none.
enum RequestKind : std::uint32_t {
  kJsonRequest = 0,
  kBytesRequest = 1,
  kFileRequest = 2,
  kTextFileRequest = 3,
};

// How many files a message may hand over.
inline constexpr std::size_t kMaxHandedFiles = 3;

struct Message {
  MessageHeader header;
  SharedPayload payload;
  std::vector<OwnedDescriptor> files;  // handed over with it, in order

  // The payload's field `index`, as header.sizes lays them out.
  std::string_view field(std::size_t index) const;
};

// Sends `header` with `parts`, whose bytes make its fields one after another, handing over `files`
// (at most kMaxHandedFiles). False when the peer has gone or the message cannot be made.
bool sendMessage(int socket, MessageHeader header, std::span<const std::string_view> parts,
                 std::span<const int> files = {});

// The next message; nothing when the peer has gone or the message is malformed.
std::optional<Message> receiveMessage(int socket);

}  // namespace quillbarn
