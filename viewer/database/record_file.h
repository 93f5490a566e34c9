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

  // Opens folder + fileName read-only. A missing or unreadable file raises DatabaseError
  // ("HORSE.MAP: No such file or directory"). An empty file opens with 0 records.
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

 private:
  std::string fileName_;
  std::size_t recordSize_ = 0;
  std::uint64_t recordCount_ = 0;
  const std::uint8_t* data_ = nullptr;
  std::size_t mappedBytes_ = 0;
  bool open_ = false;
};

}  // namespace hoofline
