#include "viewer/database/record_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "viewer/database/database_error.h"
#include "viewer/database/database_names.h"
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

int AdviceFor(RecordFile::Access access) {
  return access == RecordFile::Access::Random ? MADV_RANDOM : MADV_NORMAL;
}

}  // namespace

bool CurrentIdentity(const std::string& path, FileIdentity& identity) {
  struct stat info {};
  if (::fstatat(AT_FDCWD, path.c_str(), &info, 0) != 0) return false;
  identity = IdentityOf(info);
  return true;
}

RecordFile::RecordFile(RecordFile&& other) noexcept {
  *this = std::move(other);
}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  if (this != &other) {
    Close();
    fileName_ = std::move(other.fileName_);
    diskName_ = std::move(other.diskName_);
    folder_ = std::move(other.folder_);
    nameWarning_ = std::move(other.nameWarning_);
    identity_ = std::exchange(other.identity_, {});
    guardSlot_ = std::exchange(other.guardSlot_, -1);
    recordSize_ = std::exchange(other.recordSize_, 0);
    recordCount_ = std::exchange(other.recordCount_, 0);
    byteSize_ = std::exchange(other.byteSize_, 0);
    data_ = std::exchange(other.data_, nullptr);
    mappedBytes_ = std::exchange(other.mappedBytes_, 0);
    open_ = std::exchange(other.open_, false);
  }
  return *this;
}

RecordFile::~RecordFile() {
  Close();
}

// "<folder>: <file>", the way every message begins.
std::string RecordFile::Named() const {
  const std::string& name = diskName_.empty() ? fileName_ : diskName_;
  std::string named = name.empty() ? std::string("record file") : name;
  if (!folder_.empty()) named = FolderForMessages(folder_) + ": " + named;
  return named;
}

void RecordFile::Fail(const std::string& cause) const {
  throw DatabaseError(Named() + ": " + cause);
}

std::string RecordFile::Path() const {
  std::string path = folder_;
  if (!path.empty() && path.back() != '/') path.push_back('/');
  return path + diskName_;
}

void RecordFile::Open(const std::string& folder, const std::string& fileName,
                      std::size_t recordSize, Access access) {
  Close();
  fileName_ = fileName;
  folder_ = folder;
  recordSize_ = recordSize;
  const ResolvedName resolved = ResolveDatabaseName(folder, fileName);
  diskName_ = resolved.name;
  nameWarning_ = resolved.warning;
  if (recordSize == 0) Fail("record size 0");

  // The viewer never writes the database, and read-write opening fails on read-only media.
  // O_NONBLOCK: opening a named pipe would otherwise wait for a writer for ever; nothing but a
  // regular file is read anyway.
  const int fd = ::open(Path().c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) Fail(std::strerror(errno));

  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    const int error = errno;
    ::close(fd);
    Fail(std::strerror(error));
  }
  if (S_ISDIR(info.st_mode)) {
    ::close(fd);
    Fail(std::strerror(EISDIR));
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    Fail("not a regular file");
  }

  const auto size = static_cast<std::uint64_t>(info.st_size);
  if (size > 0) {
    // An empty file cannot be mapped (EINVAL); it simply has no records.
    void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (mapped == MAP_FAILED) {
      const int error = errno;
      ::close(fd);
      Fail(std::strerror(error));
    }
    // Without read-around a cold look-up in a big file reads a few pages, not megabytes. The
    // backward start-up walk gets no hint: both hints make a cold backward walk much slower.
    if (access == Access::Random) ::madvise(mapped, size, MADV_RANDOM);
    data_ = static_cast<const std::uint8_t*>(mapped);
    mappedBytes_ = size;
    guardSlot_ = ReadGuard::Register(mapped, size);
  }
  ::close(fd);  // the mapping keeps the file's pages

  identity_ = IdentityOf(info);
  byteSize_ = size;
  recordCount_ = size / recordSize;
  open_ = true;
}

void RecordFile::Advise(Access access) const {
  if (data_ != nullptr)
    ::madvise(const_cast<std::uint8_t*>(data_), mappedBytes_, AdviceFor(access));
}

void RecordFile::Close() {
  if (guardSlot_ >= 0) ReadGuard::Unregister(guardSlot_);
  guardSlot_ = -1;
  if (data_ != nullptr) ::munmap(const_cast<std::uint8_t*>(data_), mappedBytes_);
  data_ = nullptr;
  mappedBytes_ = 0;
  recordCount_ = 0;
  byteSize_ = 0;
  identity_ = {};
  open_ = false;
}

bool RecordFile::Faulted() const {
  return ReadGuard::Faulted(guardSlot_);
}

void RecordFile::CheckIntact() const {
  if (Faulted()) throw DatabaseError(Named() + " changed while it was being read; try again");
}

const std::uint8_t* RecordFile::Record(std::int64_t n) const {
  return Records(n, 1);
}

const std::uint8_t* RecordFile::Records(std::int64_t first, std::uint64_t count) const {
  if (!open_) Fail("the file is not open");
  CheckIntact();
  if (first < 0) Fail("record " + std::to_string(first) + " is before the start of the file");
  const auto start = static_cast<std::uint64_t>(first);
  if (count == 0 && start <= recordCount_)
    return data_ == nullptr ? nullptr : data_ + start * recordSize_;
  // Compared by subtraction so that no sum can overflow.
  if (start >= recordCount_ || count > recordCount_ - start) {
    const std::uint64_t bad = start >= recordCount_ ? start : recordCount_;
    Fail("record " + std::to_string(bad) + " is past the end of the file (" +
         std::to_string(recordCount_) + " records)");
  }
  return data_ + start * recordSize_;
}

const std::uint8_t* RecordFile::Header() const {
  if (open_ && recordCount_ == 0) {
    Fail("the file is too short for its header record (" + std::to_string(byteSize_) + " bytes, " +
         std::to_string(recordSize_) + " needed)");
  }
  return Record(0);
}

}  // namespace hoofline
