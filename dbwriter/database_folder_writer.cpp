#include "dbwriter/database_folder_writer.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "dbwriter/database_writer.h"
#include "dbwriter/writer_error.h"

namespace hoofline::dbwriter {

namespace fs = std::filesystem;

namespace {

std::string Lowered(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return text;
}

std::string ErrnoText(const std::string& path, int error) {
  return path + ": " + std::strerror(error);
}

// Flushes a complete file (or folder) to disk, so that the renames never publish a file whose
// bytes are still only in memory.
void SyncToDisk(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) throw WriterError(ErrnoText(path, errno));
  const int result = ::fsync(fd);
  const int error = errno;
  ::close(fd);
  if (result != 0) throw WriterError(ErrnoText(path, error));
}

mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// Removes the staging folder unless it was handed over.
class StagingFolder {
 public:
  explicit StagingFolder(const std::string& pattern) {
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (::mkdtemp(buffer.data()) == nullptr) throw WriterError(ErrnoText(pattern, errno));
    path_ = buffer.data();
  }
  ~StagingFolder() {
    if (path_.empty()) return;
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  StagingFolder(const StagingFolder&) = delete;
  StagingFolder& operator=(const StagingFolder&) = delete;

  const std::string& Path() const { return path_; }
  void Release() { path_.clear(); }

 private:
  std::string path_;
};

}  // namespace

std::vector<std::string> DatabaseFilesIn(const std::string& folder) {
  std::vector<std::string> found;
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return found;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    for (const char* databaseName : kDatabaseFileNames) {
      if (Lowered(name) == Lowered(databaseName)) found.push_back(name);
    }
  }
  ::closedir(dir);
  std::sort(found.begin(), found.end());
  return found;
}

DatabaseLayout WriteDatabaseFolder(const World& world, const std::string& folder,
                                   const WriteOptions& options,
                                   const FolderWriteOptions& folderOptions) {
  if (folder.empty()) throw WriterError("no folder given");
  std::error_code ec;
  fs::path target = fs::absolute(folder, ec).lexically_normal();
  if (ec) throw WriterError(folder + ": " + ec.message());
  if (!target.has_filename()) target = target.parent_path();  // "db/" names "db"
  if (!target.has_filename() || target == target.root_path()) {
    throw WriterError(folder + ": not a folder a database can be written into");
  }
  const std::string& shown = folder;

  struct stat info {};
  const bool exists = ::lstat(target.c_str(), &info) == 0;
  if (!exists && errno != ENOENT) throw WriterError(ErrnoText(shown, errno));
  if (exists && S_ISLNK(info.st_mode)) {
    throw WriterError(shown + ": a symbolic link; the database is not written through it");
  }
  if (exists && !S_ISDIR(info.st_mode)) throw WriterError(shown + ": not a folder");
  if (exists && !folderOptions.replace) {
    const std::vector<std::string> present = DatabaseFilesIn(target.string());
    if (!present.empty()) {
      std::string names;
      for (const std::string& name : present) names += (names.empty() ? "" : ", ") + name;
      throw WriterError(shown + ": holds a database already (" + names +
                        "); give --force to replace it");
    }
  }

  const fs::path parent = target.parent_path();
  fs::create_directories(parent, ec);
  if (ec) throw WriterError(parent.string() + ": " + ec.message());
  StagingFolder staging((parent / ("." + target.filename().string() + ".new-XXXXXX")).string());

  DatabaseLayout layout = WriteDatabase(world, staging.Path(), options, folderOptions.afterFile);
  if (folderOptions.writeExtras) folderOptions.writeExtras(staging.Path());
  std::vector<std::string> names(kDatabaseFileNames.begin(), kDatabaseFileNames.end());
  names.insert(names.end(), folderOptions.extraFiles.begin(), folderOptions.extraFiles.end());
  for (const std::string& name : names) SyncToDisk(staging.Path() + "/" + name);
  SyncToDisk(staging.Path());

  if (!exists) {
    // The whole folder at once: it appears complete or not at all.
    if (::rename(staging.Path().c_str(), target.c_str()) != 0) {
      throw WriterError(ErrnoText(shown, errno));
    }
    staging.Release();
    // mkdtemp made it 0700; a data folder gets the mode a plain mkdir would give.
    ::chmod(target.c_str(), 0777 & ~CurrentUmask());
  } else {
    // Each file replaces its namesake (a link in its place is replaced, not followed); an old
    // file under another letter case would be read instead of the new one, so it goes.
    for (const std::string& old : DatabaseFilesIn(target.string())) {
      bool exact = false;
      for (const char* name : kDatabaseFileNames) exact = exact || old == name;
      if (!exact && ::unlink((target / old).c_str()) != 0) {
        throw WriterError(ErrnoText((target / old).string(), errno));
      }
    }
    for (const std::string& name : names) {
      if (::rename((staging.Path() + "/" + name).c_str(), (target / name).c_str()) != 0) {
        throw WriterError(ErrnoText((target / name).string(), errno));
      }
    }
    SyncToDisk(target.string());
  }
  return layout;
}

}  // namespace hoofline::dbwriter
