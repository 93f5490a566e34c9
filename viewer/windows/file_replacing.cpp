/*
 * Runs create, write, fsync, close and rename in that order, and the first step to fail ends the
 * call with its errno. The rename comes last, so `path` changes only after the whole content has
 * been written and synced.
 */
#include "viewer/windows/file_replacing.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace hoofline {

int WriteFileReplacing(const std::string& path, const std::string& content,
                       const FileWriteCall& write) {
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    // A name already taken (EEXIST) moves on to the next attempt number; another error ends the
    // search at once.
    temp = path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return errno;

  // The error comes in by value, before close and unlink can change errno.
  auto fail = [&](int error) {
    ::close(fd);
    ::unlink(temp.c_str());
    return error;
  };
  std::size_t written = 0;
  while (written < content.size()) {
    const void* bytes = content.data() + written;
    const std::size_t count = content.size() - written;
    const ssize_t n = write ? write(fd, bytes, count) : ::write(fd, bytes, count);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(errno);
    // A write that makes no progress would be tried for ever: the disk takes nothing more.
    if (n == 0) return fail(ENOSPC);
    written += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) return fail(errno);
  // `fail` is not used from here on, since it would close the descriptor a second time.
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return error;
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return error;
  }
  return 0;
}

}  // namespace hoofline
