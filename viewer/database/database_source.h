#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "viewer/database/byte_source.h"
#include "viewer/database/database_names.h"

namespace hoofline {

// Where the stores find the twelve files of a database, by name ("CHART.MAP", "jockey.IDX"):
// a folder on disk (DiskFolder) or files held in memory (MemoryDatabase).
class DatabaseSource {
 public:
  virtual ~DatabaseSource() = default;

  // The folder as the messages about its files name it.
  virtual const std::string& Folder() const = 0;
  // The name that stands for `wanted` here, and a warning when others differ from it only in
  // letter case.
  virtual ResolvedName Resolve(const std::string& wanted) const = 0;
  // The bytes of the file `name` (as Resolve gave it); raises ByteSourceError with the cause.
  virtual std::unique_ptr<ByteSource> Open(const std::string& name, ReadAccess access) const = 0;
};

// The files of a folder, mapped; names are matched without regard to letter case
// (ResolveDatabaseName). The folder is listed once, at the first name resolved, so that the
// twelve files of a load cost one listing: make one for each load.
class DiskFolder final : public DatabaseSource {
 public:
  explicit DiskFolder(std::string folder) : folder_(std::move(folder)) {}

  const std::string& Folder() const override { return folder_; }
  ResolvedName Resolve(const std::string& wanted) const override;
  std::unique_ptr<ByteSource> Open(const std::string& name, ReadAccess access) const override;
  // folder + name, with a "/" between them when the folder does not end in one.
  std::string PathOf(const std::string& name) const;

 private:
  std::string folder_;
  // The folder's names, taken at the first Resolve (nullopt: it could not be listed).
  mutable bool listed_ = false;
  mutable std::optional<std::vector<std::string>> names_;
};

// Database files held in memory, for tests and the fuzzer: a name matches only as it is spelled.
// A missing file fails to open as a missing file on disk does ("No such file or directory").
class MemoryDatabase final : public DatabaseSource {
 public:
  using Bytes = std::vector<std::uint8_t>;

  // `folder` is only the name the messages give the database.
  explicit MemoryDatabase(std::string folder = "memory") : folder_(std::move(folder)) {}

  // Puts (or replaces) a file. The stores opened before keep the bytes they were opened over.
  void Put(const std::string& name, Bytes bytes);
  void Remove(const std::string& name);
  // The file's bytes, or nullptr when there is no such file.
  const Bytes* Find(const std::string& name) const;

  const std::string& Folder() const override { return folder_; }
  ResolvedName Resolve(const std::string& wanted) const override { return {wanted, {}}; }
  std::unique_ptr<ByteSource> Open(const std::string& name, ReadAccess access) const override;

 private:
  std::string folder_;
  std::map<std::string, std::shared_ptr<const Bytes>> files_;
};

}  // namespace hoofline
