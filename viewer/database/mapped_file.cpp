#include "viewer/database/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "viewer/database/read_guard.h"

namespace hoofline {

namespace {

FileIdentity IdentityOf(const struct stat& info) {
  FileIdentity identity;
  identity.device = static_cast<std::uint64_t>(info.st_dev);
  identity.inode = static_cast<std::uint64_t>(info.st_ino);
  identity.size = static_cast<std::uint64_t>(info.st_size);
  identity.modifiedNs = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 +
                        static_cast<std::int64_t>(info.st_mtim.tv_nsec);
  return identity;
}

bool ReadAtRandom(ReadAccess access) {
  return access == ReadAccess::Random || access == ReadAccess::WholeThenRandom;
}

bool ReadWhole(ReadAccess access) {
  return access == ReadAccess::Whole || access == ReadAccess::WholeThenRandom;
}

// The hints for a file read whole at start and of the read-ahead; each is only a hint, and a
// kernel that does not know one goes on without it.
void AdviseMapping(void* mapped, std::uint64_t size, ReadAccess access) {
  // Large pages: the first read of the file fills the page cache with 2 MB pieces (read 2 to 4 MB
  // at a time), and every later mapping of it, advised or not, then maps those pieces whole
  // instead of faulting in 4 kB pages one by one. Wrong for a file read at random only: each
  // cold look-up would read megabytes.
  if (ReadWhole(access)) ::madvise(mapped, size, MADV_HUGEPAGE);
  ::madvise(mapped, size, ReadAtRandom(access) ? MADV_RANDOM : MADV_NORMAL);
}

// Closes the descriptor and raises the cause.
[[noreturn]] void FailAndClose(int fd, const char* cause) {
  ::close(fd);
  throw ByteSourceError(cause);
}

}  // namespace

bool CurrentIdentity(const std::string& path, FileIdentity& identity) {
  struct stat info {};
  if (::fstatat(AT_FDCWD, path.c_str(), &info, 0) != 0) return false;
  identity = IdentityOf(info);
  return true;
}

MappedFile::MappedFile(std::string path, ReadAccess access) : path_(std::move(path)) {
  // The viewer never writes the database, and read-write opening fails on read-only media.
  // O_NONBLOCK: opening a named pipe would otherwise wait for a writer for ever; nothing but a
  // regular file is read anyway.
  const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) throw ByteSourceError(std::strerror(errno));

  struct stat info {};
  if (::fstat(fd, &info) != 0) FailAndClose(fd, std::strerror(errno));
  if (S_ISDIR(info.st_mode)) FailAndClose(fd, std::strerror(EISDIR));
  if (!S_ISREG(info.st_mode)) FailAndClose(fd, "not a regular file");

  const auto size = static_cast<std::uint64_t>(info.st_size);
  if (size > 0) {
    // An empty file cannot be mapped (EINVAL); it simply has no bytes.
    void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (mapped == MAP_FAILED) FailAndClose(fd, std::strerror(errno));
    // Without read-around a cold look-up in a big file reads a few pages, not megabytes. The
    // backward start-up walk gets no read-ahead hint: both make a cold backward walk much slower.
    if (access != ReadAccess::Normal) AdviseMapping(mapped, size, access);
    data_ = static_cast<const std::uint8_t*>(mapped);
    size_ = size;
    guardSlot_ = ReadGuard::Register(mapped, size);
  }
  ::close(fd);  // the mapping keeps the file's pages
  identity_ = IdentityOf(info);
}

MappedFile::~MappedFile() {
  if (guardSlot_ >= 0) ReadGuard::Unregister(guardSlot_);
  if (data_ != nullptr) ::munmap(const_cast<std::uint8_t*>(data_), size_);
}

std::optional<FileIdentity> MappedFile::IdentityNow() const {
  FileIdentity now;
  if (!CurrentIdentity(path_, now)) return std::nullopt;
  return now;
}

void MappedFile::WillNeed(std::uint64_t offset, std::uint64_t length) const {
  if (data_ == nullptr || offset >= size_) return;
  constexpr std::uint64_t kPage = 4096;
  const std::uint64_t begin = offset & ~(kPage - 1);
  const std::uint64_t end = std::min(offset + std::min(length, size_ - offset), size_);
  ::madvise(const_cast<std::uint8_t*>(data_) + begin, end - begin, MADV_WILLNEED);
}

void MappedFile::Advise(ReadAccess access) const {
  if (data_ != nullptr) AdviseMapping(const_cast<std::uint8_t*>(data_), size_, access);
}

}  // namespace hoofline
