/*
 * Supplies database files by name, from a folder through MappedFile or from byte vectors held in
 * memory. Callers resolve a name first and open what that returned, since Open itself does no case
 * matching.
 */
#include "viewer/database/database_source.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "viewer/database/mapped_file.h"

namespace hoofline {

ResolvedName DiskFolder::Resolve(const std::string& wanted) const {
  // The flag, not names_, marks the listing as done, so a failed listing is not tried again
  // either.
  if (!listed_) {
    names_ = ListFolder(folder_);
    listed_ = true;
  }
  return ResolveAmong(names_, wanted);
}

std::string DiskFolder::PathOf(const std::string& name) const {
  std::string path = folder_;
  // An empty folder must stay empty: adding "/" would turn a relative name into one at the root.
  if (!path.empty() && path.back() != '/') path.push_back('/');
  return path + name;
}

std::unique_ptr<ByteSource> DiskFolder::Open(const std::string& name, ReadAccess access) const {
  return std::make_unique<MappedFile>(PathOf(name), access);
}

void MemoryDatabase::Put(const std::string& name, Bytes bytes) {
  files_[name] = std::make_shared<const Bytes>(std::move(bytes));
}

void MemoryDatabase::Remove(const std::string& name) {
  files_.erase(name);
}

// The pointer is borrowed and ends with a Put or Remove of that name, unless an opened source
// still shares the bytes.
const MemoryDatabase::Bytes* MemoryDatabase::Find(const std::string& name) const {
  const auto found = files_.find(name);
  return found == files_.end() ? nullptr : found->second.get();
}

std::unique_ptr<ByteSource> MemoryDatabase::Open(const std::string& name, ReadAccess) const {
  const auto found = files_.find(name);
  if (found == files_.end()) throw ByteSourceError(std::strerror(ENOENT));
  return std::make_unique<ByteBuffer>(found->second);
}

}  // namespace hoofline
