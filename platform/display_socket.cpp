/*
 * Probes display servers by opening a connection and closing it at once, without speaking the
 * display protocol. Both public functions take the address apart and end in ConnectLocal or, for X
 * only, in ConnectTcp. Uncertain cases count as reachable, so a true answer means "worth trying",
 * not "will work". Local probes do not wait, while a TCP probe can wait three seconds for each
 * address of the host, besides the name lookup.
 */
#include "platform/display_socket.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string>

namespace hoofline {

namespace {

constexpr int kXTcpPort = 6000;
constexpr int kTcpAnswerMilliseconds = 3000;

// kUnknown stands for a wait that ran out; kNo also covers a failed name lookup or a socket that
// could not be made.
enum class Reach { kYes, kNo, kUnknown };

// Closes the socket however the probe ends.
class Socket {
 public:
  explicit Socket(int fd) : fd_(fd) {}
  ~Socket() {
    if (fd_ >= 0) ::close(fd_);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

// A connection to the local socket at `path` (in the abstract namespace when `abstract`). A
// server whose queue is full is there all the same.
bool ConnectLocal(const std::string& path, bool abstract) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // An abstract name begins with a zero byte. The address is zeroed already, so copying from index
  // 1 is enough.
  const std::size_t offset = abstract ? 1 : 0;
  // The bound keeps one byte for the zero that leads an abstract name or ends a file path. With
  // Linux's 108 bytes, a path of 107 characters still fits.
  if (path.empty() || path.size() + offset >= sizeof(address.sun_path)) return false;
  std::memcpy(address.sun_path + offset, path.data(), path.size());
  // The length counts that one zero byte in either case. "/tmp/.X11-unix/X0" has 17 characters:
  // the abstract form adds 1 + 17 + 0, the file form 0 + 17 + 1. Counting a further zero would
  // make it a different abstract name.
  const auto length =
      static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size() + (1 - offset));
  const Socket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (socket.fd() < 0) return false;
  if (::connect(socket.fd(), reinterpret_cast<const sockaddr*>(&address), length) == 0) {
    return true;
  }
  return errno == EAGAIN || errno == EINPROGRESS;
}

// A connection to `host` at `port`, each of its addresses in turn, each given a few seconds.
Reach ConnectTcp(const std::string& host, int port) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* addresses = nullptr;
  if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &addresses) != 0) {
    return Reach::kNo;
  }
  Reach reach = Reach::kNo;
  // The first success ends the loop. A refusal after a timeout does not put kUnknown back to kNo,
  // so one silent address is enough to leave the question open.
  for (const addrinfo* a = addresses; a != nullptr && reach != Reach::kYes; a = a->ai_next) {
    const Socket socket(
        ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol));
    if (socket.fd() < 0) continue;
    if (::connect(socket.fd(), a->ai_addr, a->ai_addrlen) == 0) {
      reach = Reach::kYes;
      continue;
    }
    if (errno != EINPROGRESS) continue;
    pollfd wait{socket.fd(), POLLOUT, 0};
    const int ready = ::poll(&wait, 1, kTcpAnswerMilliseconds);
    if (ready == 0) {
      reach = Reach::kUnknown;  // no answer yet: the window library waits longer
      continue;
    }
    // Being ready only means that the attempt has ended; SO_ERROR tells whether it ended in a
    // connection.
    int error = 0;
    socklen_t size = sizeof(error);
    if (ready > 0 && ::getsockopt(socket.fd(), SOL_SOCKET, SO_ERROR, &error, &size) == 0 &&
        error == 0) {
      reach = Reach::kYes;
    }
  }
  ::freeaddrinfo(addresses);
  return reach;
}

bool AllDigits(std::string_view text) {
  // Five digits at most keep std::stoi and the later port sum within an int.
  if (text.empty() || text.size() > 5) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

bool XDisplayReachable(std::string_view display) {
  if (display.empty()) return false;
  if (display.front() == '/') return true;  // a socket path some systems hand over: not known here
  // The last colon is the one that counts, since an IPv6 host has its own: "[::1]:0.1" splits into
  // host "[::1]" and number "0.1".
  const auto colon = display.rfind(':');
  if (colon == std::string_view::npos) return false;
  std::string_view host = display.substr(0, colon);
  std::string_view number = display.substr(colon + 1);
  number = number.substr(0, number.find('.'));  // the screen does not change the server
  if (!AllDigits(number)) return false;
  const int server = std::stoi(std::string(number));

  std::string_view protocol;
  if (const auto slash = host.find('/'); slash != std::string_view::npos) {
    protocol = host.substr(0, slash);
    host = host.substr(slash + 1);
  }
  if (!host.empty() && host.back() == ':') return true;  // "host::N", a DECnet address
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
    host = host.substr(1, host.size() - 2);
  }
  const bool tcpProtocol = protocol == "tcp" || protocol == "inet" || protocol == "inet6";
  if (!protocol.empty() && protocol != "unix" && !tcpProtocol) return true;

  const bool local = host.empty() || host == "unix";
  // ":5" tries both local sockets of server 5 and then falls through to localhost at port 6005.
  // "unix/:5" stops after the sockets, and "tcp/:5" skips them.
  if (local && !tcpProtocol) {
    const std::string path = "/tmp/.X11-unix/X" + std::to_string(server);
    if (ConnectLocal(path, true) || ConnectLocal(path, false)) return true;
    if (protocol == "unix") return false;
  }
  // Server 59535 is the last one with a valid port, 65535.
  if (kXTcpPort + server > 65535) return false;
  return ConnectTcp(local ? "localhost" : std::string(host), kXTcpPort + server) != Reach::kNo;
}

bool WaylandDisplayReachable(std::string_view display, const char* runtimeDir) {
  if (display.empty()) return false;
  // An absolute path does not depend on the runtime folder, so it is handled before that folder is
  // required.
  if (display.front() == '/') return ConnectLocal(std::string(display), false);
  if (runtimeDir == nullptr || runtimeDir[0] == '\0') return false;
  return ConnectLocal(std::string(runtimeDir) + "/" + std::string(display), false);
}

}  // namespace hoofline
