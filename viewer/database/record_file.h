#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "viewer/database/byte_source.h"
#include "viewer/database/database_source.h"
#include "viewer/database/mapped_file.h"
#include "viewer/database/read_guard.h"

namespace hoofline {

// A read-only file of fixed-size records over the bytes of a ByteSource: a file mapped into
// memory for the whole run, or bytes held in memory. Every record number is checked against the
// size taken at open; a bad one raises DatabaseError naming the file, the record and the cause.
// A record is a pointer into the bytes: never one system call, nor a call through the source,
// per record.
class RecordFile {
 public:
  using Access = ReadAccess;

  RecordFile() = default;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;
  RecordFile(RecordFile&& other) noexcept;
  RecordFile& operator=(RecordFile&& other) noexcept;
  ~RecordFile();

  // Opens folder + fileName read-only (a "/" is put between them when the folder does not end in
  // one); the name is matched without regard to letter case (ResolveDatabaseName). Every error
  // names the folder and the file ("/home/u/Data: HORSE.MAP: No such file or directory"). Only a
  // regular file is opened, never blocking on a pipe or a device. An empty file opens with 0
  // records and is not mapped. Opening an open file closes it first. Access::Random tells the
  // kernel not to read ahead (for files read at random); Normal gives no hint; Whole and
  // WholeThenRandom map a file read whole at start with large pages (see ReadAccess).
  void Open(const std::string& folder, const std::string& fileName, std::size_t recordSize,
            Access access = Access::Normal);
  // The same over any source of database files: the name is resolved by the source (letter case
  // on disk only), and every error names the source's folder and the file.
  void Open(const DatabaseSource& database, const std::string& fileName, std::size_t recordSize,
            Access access = Access::Normal);
  void Close();
  bool IsOpen() const { return open_; }
  // Changes the access hint of an open file (for a file walked once, then read at random).
  void Advise(Access access) const;
  // Asks for records [first, first + count) (cut to the file) to be read from the disk in one
  // request, ahead of the reads that follow: a hint, never an error.
  void WillNeed(std::int64_t first, std::int64_t count) const;

  // The name asked for, and the name found on disk (they differ in letter case only).
  const std::string& FileName() const { return fileName_; }
  const std::string& DiskName() const { return diskName_; }
  const std::string& Folder() const { return folder_; }
  std::string Path() const;
  // Set when other files differ from DiskName() only in letter case: which one is read.
  const std::string& NameWarning() const { return nameWarning_; }
  // The file as it was when it was opened, and as it is now (nullopt: it cannot be examined).
  // Bytes held in memory never change.
  const FileIdentity& Identity() const;
  std::optional<FileIdentity> IdentityNow() const;

  // Raises DatabaseError ("<folder>: CHART.IDX changed while it was being read; try again") when
  // a read of the mapping faulted because the file was cut (see ReadGuard). Every record look-up
  // checks this first; a store checks it again after copying values out of a record.
  void CheckIntact() const {
    if (Faulted()) FailChanged();
  }
  bool Faulted() const { return faultMark_->load(std::memory_order_acquire); }
  // Raises DatabaseError naming the folder and this file with `cause`.
  [[noreturn]] void Fail(const std::string& cause) const;
  // "<folder>: <file>", as every message about this file begins.
  std::string Named() const;
  std::size_t RecordSize() const { return recordSize_; }
  // Whole records in the file (a cut-off tail record does not count).
  std::uint64_t RecordCount() const { return recordCount_; }

  // Pointer to the RecordSize() bytes of record n; raises DatabaseError when n is negative or at
  // or past RecordCount(), or the file is not open.
  const std::uint8_t* Record(std::int64_t n) const { return Records(n, 1); }
  // Pointer to `count` consecutive records from record `first`, all checked at once, for walks
  // over many records without a check per record.
  const std::uint8_t* Records(std::int64_t first, std::uint64_t count) const {
    const auto start = static_cast<std::uint64_t>(first);
    if (open_ && !Faulted() && first >= 0 && count != 0 && start < recordCount_ &&
        count <= recordCount_ - start) {
      return data_ + start * recordSize_;
    }
    return RecordsOrFail(first, count);
  }
  // The same `count` records for a hint that must never raise: nullptr when any of them lies
  // outside the file, the file is not open or a read of it has faulted.
  const std::uint8_t* RecordsIfInside(std::int64_t first, std::uint64_t count) const noexcept {
    if (!open_ || first < 0 || Faulted()) return nullptr;
    const auto start = static_cast<std::uint64_t>(first);
    if (start >= recordCount_ || count > recordCount_ - start) return nullptr;
    return data_ + start * recordSize_;
  }
  // Record 0, which the searched files use as their header; a file too short to hold one raises
  // DatabaseError ("CHART.MAP: the file is too short for its header record (5 bytes, 8 needed)").
  const std::uint8_t* Header() const;
  // The file's size in bytes, taken at open.
  std::uint64_t ByteSize() const { return byteSize_; }

 private:
  // Records () for every case but a plain one: raises its errors, or gives an empty range.
  const std::uint8_t* RecordsOrFail(std::int64_t first, std::uint64_t count) const;
  [[noreturn]] void FailChanged() const;

  std::string fileName_;
  std::string diskName_;
  std::string folder_;
  std::string nameWarning_;
  std::unique_ptr<ByteSource> source_;
  // Taken from the source at open, so that a record look-up reads only these.
  const std::atomic<bool>* faultMark_ = ReadGuard::FaultMark(-1);
  std::size_t recordSize_ = 0;
  std::uint64_t recordCount_ = 0;
  std::uint64_t byteSize_ = 0;
  const std::uint8_t* data_ = nullptr;
  bool open_ = false;
};

}  // namespace hoofline
