#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace hoofline {

// What a database file was when it was opened; a file replaced or rewritten since differs in at
// least one of these.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  std::int64_t modifiedNs = 0;  // modification time, nanoseconds since 1970
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// How a file is going to be read, as a hint for the kernel's read-ahead.
enum class ReadAccess {
  Normal,  // no hint
  Random,  // a record here and there: no read-around
  // Read whole at start (CHART.MAP's walk), then here and there: large pages, so that the first
  // read takes the file in large pieces and every later mapping of it maps large pages.
  Whole,
  // Read whole at start, then at random (HORSE.MAP): large pages, and no read-around after.
  WholeThenRandom,
};

// The cause of a failed open ("No such file or directory"); the record file adds the names.
class ByteSourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The bytes of one database file, fixed for as long as the source lives: a mapped file
// (MappedFile) or bytes held in memory (ByteBuffer). The bytes are read through the plain
// pointer that Data() gives, never through a call per record.
class ByteSource {
 public:
  ByteSource() = default;
  ByteSource(const ByteSource&) = delete;
  ByteSource& operator=(const ByteSource&) = delete;
  virtual ~ByteSource() = default;

  // Size() bytes from Data() (nullptr when there are none).
  const std::uint8_t* Data() const { return data_; }
  std::uint64_t Size() const { return size_; }
  // The read guard's slot of a mapping (-1: the bytes cannot fault), for a check without a call.
  int GuardSlot() const { return guardSlot_; }
  // The file as it was when it was opened.
  const FileIdentity& Identity() const { return identity_; }

  // What the file is now; nullopt when it cannot be examined (gone, or no access). Bytes that
  // live only in memory never change.
  virtual std::optional<FileIdentity> IdentityNow() const = 0;
  // Changes the read-ahead hint (a mapping only).
  virtual void Advise(ReadAccess access) const = 0;
  // Asks for [offset, offset + length) to be read from the disk now, in one request, before the
  // reads that need it (a mapping only; the bytes are the same either way).
  virtual void WillNeed(std::uint64_t /*offset*/, std::uint64_t /*length*/) const {}

 protected:
  const std::uint8_t* data_ = nullptr;
  std::uint64_t size_ = 0;
  int guardSlot_ = -1;
  FileIdentity identity_;
};

// Bytes held in memory, shared with whoever made them (a test's fixture, a fuzzer input).
class ByteBuffer final : public ByteSource {
 public:
  explicit ByteBuffer(std::shared_ptr<const std::vector<std::uint8_t>> bytes);
  std::optional<FileIdentity> IdentityNow() const override { return identity_; }
  void Advise(ReadAccess) const override {}

 private:
  std::shared_ptr<const std::vector<std::uint8_t>> bytes_;
};

}  // namespace hoofline
