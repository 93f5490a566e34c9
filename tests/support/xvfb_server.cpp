#include "tests/support/xvfb_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

namespace hoofline::fixture {

namespace {

constexpr char kXvfb[] = "/usr/bin/Xvfb";
constexpr int kStartMilliseconds = 20000;
constexpr char kServerCookie[] = "hoofline-x-test!";  // the 16 bytes of an MIT cookie

// A field of an X authority entry: its length in two bytes, most significant first, then itself.
void WriteField(std::ofstream& out, const std::string& field) {
  out.put(static_cast<char>(field.size() >> 8)).put(static_cast<char>(field.size() & 0xFF));
  out << field;
}

}  // namespace

void WriteXAuthority(const std::string& path, const std::string& cookie) {
  std::ofstream out(path, std::ios::binary);
  out.put('\xFF').put('\xFF');  // family "wild": any address, with empty address and number
  WriteField(out, "");
  WriteField(out, "");
  WriteField(out, "MIT-MAGIC-COOKIE-1");
  WriteField(out, cookie);
}

XvfbServer::XvfbServer(XAccess access) {
  if (::access(kXvfb, X_OK) != 0) return;
  int pipe[2];
  if (::pipe2(pipe, O_CLOEXEC) != 0) return;
  // The display number is written to the pipe once the server takes connections.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], 3);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> args = {kXvfb, "-displayfd", "3", "-nolisten",
                                   "tcp", "-screen",    "0", "1366x768x24"};
  if (access == XAccess::kCookie) {
    WriteXAuthority(authority(), kServerCookie);
    args.insert(args.end(), {"-auth", authority()});
  }
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  char* noEnvironment[] = {nullptr};
  if (::posix_spawn(&pid_, kXvfb, &actions, nullptr, argv.data(), noEnvironment) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe[1]);

  std::string number;
  pollfd wait{pipe[0], POLLIN, 0};
  while (pid_ > 0 && ::poll(&wait, 1, kStartMilliseconds) > 0) {
    char c = 0;
    if (::read(pipe[0], &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  ::close(pipe[0]);
  if (!number.empty()) display_ = ":" + number;
}

XvfbServer::~XvfbServer() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  int status = 0;
  ::waitpid(pid_, &status, 0);
}

}  // namespace hoofline::fixture
