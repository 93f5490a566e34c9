/*
 * Gives checked access to fixed-size records lying in the bytes of a ByteSource. Opening resolves
 * the name, takes the source and copies its data pointer, size and fault mark into members, so
 * that a look-up in the header touches only those. A look-up that fails the inline test comes
 * here, where the exact error is chosen or an empty range is allowed. Record pointers last only
 * until the file is closed, reopened or assigned to.
 */
#include "viewer/database/record_file.h"

#include <algorithm>
#include <utility>

#include "viewer/database/database_error.h"
#include "viewer/database/database_names.h"
#include "viewer/database/read_guard.h"

namespace hoofline {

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
    source_ = std::move(other.source_);
    // The moved-from object gets the mark that never changes, not null, because Faulted
    // dereferences the pointer without a test.
    faultMark_ = std::exchange(other.faultMark_, ReadGuard::FaultMark(-1));
    recordSize_ = std::exchange(other.recordSize_, 0);
    recordCount_ = std::exchange(other.recordCount_, 0);
    byteSize_ = std::exchange(other.byteSize_, 0);
    data_ = std::exchange(other.data_, nullptr);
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
  Open(DiskFolder(folder), fileName, recordSize, access);
}

void RecordFile::Open(const DatabaseSource& database, const std::string& fileName,
                      std::size_t recordSize, Access access) {
  Close();
  fileName_ = fileName;
  folder_ = database.Folder();
  recordSize_ = recordSize;
  ResolvedName resolved = database.Resolve(fileName);
  diskName_ = std::move(resolved.name);
  nameWarning_ = std::move(resolved.warning);
  // Checked once the names are set, so that the message can name the file, and before the division
  // below.
  if (recordSize == 0) Fail("record size 0");

  try {
    source_ = database.Open(diskName_, access);
  } catch (const ByteSourceError& error) {
    Fail(error.what());
  }
  data_ = source_->Data();
  faultMark_ = ReadGuard::FaultMark(source_->GuardSlot());
  byteSize_ = source_->Size();
  // Whole records only: 70 bytes with 32-byte records give 2, and the last 6 bytes cannot be
  // reached.
  recordCount_ = byteSize_ / recordSize;
  open_ = true;
}

void RecordFile::Advise(Access access) const {
  if (source_ != nullptr) source_->Advise(access);
}

void RecordFile::WillNeed(std::int64_t first, std::int64_t count) const {
  if (source_ == nullptr || count <= 0) return;
  // A negative start would become a huge offset in the unsigned cast below.
  first = std::max<std::int64_t>(first, 0);
  source_->WillNeed(static_cast<std::uint64_t>(first) * recordSize_,
                    static_cast<std::uint64_t>(count) * recordSize_);
}

void RecordFile::Close() {
  source_.reset();  // unmaps a mapped file
  // The guard can hand a released slot to another mapping, whose fault must not show up here. The
  // names are kept, so a look-up after closing still says which file it was.
  faultMark_ = ReadGuard::FaultMark(-1);
  data_ = nullptr;
  recordCount_ = 0;
  byteSize_ = 0;
  open_ = false;
}

const FileIdentity& RecordFile::Identity() const {
  static const FileIdentity kNone;
  return source_ != nullptr ? source_->Identity() : kNone;
}

std::optional<FileIdentity> RecordFile::IdentityNow() const {
  if (source_ == nullptr) return std::nullopt;
  return source_->IdentityNow();
}

void RecordFile::FailChanged() const {
  throw DatabaseError(Named() + " changed while it was being read; try again");
}

const std::uint8_t* RecordFile::RecordsOrFail(std::int64_t first, std::uint64_t count) const {
  if (!open_) Fail("the file is not open");
  CheckIntact();
  if (first < 0) Fail("record " + std::to_string(first) + " is before the start of the file");
  const auto start = static_cast<std::uint64_t>(first);
  // An empty range may start right at the end: with 10 records, start 10 and count 0 pass, while
  // start 11 fails below. A horse list of length 0 at the end of its file relies on this.
  if (count == 0 && start <= recordCount_)
    return data_ == nullptr ? nullptr : data_ + start * recordSize_;
  // Compared by subtraction so that no sum can overflow.
  if (start >= recordCount_ || count > recordCount_ - start) {
    // Names the first record that is missing: of 10 records, a request for 5 from record 8 reports
    // record 10, and one from record 12 reports 12.
    const std::uint64_t bad = start >= recordCount_ ? start : recordCount_;
    Fail("record " + std::to_string(bad) + " is past the end of the file (" +
         std::to_string(recordCount_) + " records)");
  }
  return data_ + start * recordSize_;
}

const std::uint8_t* RecordFile::Header() const {
  // A file that is not open skips this message and gets its own error from Record.
  if (open_ && recordCount_ == 0) {
    Fail("the file is too short for its header record (" + std::to_string(byteSize_) + " bytes, " +
         std::to_string(recordSize_) + " needed)");
  }
  return Record(0);
}

}  // namespace hoofline
