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
    if (size > SIZE_MAX - 1 - total) return std::nullopt;
    total += size;
  }
  return total;
}

bool sendPacket(int socket, const MessageHeader& header, std::string_view body, int fd) {
  std::vector<iovec> parts{{const_cast<MessageHeader*>(&header), sizeof header}};
  if (!body.empty()) parts.push_back({const_cast<char*>(body.data()), body.size()});
  msghdr message{};
  message.msg_iov = parts.data();
  message.msg_iovlen = parts.size();
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
  if (fd >= 0) {
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    cmsghdr* attached = CMSG_FIRSTHDR(&message);
    attached->cmsg_level = SOL_SOCKET;
    attached->cmsg_type = SCM_RIGHTS;
    attached->cmsg_len = CMSG_LEN(sizeof(int));
    std::memcpy(CMSG_DATA(attached), &fd, sizeof fd);
  }
  ssize_t sent;
  do {
    sent = sendmsg(socket, &message, MSG_NOSIGNAL);
  } while (sent < 0 && errno == EINTR);
  return sent >= 0;
}

}  // namespace

std::string_view Message::field(std::size_t index) const {
  std::size_t start = 0;
  for (std::size_t i = 0; i < index; ++i) start += header.sizes[i];
  return payload.view().substr(start, header.sizes[index]);
}

bool sendMessage(int socket, MessageHeader header, std::span<const std::string_view> parts) {
  const std::size_t size =
      std::accumulate(parts.begin(), parts.end(), std::size_t{0},
                      [](std::size_t total, std::string_view part) { return total + part.size(); });
  if (size <= kInlineLimit) {
    std::string body;
    body.reserve(size);
    for (std::string_view part : parts) body.append(part);
    header.shared = 0;
    return sendPacket(socket, header, body, -1);
  }
  const int fd = sharedMemoryHolding(parts);
  if (fd < 0) return false;
  header.shared = 1;
  const bool sent = sendPacket(socket, header, {}, fd);
  close(fd);
  return sent;
}

std::optional<Message> receiveMessage(int socket) {
  std::string packet(sizeof(MessageHeader) + kInlineLimit, '\0');
  iovec part{packet.data(), packet.size()};
  msghdr message{};
  message.msg_iov = &part;
  message.msg_iovlen = 1;
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
  message.msg_control = control;
  message.msg_controllen = sizeof control;
  ssize_t received;
  do {
    received = recvmsg(socket, &message, MSG_CMSG_CLOEXEC);
  } while (received < 0 && errno == EINTR);
  int fd = -1;
  for (cmsghdr* attached = CMSG_FIRSTHDR(&message); attached;
       attached = CMSG_NXTHDR(&message, attached)) {
    if (attached->cmsg_level == SOL_SOCKET && attached->cmsg_type == SCM_RIGHTS) {
      std::memcpy(&fd, CMSG_DATA(attached), sizeof fd);
    }
  }
  if (received < static_cast<ssize_t>(sizeof(MessageHeader)) || (message.msg_flags & MSG_TRUNC)) {
    if (fd >= 0) close(fd);
    return std::nullopt;
  }
  Message result;
  std::memcpy(&result.header, packet.data(), sizeof(MessageHeader));
  const std::optional<std::size_t> size = payloadSize(result.header);
  if (!size) {
    if (fd >= 0) close(fd);
    return std::nullopt;
  }
  const auto body = static_cast<std::size_t>(received) - sizeof(MessageHeader);
  if (result.header.shared) {
    if (fd < 0) return std::nullopt;
    result.payload = SharedPayload::mapped(fd, *size);
    close(fd);
    if (result.payload.failed()) return std::nullopt;
  } else {
    if (fd >= 0) close(fd);
    if (body != *size) return std::nullopt;
    packet.erase(0, sizeof(MessageHeader));
    packet.resize(body);
    result.payload = SharedPayload(std::move(packet));
  }
  return result;
}

}  // namespace quillbarn
