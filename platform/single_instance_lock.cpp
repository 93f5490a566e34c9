#include "platform/single_instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace hoofline {

namespace {

bool IsSafeFileNameByte(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '_' || c == '-';
}

// $XDG_RUNTIME_DIR is private to the user and emptied at log-out; /tmp serves where there is
// none (the user id in the file name keeps users apart there).
std::string LockFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && runtime[0] == '/') {
    struct stat info {};
    if (::stat(runtime, &info) == 0 && S_ISDIR(info.st_mode)) return runtime;
  }
  return "/tmp";
}

// One non-blocking attempt on an open lock file: 1 = locked, 0 = held elsewhere, -1 = error.
int TryLock(int fd) {
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return 1;
    if (errno == EINTR) continue;
    return errno == EWOULDBLOCK ? 0 : -1;
  }
}

}  // namespace

std::string FileNameSafe(const std::string& name) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string safe;
  for (unsigned char c : name) {
    if (IsSafeFileNameByte(c)) {
      safe += static_cast<char>(c);
    } else {
      safe += '%';
      safe += kHex[c >> 4];
      safe += kHex[c & 0xF];
    }
  }
  return safe;
}

std::string SingleInstanceLockPath(const std::string& name) {
  return LockFolder() + "/hoofline-" + std::to_string(::getuid()) + "-" + FileNameSafe(name) +
         ".lock";
}

SingleInstanceLock SingleInstanceLock::TryAcquire(const std::string& name) {
  return Acquire(name, 0);
}

SingleInstanceLock SingleInstanceLock::Acquire(const std::string& name, int waitMilliseconds) {
  const std::string path = SingleInstanceLockPath(name);
  // O_CLOEXEC: a program started by the holder must not inherit (and so keep) the lock.
  // O_NOFOLLOW: in /tmp, never follow a link planted by someone else.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return SingleInstanceLock(State::Unavailable, -1, errno);

  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(waitMilliseconds);
  for (;;) {
    const int result = TryLock(fd);
    if (result == 1) return SingleInstanceLock(State::Held, fd, 0);
    if (result < 0) {
      const int error = errno;
      ::close(fd);
      return SingleInstanceLock(State::Unavailable, -1, error);
    }
    const auto now = Clock::now();
    if (now >= deadline) break;
    std::this_thread::sleep_for(
        std::min<Clock::duration>(std::chrono::milliseconds(10), deadline - now));
  }
  ::close(fd);
  return SingleInstanceLock(State::HeldByOther, -1, 0);
}

SingleInstanceLock::SingleInstanceLock(SingleInstanceLock&& other) noexcept
    : state_(other.state_), fd_(other.fd_), error_(other.error_) {
  other.fd_ = -1;
  if (other.state_ == State::Held) other.state_ = State::Released;
}

SingleInstanceLock& SingleInstanceLock::operator=(SingleInstanceLock&& other) noexcept {
  if (this != &other) {
    Release();
    state_ = other.state_;
    fd_ = other.fd_;
    error_ = other.error_;
    other.fd_ = -1;
    if (other.state_ == State::Held) other.state_ = State::Released;
  }
  return *this;
}

SingleInstanceLock::~SingleInstanceLock() {
  Release();
}

void SingleInstanceLock::Release() {
  if (fd_ >= 0) {
    // Closing the only descriptor of the open file drops the flock.
    ::close(fd_);
    fd_ = -1;
  }
  if (state_ == State::Held) state_ = State::Released;
}

}  // namespace hoofline
