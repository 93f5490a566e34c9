#include "viewer/database/record_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "viewer/database/database_error.h"

namespace hoofline {

RecordFile::RecordFile(RecordFile&& other) noexcept {
  *this = std::move(other);
}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  if (this != &other) {
    Close();
    fileName_ = std::move(other.fileName_);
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

void RecordFile::Fail(const std::string& cause) const {
  throw DatabaseError((fileName_.empty() ? std::string("record file") : fileName_) + ": " + cause);
}

void RecordFile::Open(const std::string& folder, const std::string& fileName,
                      std::size_t recordSize, Access access) {
  Close();
  fileName_ = fileName;
  recordSize_ = recordSize;
  if (recordSize == 0) Fail("record size 0");

  std::string path = folder;
  if (!path.empty() && path.back() != '/') path.push_back('/');
  path += fileName;

  // The viewer never writes the database, and read-write opening fails on read-only media.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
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
  }
  ::close(fd);  // the mapping keeps the file's pages

  byteSize_ = size;
  recordCount_ = size / recordSize;
  open_ = true;
}

void RecordFile::Close() {
  if (data_ != nullptr) ::munmap(const_cast<std::uint8_t*>(data_), mappedBytes_);
  data_ = nullptr;
  mappedBytes_ = 0;
  recordCount_ = 0;
  byteSize_ = 0;
  open_ = false;
}

const std::uint8_t* RecordFile::Record(std::int64_t n) const {
  return Records(n, 1);
}

const std::uint8_t* RecordFile::Records(std::int64_t first, std::uint64_t count) const {
  if (!open_) Fail("the file is not open");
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
