// The display probes against real sockets: a listening one answers, a closed one does not, and
// an address of a form not known here is left to the window library.
#include "platform/display_socket.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <string>

#include "tests/support/temp_dir.h"
#include "tests/support/xvfb_server.h"

namespace hoofline {
namespace {

// A listening socket, closed with the object.
class Listener {
 public:
  explicit Listener(int fd) : fd_(fd) {}
  ~Listener() { Close(); }
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;
  bool listening() const { return fd_ >= 0; }
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

// Listens on a local socket: at `path`, or in the abstract namespace under it.
int ListenLocal(const std::string& path, bool abstract) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::size_t offset = abstract ? 1 : 0;
  std::memcpy(address.sun_path + offset, path.data(), path.size());
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset +
                                             path.size() + (abstract ? 0 : 1));
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0 ||
      ::listen(fd, 4) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Listens on 127.0.0.1 at `port`.
int ListenTcp(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
      ::listen(fd, 4) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// A display number in the high range that no X server here uses, with its local sockets free.
int FreeLocalDisplay() {
  for (int number = 60000 + ::getpid() % 5000; number < 99999; number += 7) {
    const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
    Listener probe(ListenLocal(path, true));
    if (probe.listening() && !std::filesystem::exists(path)) return number;
  }
  return -1;
}

TEST(DisplaySocket, ALocalXServerIsFoundAtItsAbstractSocket) {
  const int number = FreeLocalDisplay();
  ASSERT_GT(number, 0);
  const std::string n = std::to_string(number);
  Listener server(ListenLocal("/tmp/.X11-unix/X" + n, true));
  ASSERT_TRUE(server.listening());
  for (const std::string& display :
       {":" + n, ":" + n + ".0", "unix:" + n, "unix/:" + n, "unix/unix:" + n + ".1"}) {
    EXPECT_TRUE(XDisplayReachable(display)) << display;
  }
  server.Close();
  for (const std::string& display : {":" + n, "unix:" + n + ".0", "unix/:" + n}) {
    EXPECT_FALSE(XDisplayReachable(display)) << display << " after the server closed";
  }
}

TEST(DisplaySocket, AnXServerOnTcpIsFoundAtPort6000PlusItsNumber) {
  int number = 100 + ::getpid() % 400;
  int fd = ListenTcp(6000 + number);
  while (fd < 0 && number < 2000) {
    number += 13;  // a port in use: another
    fd = ListenTcp(6000 + number);
  }
  Listener server(fd);
  ASSERT_TRUE(server.listening());
  const std::string n = std::to_string(number);
  for (const std::string& display :
       {"127.0.0.1:" + n, "127.0.0.1:" + n + ".0", "tcp/127.0.0.1:" + n, "inet/127.0.0.1:" + n}) {
    EXPECT_TRUE(XDisplayReachable(display)) << display;
  }
  server.Close();
  EXPECT_FALSE(XDisplayReachable("127.0.0.1:" + n)) << "after the server closed";
}

TEST(DisplaySocket, AddressesOfOtherFormsAreJudgedByTheirForm) {
  struct Case {
    const char* display;
    bool reachable;
  } cases[] = {
      {"", false},
      {"garbage", false},  // no display number
      {":", false},
      {":x", false},
      {":12345678", false},                                // no such number
      {":987", false},                                     // nothing listens there
      {"127.0.0.1:70000", false},                          // past the last port
      {"/private/tmp/com.example.launchd/org.x:0", true},  // a socket path: not known here
      {"host::0", true},                                   // DECnet: not known here
      {"other/host:0", true},                              // a protocol not known here
  };
  ASSERT_FALSE(std::filesystem::exists("/tmp/.X11-unix/X987")) << "an X server runs at :987";
  for (const Case& c : cases) EXPECT_EQ(XDisplayReachable(c.display), c.reachable) << c.display;
}

TEST(DisplaySocket, ARealXServerAnswers) {
  const fixture::XvfbServer xvfb;
  if (!xvfb.started()) GTEST_SKIP() << "no Xvfb here";
  EXPECT_TRUE(XDisplayReachable(xvfb.display()));
  EXPECT_TRUE(XDisplayReachable(xvfb.display() + ".0"));
}

TEST(DisplaySocket, AWaylandCompositorIsFoundInTheRuntimeFolderOrAtItsPath) {
  fixture::TempDir runtime;
  Listener compositor(ListenLocal(runtime.File("wayland-7"), false));
  ASSERT_TRUE(compositor.listening());
  EXPECT_TRUE(WaylandDisplayReachable("wayland-7", runtime.Path().c_str()));
  EXPECT_TRUE(WaylandDisplayReachable(runtime.File("wayland-7"), nullptr));
  EXPECT_FALSE(WaylandDisplayReachable("wayland-7", nullptr)) << "no runtime folder";
  EXPECT_FALSE(WaylandDisplayReachable("wayland-7", ""));
  EXPECT_FALSE(WaylandDisplayReachable("wayland-8", runtime.Path().c_str()));
  EXPECT_FALSE(WaylandDisplayReachable(std::string(200, 'w'), runtime.Path().c_str()));
  EXPECT_FALSE(WaylandDisplayReachable("", runtime.Path().c_str()));
  compositor.Close();
  EXPECT_FALSE(WaylandDisplayReachable("wayland-7", runtime.Path().c_str()))
      << "a socket file nobody listens at";
}

}  // namespace
}  // namespace hoofline
