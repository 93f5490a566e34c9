/*
 * Finds a private folder, opens a lock file in it and takes an exclusive flock, reporting the
 * result as the state of a SingleInstanceLock. The runtime folder is tried first and the cache
 * folder only when that fails; each helper returns an empty path and a reason on failure, and the
 * reasons travel up into problem(). A held lock is an open descriptor owned by one object: moving
 * hands it on, and Release or the destructor closes it. The lock file itself stays on disk, so its
 * presence says nothing about whether a copy is running.
 */
#include "platform/single_instance_lock.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace hoofline {

namespace {

// '%' is left out so that FileNameSafe can use it as its escape sign, and '/' so that a lock name
// cannot reach into another folder.
bool IsSafeFileNameByte(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '_' || c == '-';
}

// Empty when `path` is a folder of this user's that nobody else may write into, else what is
// wrong with it.
std::string NotPrivate(const std::string& path, const struct stat& info) {
  if (!S_ISDIR(info.st_mode)) return path + ": not a folder";
  if (info.st_uid != ::getuid()) return path + ": the folder belongs to another user";
  // Only the write bits count: 0755 passes, 0775 is refused.
  if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0) return path + ": others may write into it";
  return {};
}

// $XDG_RUNTIME_DIR: per user, emptied at log-out. Empty when it is unset or unusable.
std::string RuntimeFolder(std::string& problem) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime == nullptr || runtime[0] == '\0') {
    problem = "XDG_RUNTIME_DIR is not set";
    return {};
  }
  if (runtime[0] != '/') {
    problem = std::string("XDG_RUNTIME_DIR is not an absolute path: ") + runtime;
    return {};
  }
  struct stat info {};
  // stat follows links, so the variable may name a link to a suitable folder; the cache folder is
  // held to a stricter rule with lstat.
  if (::stat(runtime, &info) != 0) {
    problem = std::string(runtime) + ": " + std::strerror(errno);
    return {};
  }
  problem = NotPrivate(runtime, info);
  if (!problem.empty()) problem = "XDG_RUNTIME_DIR " + problem;
  return problem.empty() ? runtime : std::string();
}

// A relative HOME is ignored in favour of the user database, since a path that depends on the
// working directory would give two copies different lock files.
std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return home;
  struct passwd entry {};
  struct passwd* found = nullptr;
  std::vector<char> buffer(16384);
  // getpwuid_r returns 0 even when the user has no entry and then leaves `found` null, so both are
  // tested. pw_dir points into `buffer`; the returned string copies it before the buffer goes.
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
      found != nullptr && found->pw_dir != nullptr && found->pw_dir[0] == '/') {
    return found->pw_dir;
  }
  return {};
}

// mkdir with mode 0700 for `path` and its missing parents; true when `path` is there after.
bool MakeFolders(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) return true;
    // The caller builds its message from errno, which the successful stat has not set.
    errno = ENOTDIR;
    return false;
  }
  const std::size_t slash = path.find_last_of('/');
  // Parents are made first, because mkdir adds one level only: for "/home/u/.cache" the recursion
  // tries "/home/u", then "/home", and `slash > 0` stops it before the root.
  if (slash != std::string::npos && slash > 0 && !MakeFolders(path.substr(0, slash))) return false;
  // EEXIST counts as success because another process may have made the folder since the stat
  // above.
  return ::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST;
}

// "hoofline" under the user's cache folder, made 0700. Empty, with the reason, when it cannot be
// had.
std::string CacheLockFolder(std::string& problem) {
  std::string cache;
  const char* xdgCache = std::getenv("XDG_CACHE_HOME");
  if (xdgCache != nullptr && xdgCache[0] == '/') {
    cache = xdgCache;
  } else {
    const std::string home = HomeFolder();
    if (home.empty()) {
      problem = "no home folder is known";
      return {};
    }
    cache = home + "/.cache";
  }
  const std::string folder = cache + "/hoofline";
  if (!MakeFolders(cache)) {
    problem = cache + ": " + std::strerror(errno);
    return {};
  }
  // An existing entry is accepted here whatever it is; the lstat and NotPrivate checks below
  // decide whether it will do.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    problem = folder + ": " + std::strerror(errno);
    return {};
  }
  // lstat: a link in the folder's place is refused, never followed.
  struct stat info {};
  if (::lstat(folder.c_str(), &info) != 0) {
    problem = folder + ": " + std::strerror(errno);
    return {};
  }
  // A mode of 0755 has 055 under this mask and is narrowed to 0700. The copy in `info` changes
  // only when chmod succeeds, so NotPrivate judges the mode the folder really has.
  if (S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) != 0) {
    // The user's own folder, made wider by hand: narrowed again.
    if (::chmod(folder.c_str(), 0700) == 0) info.st_mode &= ~static_cast<mode_t>(077);
  }
  problem = NotPrivate(folder, info);
  return problem.empty() ? folder : std::string();
}

