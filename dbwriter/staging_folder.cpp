#include "dbwriter/staging_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <thread>
#include <vector>

#include "dbwriter/writer_error.h"

namespace hoofline::dbwriter {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kUniquePart = 6;  // mkdtemp's "XXXXXX"
constexpr auto kParentLockWait = std::chrono::seconds(10);

int OpenFolder(const std::string& path) {
  return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Holds the parent folder's lock while staging folders are looked through and made, so that a
// run never takes another's new folder, made but not yet locked, for a left one. A lock that
// cannot be had (another program holding it for long, a file system without locks) is gone
// without: the write then works as before, and only the removal of left folders waits.
class ParentLock {
 public:
  explicit ParentLock(const std::string& parent) : fd_(OpenFolder(parent)) {
    const auto deadline = std::chrono::steady_clock::now() + kParentLockWait;
    while (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() > deadline) {
        ::close(fd_);
        fd_ = -1;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  ~ParentLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  ParentLock(const ParentLock&) = delete;
  ParentLock& operator=(const ParentLock&) = delete;
  bool held() const { return fd_ >= 0; }

 private:
  int fd_;
};

}  // namespace

bool IsStagingFolderName(const std::string& entry, const std::string& name) {
  const std::string prefix = "." + name + ".new-";
  return entry.size() == prefix.size() + kUniquePart &&
         entry.compare(0, prefix.size(), prefix) == 0;
}

int RemoveLeftStagingFolders(const std::string& parent, const std::string& name) {
  std::vector<std::string> candidates;
  if (DIR* dir = ::opendir(parent.c_str())) {
    while (const dirent* entry = ::readdir(dir)) {
      if (IsStagingFolderName(entry->d_name, name)) candidates.push_back(entry->d_name);
    }
    ::closedir(dir);
  }
  int removed = 0;
  for (const std::string& candidate : candidates) {
    const fs::path path = fs::path(parent) / candidate;
    const int fd = OpenFolder(path.string());  // a link is not followed, a file not opened
    if (fd < 0) continue;
    struct stat info {};
    // A writer that runs holds its folder locked; the kernel drops the lock of a killed one.
    const bool left = ::fstat(fd, &info) == 0 && info.st_uid == ::geteuid() &&
                      ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (left) {
      std::error_code ignored;
      fs::remove_all(path, ignored);
      removed += fs::exists(fs::symlink_status(path)) ? 0 : 1;
    }
    ::close(fd);
  }
  return removed;
}

StagingFolder::StagingFolder(const std::string& parent, const std::string& name) {
  const ParentLock parentLock(parent);
  if (parentLock.held()) RemoveLeftStagingFolders(parent, name);
  std::string pattern = parent + "/." + name + ".new-" + std::string(kUniquePart, 'X');
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw WriterError(pattern + ": " + std::strerror(errno));
  }
  path_ = pattern;
  lock_ = OpenFolder(path_);
  if (lock_ >= 0) ::flock(lock_, LOCK_EX | LOCK_NB);
}

StagingFolder::~StagingFolder() {
  if (!path_.empty()) {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  if (lock_ >= 0) ::close(lock_);
}

}  // namespace hoofline::dbwriter
