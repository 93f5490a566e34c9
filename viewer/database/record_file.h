#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace hoofline {

// A read-only file of fixed-size records, mapped into memory for the whole run.
// Every record number is checked against the size taken at open; a bad one raises
// DatabaseError naming the file, the record and the cause. Never one system call per record.
class RecordFile {
 public:
  enum class Access { Normal, Random };

  RecordFile() = default;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;
  RecordFile(RecordFile&& other) noexcept;
  RecordFile& operator=(RecordFile&& other) noexcept;
  ~RecordFile();

  // Opens folder + fileName read-only (a "/" is put between them when the folder does not end in
  // one). A missing or unreadable file raises DatabaseError ("HORSE.MAP: No such file or
  // directory"). An empty file opens with 0 records and is not mapped. Opening an open file
  // closes it first. Access::Random tells the kernel not to read ahead (for the big file read at
  // random); Normal gives no hint.
  void Open(const std::string& folder, const std::string& fileName, std::size_t recordSize,
            Access access = Access::Normal);
  void Close();
  bool IsOpen() const { return open_; }

  const std::string& FileName() const { return fileName_; }
  std::size_t RecordSize() const { return recordSize_; }
  // Whole records in the file (a cut-off tail record does not count).
  std::uint64_t RecordCount() const { return recordCount_; }

  // Pointer to the RecordSize() bytes of record n; raises DatabaseError when n is negative or at
  // or past RecordCount(), or the file is not open.
  const std::uint8_t* Record(std::int64_t n) const;
  // Pointer to `count` consecutive records from record `first`, all checked at once, for walks
  // over many records without a check per record.
  const std::uint8_t* Records(std::int64_t first, std::uint64_t count) const;
  // Record 0, which the searched files use as their header; a file too short to hold one raises
  // DatabaseError ("CHART.MAP: the file is too short for its header record (5 bytes, 8 needed)").
  const std::uint8_t* Header() const;
  // The file's size in bytes, taken at open.
  std::uint64_t ByteSize() const { return byteSize_; }

 private:
  std::string fileName_;
  std::size_t recordSize_ = 0;
  std::uint64_t recordCount_ = 0;
  std::uint64_t byteSize_ = 0;
  const std::uint8_t* data_ = nullptr;
  std::size_t mappedBytes_ = 0;
  bool open_ = false;

  [[noreturn]] void Fail(const std::string& cause) const;
};

}  // namespace hoofline