// One non-blocking attempt on an open lock file: 1 = locked, 0 = held elsewhere, -1 = error.
int TryLock(int fd) {
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return 1;
    // A signal that interrupts the call says nothing about the lock, so the attempt is repeated.
    if (errno == EINTR) continue;
    return errno == EWOULDBLOCK ? 0 : -1;
  }
}

}  // namespace

std::string FileNameSafe(const std::string& name) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string safe;
  // The unsigned type keeps `c >> 4` within 0 to 15 for bytes above 127. '!' is 0x21 and becomes
  // "%21"; '%' itself becomes "%25", so an escaped name cannot collide with a literal one.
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

// Asking for the folder can create it or narrow its mode, through CacheLockFolder. When both
// places fail, `problem` gets both reasons joined by "; ".
std::string SingleInstanceLockFolder(std::string* problem) {
  std::string runtimeProblem, cacheProblem;
  std::string folder = RuntimeFolder(runtimeProblem);
  if (folder.empty()) folder = CacheLockFolder(cacheProblem);
  if (problem != nullptr) {
    *problem = folder.empty() ? runtimeProblem + "; " + cacheProblem : std::string();
  }
  return folder;
}

// The pattern must match the one in Acquire, or the path reported would not be the file that is
// locked.
std::string SingleInstanceLockPath(const std::string& name) {
  const std::string folder = SingleInstanceLockFolder();
  if (folder.empty()) return {};
  return folder + "/hoofline-" + std::to_string(::getuid()) + "-" + FileNameSafe(name) + ".lock";
}

// Meant for a lock in state NoPrivateFolder; in the other states problem() is empty and the
// brackets would hold nothing.
std::string NoLockMessage(const std::string& programName, const SingleInstanceLock& lock) {
  return programName +
         " cannot make sure that only one copy of it runs: there is no private folder for its "
         "lock (" +
         lock.problem() +
         "). It does not start, so that two copies cannot overwrite each other's "
         "files. Set XDG_RUNTIME_DIR to a folder of your own, or make ~/.cache writable.";
}

SingleInstanceLock SingleInstanceLock::TryAcquire(const std::string& name) {
  return Acquire(name, 0);
}

SingleInstanceLock SingleInstanceLock::Acquire(const std::string& name, int waitMilliseconds) {
  std::string problem;
  const std::string folder = SingleInstanceLockFolder(&problem);
  if (folder.empty()) return SingleInstanceLock(State::NoPrivateFolder, -1, 0, problem);
  const std::string path =
      folder + "/hoofline-" + std::to_string(::getuid()) + "-" + FileNameSafe(name) + ".lock";
  // O_CLOEXEC: a program started by the holder must not inherit (and so keep) the lock.
  // O_NOFOLLOW: never follow a link in the lock file's place.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return SingleInstanceLock(State::Unavailable, -1, errno);

  using Clock = std::chrono::steady_clock;
  // The steady clock keeps the wait right when the system time is changed. With a wait of 0 the
  // deadline has passed after the first attempt, which is how TryAcquire tries just once.
  const auto deadline = Clock::now() + std::chrono::milliseconds(waitMilliseconds);
  for (;;) {
    const int result = TryLock(fd);
    // From here the returned object owns the descriptor; the other ways out of the loop close it.
    if (result == 1) return SingleInstanceLock(State::Held, fd, 0);
    if (result < 0) {
      // Saved first, since close may overwrite errno.
      const int error = errno;
      ::close(fd);
      return SingleInstanceLock(State::Unavailable, -1, error);
    }
    const auto now = Clock::now();
    if (now >= deadline) break;
    // The last sleep is cut to the time left and is followed by one more attempt: a wait of 25 ms
    // tries at about 0, 10, 20 and 25 ms.
    std::this_thread::sleep_for(
        std::min<Clock::duration>(std::chrono::milliseconds(10), deadline - now));
  }
  ::close(fd);
  return SingleInstanceLock(State::HeldByOther, -1, 0);
}

SingleInstanceLock::SingleInstanceLock(SingleInstanceLock&& other) noexcept
    : state_(other.state_),
      fd_(other.fd_),
      error_(other.error_),
      problem_(std::move(other.problem_)) {
  // Without this both objects would close the same descriptor, and the first to end would drop the
  // lock.
  other.fd_ = -1;
  if (other.state_ == State::Held) other.state_ = State::Released;
}

SingleInstanceLock& SingleInstanceLock::operator=(SingleInstanceLock&& other) noexcept {
  if (this != &other) {
    // A lock this object already holds is given up before it takes over the other one. The
    // self-assignment test above matters here, as Release would otherwise close the very
    // descriptor being moved.
    Release();
    state_ = other.state_;
    fd_ = other.fd_;
    error_ = other.error_;
    problem_ = other.problem_;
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
  // A failure state is kept, so the reason can still be read after Release. A second call changes
  // nothing.
  if (state_ == State::Held) state_ = State::Released;
}

}  // namespace hoofline
