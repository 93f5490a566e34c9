#pragma once

#include <string>
#include <utility>

namespace hoofline {

// A named, per-user lock that keeps a second copy of a program from running: an exclusive
// flock() on a lock file. The kernel drops the lock when the holding process ends, however it
// ends, so a copy that crashed or was killed leaves the name free.
//
// Lock files live in a folder that only the user can write: $XDG_RUNTIME_DIR when it is an
// absolute path to a folder of the user's with no access for others, else the folder
// "hoofline" under the user's cache folder ($XDG_CACHE_HOME, else ~/.cache), created 0700. A
// shared folder such as /tmp is never used: another user could plant the file there or hold it.
// The file is named from the lock name made file-name safe and the user id: "!Hoofline@@@" ->
// "hoofline-1000-%21Hoofline%40%40%40.lock".
class SingleInstanceLock {
 public:
  enum class State {
    Held,             // this object holds the lock
    HeldByOther,      // another process (or another lock object) holds it
    Unavailable,      // the lock file could not be opened; nothing can be said about other copies
    NoPrivateFolder,  // there is no private folder for lock files at all
    Released,         // this object held the lock and gave it up (or was moved from)
  };

  // Tries once, without waiting.
  static SingleInstanceLock TryAcquire(const std::string& name);
  // Tries until it holds the lock or `waitMilliseconds` have passed.
  static SingleInstanceLock Acquire(const std::string& name, int waitMilliseconds);

  SingleInstanceLock(SingleInstanceLock&& other) noexcept;
  SingleInstanceLock& operator=(SingleInstanceLock&& other) noexcept;
  SingleInstanceLock(const SingleInstanceLock&) = delete;
  SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;
  ~SingleInstanceLock();  // releases the lock when held

  State state() const { return state_; }
  bool held() const { return state_ == State::Held; }
  // errno of the failed open when Unavailable, else 0.
  int error() const { return error_; }
  // Why there is no private folder (NoPrivateFolder), else empty.
  const std::string& problem() const { return problem_; }
  // Gives the lock up before the object ends.
  void Release();

 private:
  SingleInstanceLock(State state, int fd, int error, std::string problem = {})
      : state_(state), fd_(fd), error_(error), problem_(std::move(problem)) {}

  State state_;
  int fd_;
  int error_;
  std::string problem_;
};

// The private folder for lock files, or empty with `problem` saying why there is none.
std::string SingleInstanceLockFolder(std::string* problem = nullptr);
// The lock file for `name` (exposed for tests and diagnostics); empty without a private folder.
std::string SingleInstanceLockPath(const std::string& name);
// `name` with every byte outside [A-Za-z0-9._-] written as %XX, so that distinct names give
// distinct file names.
std::string FileNameSafe(const std::string& name);
// What a program tells the user when it did not start because no lock could be had: its name,
// the lock's problem and why it does not run unguarded.
std::string NoLockMessage(const std::string& programName, const SingleInstanceLock& lock);

}  // namespace hoofline
