#pragma once

#include <optional>
#include <string>

#include "viewer/database/byte_source.h"

namespace hoofline {

// A database file mapped read-only into memory for as long as the object lives, its mapping
// registered with the read guard (so a file cut while it is read reads as zeros and is marked
// faulted instead of killing the process).
class MappedFile final : public ByteSource {
 public:
  // Opens and maps `path`. Only a regular file is opened, never blocking on a pipe or a device.
  // An empty file is not mapped (it has no bytes). Random access tells the kernel not to read
  // ahead (for files read at random); Normal gives no hint; a file read whole at start is mapped
  // with large pages (see ReadAccess). Raises ByteSourceError with the
  // cause ("No such file or directory", "Is a directory", "not a regular file").
  MappedFile(std::string path, ReadAccess access);
  ~MappedFile() override;

  // One fstatat of the path, following links.
  std::optional<FileIdentity> IdentityNow() const override;
  // Changes the read-ahead hint; large pages, once asked for, stay.
  void Advise(ReadAccess access) const override;
  void WillNeed(std::uint64_t offset, std::uint64_t length) const override;

 private:
  std::string path_;
};

// The identity of the file at `path` now (one fstatat, following links); false when it cannot be
// examined (gone, or no access).
bool CurrentIdentity(const std::string& path, FileIdentity& identity);

}  // namespace hoofline
