#include "refusing_proxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quillbarn {

namespace {

// A TCP port on 127.0.0.1 that answers every connection with a reset: bound, never listening.
// The socket stays open until the process ends.
int holdRefusingPort(std::string& error) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    error = std::strerror(errno);
    return 0;
  }
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    error = std::strerror(errno);
    close(fd);
    return 0;
  }
  return ntohs(address.sin_port);
}

}  // namespace

bool refuseAllConnections(WebKitWebsiteDataManager* manager, std::string& error) {
  const int port = holdRefusingPort(error);
  if (port == 0) return false;
  const std::string proxy = "http://127.0.0.1:" + std::to_string(port);
  // No host is exempt, the loopback addresses included.
  const char* const noExceptions[] = {nullptr};
  WebKitNetworkProxySettings* settings =
      webkit_network_proxy_settings_new(proxy.c_str(), noExceptions);
  for (const char* scheme : {"http", "https", "ws", "wss"}) {
    webkit_network_proxy_settings_add_proxy_for_scheme(settings, scheme, proxy.c_str());
  }
  webkit_website_data_manager_set_network_proxy_settings(manager, WEBKIT_NETWORK_PROXY_MODE_CUSTOM,
                                                         settings);
  webkit_network_proxy_settings_free(settings);
  return true;
}

}  // namespace quillbarn
