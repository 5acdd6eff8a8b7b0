/*
 * Carries messages between host and worker, each as one packet of header, body and attached
 * descriptors. sendMessage puts a small payload in the body and a large one in a shared-memory
 * file, whose descriptor goes ahead of the files handed over; receiveMessage undoes this by the
 * header's `shared` flag. One receive is taken for one whole message, so the socket must keep
 * packet boundaries.
 */
#include "worker_channel.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

namespace quillbarn {

namespace {

// Below this a payload goes in the packet: a shared-memory file costs more than the copy.
constexpr std::size_t kInlineLimit = std::size_t{64} << 10;

// The sum of the fields' sizes; nothing when it overflows (the peer is not trusted).
std::optional<std::size_t> payloadSize(const MessageHeader& header) {
  std::size_t total = 0;
  for (const std::uint64_t size : header.sizes) {
    // Stopping one short of SIZE_MAX leaves room for the NUL byte that SharedPayload::mapped adds
    // to the size.
    if (size > SIZE_MAX - 1 - total) return std::nullopt;
    total += size;
  }
  return total;
}

// Room for the payload's file and the files handed over.
constexpr std::size_t kMaxAttached = kMaxHandedFiles + 1;

bool sendPacket(int socket, const MessageHeader& header, std::string_view body,
                std::span<const int> attached) {
  // An iovec has no const form; sendmsg only reads through these pointers.
  std::vector<iovec> parts{{const_cast<MessageHeader*>(&header), sizeof header}};
  if (!body.empty()) parts.push_back({const_cast<char*>(body.data()), body.size()});
  msghdr message{};
  message.msg_iov = parts.data();
  message.msg_iovlen = parts.size();
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * kMaxAttached)] = {};
  if (attached.size() > kMaxAttached) return false;
  if (!attached.empty()) {
    message.msg_control = control;
    // This length includes the padding after the data, while cmsg_len below does not: with a
    // 16-byte header, one descriptor gives 24 here and 20 there.
    message.msg_controllen = CMSG_SPACE(sizeof(int) * attached.size());
    cmsghdr* rights = CMSG_FIRSTHDR(&message);
    rights->cmsg_level = SOL_SOCKET;
    rights->cmsg_type = SCM_RIGHTS;
    rights->cmsg_len = CMSG_LEN(sizeof(int) * attached.size());
    std::memcpy(CMSG_DATA(rights), attached.data(), sizeof(int) * attached.size());
  }
  ssize_t sent;
  do {
    // MSG_NOSIGNAL turns a peer that has gone into an error return; otherwise SIGPIPE could end
    // this process.
    sent = sendmsg(socket, &message, MSG_NOSIGNAL);
  } while (sent < 0 && errno == EINTR);
  return sent >= 0;
}

// The descriptors a received packet carried, each owned.
std::vector<OwnedDescriptor> attachedTo(msghdr& message) {
  std::vector<OwnedDescriptor> attached;
  for (cmsghdr* rights = CMSG_FIRSTHDR(&message); rights; rights = CMSG_NXTHDR(&message, rights)) {
    if (rights->cmsg_level != SOL_SOCKET || rights->cmsg_type != SCM_RIGHTS) continue;
    // The header's length is taken off first: 20 bytes with a 16-byte header leave 4, which is one
    // descriptor.
    const std::size_t count = (rights->cmsg_len - CMSG_LEN(0)) / sizeof(int);
    for (std::size_t i = 0; i < count; ++i) {
      int fd = -1;
      std::memcpy(&fd, CMSG_DATA(rights) + i * sizeof(int), sizeof fd);
      attached.emplace_back(fd);
    }
  }
  return attached;
}

}  // namespace

// A field starts where the sizes before it end: with sizes 5 and 3, field 1 is the 3 bytes from
// offset 5. `index` must lie within header.sizes.
std::string_view Message::field(std::size_t index) const {
  std::size_t start = 0;
  for (std::size_t i = 0; i < index; ++i) start += header.sizes[i];
  return payload.view().substr(start, header.sizes[index]);
}

// The caller fills header.sizes to match `parts`; the receiver refuses a message whose sizes do
// not add up to its payload. `shared` is set here, whatever the caller left in it.
bool sendMessage(int socket, MessageHeader header, std::span<const std::string_view> parts,
                 std::span<const int> files) {
  if (files.size() > kMaxHandedFiles) return false;
  const std::size_t size =
      std::accumulate(parts.begin(), parts.end(), std::size_t{0},
                      [](std::size_t total, std::string_view part) { return total + part.size(); });
  std::vector<int> attached;
  // A payload of exactly 65,536 bytes still goes inline.
  if (size <= kInlineLimit) {
    std::string body;
    body.reserve(size);
    for (std::string_view part : parts) body.append(part);
    header.shared = 0;
    attached.assign(files.begin(), files.end());
    return sendPacket(socket, header, body, attached);
  }
  // A packet in flight keeps its own reference to the file, so this descriptor is needed only
  // until the send returns.
  const OwnedDescriptor payload(sharedMemoryHolding(parts));
  if (payload.get() < 0) return false;
  header.shared = 1;
  attached.push_back(payload.get());
  attached.insert(attached.end(), files.begin(), files.end());
  return sendPacket(socket, header, {}, attached);
}

std::optional<Message> receiveMessage(int socket) {
  // Room for the largest packet sendMessage makes; a longer one is marked as truncated and refused
  // below.
  std::string packet(sizeof(MessageHeader) + kInlineLimit, '\0');
  iovec part{packet.data(), packet.size()};
  msghdr message{};
  message.msg_iov = &part;
  message.msg_iovlen = 1;
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * kMaxAttached)] = {};
  message.msg_control = control;
  message.msg_controllen = sizeof control;
  ssize_t received;
  do {
    received = recvmsg(socket, &message, MSG_CMSG_CLOEXEC);
  } while (received < 0 && errno == EINTR);
  // Descriptors get their owners before any check can return, so that a refused packet does not
  // leave them open without one.
  std::vector<OwnedDescriptor> attached =
      received < 0 ? std::vector<OwnedDescriptor>{} : attachedTo(message);
  // Zero bytes, as when the peer has closed the connection, also count as too short. The cast
  // keeps the comparison signed, so that -1 is below the header's size.
  if (received < static_cast<ssize_t>(sizeof(MessageHeader)) ||
      (message.msg_flags & (MSG_TRUNC | MSG_CTRUNC))) {
    return std::nullopt;
  }
  Message result;
  std::memcpy(&result.header, packet.data(), sizeof(MessageHeader));
  const std::optional<std::size_t> size = payloadSize(result.header);
  if (!size) return std::nullopt;
  const auto body = static_cast<std::size_t>(received) - sizeof(MessageHeader);
  if (result.header.shared) {
    if (attached.empty()) return std::nullopt;
    // The mapping stays valid without its descriptor, which is then taken off the list so that
    // only the files handed over remain, in the order sent.
    result.payload = SharedPayload::mapped(attached.front().get(), *size);
    attached.erase(attached.begin());
    if (result.payload.failed()) return std::nullopt;
  } else {
    if (body != *size) return std::nullopt;
    // Takes the header off the front, then cuts the unused rest of the buffer, so that the string
    // is exactly the body.
    packet.erase(0, sizeof(MessageHeader));
    packet.resize(body);
    result.payload = SharedPayload(std::move(packet));
  }
  result.files = std::move(attached);
  return result;
}

}  // namespace quillbarn
