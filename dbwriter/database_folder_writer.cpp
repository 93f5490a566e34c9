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
#include "dbwriter/staging_folder.h"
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

// Whether `name` is one of `names` in some letter case.
bool NamedAmong(const std::string& name, const std::vector<std::string>& names) {
  const std::string lowered = Lowered(name);
  return std::any_of(names.begin(), names.end(),
                     [&](const std::string& known) { return Lowered(known) == lowered; });
}

// Whether every entry of `folder` is a file (or a link) named one of `names` in some letter
// case: then nothing but the database stands in it, and the folder can be replaced as a whole.
bool HoldsOnly(const std::string& folder, const std::vector<std::string>& names) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return false;
  bool only = true;
  while (const dirent* entry = only ? ::readdir(dir) : nullptr) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat info {};
    only = ::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
           (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)) && NamedAmong(name, names);
  }
  ::closedir(dir);
  return only;
}

bool ExchangeFolders(const std::string& one, const std::string& other) {
  return ::renameat2(AT_FDCWD, one.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE) == 0;
}

// Puts the complete staging folder in the place of the existing `target` (owned by this user,
// with the mode and group of `old`) in one step; the old folder then stands at the staging
// path. False when it cannot be done so: a folder of another user, the current folder, a group
// that cannot be kept, a file system or a mount point that refuses the exchange.
bool ReplaceFolder(const std::string& staging, const std::string& target, const struct stat& old,
                   const FolderWriteOptions& options) {
  if (old.st_uid != ::geteuid()) return false;
  // A shell standing in the folder would be left in the removed old one.
  struct stat current {};
  if (::stat(".", &current) == 0 && current.st_dev == old.st_dev && current.st_ino == old.st_ino) {
    return false;
  }
  if (::chmod(staging.c_str(), old.st_mode & 07777) != 0) return false;
  if (old.st_gid != ::getegid() &&
      ::chown(staging.c_str(), static_cast<uid_t>(-1), old.st_gid) != 0) {
    return false;
  }
  return options.exchangeFolders ? options.exchangeFolders(staging, target)
                                 : ExchangeFolders(staging, target);
}

// Moves what was put into the old folder while the new one was written (anything but the
// database's files) into the new one, rather than remove it with the old folder.
void KeepOthers(const std::string& old, const std::string& target,
                const std::vector<std::string>& names) {
  std::vector<std::string> others;
  if (DIR* dir = ::opendir(old.c_str())) {
    while (const dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      if (name == "." || name == "..") continue;
      if (!NamedAmong(name, names)) others.push_back(name);
    }
    ::closedir(dir);
  }
  for (const std::string& name : others) {
    ::renameat2(AT_FDCWD, (fs::path(old) / name).c_str(), AT_FDCWD,
                (fs::path(target) / name).c_str(), RENAME_NOREPLACE);
  }
}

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
  StagingFolder staging(parent.string(), target.filename().string());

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
  } else if (HoldsOnly(target.string(), names) &&
             ReplaceFolder(staging.Path(), target.string(), info, folderOptions)) {
    // The whole folder at once: a reader sees the old database or the new one, never a mix.
    // The old folder stands at the staging path now and goes with it; a viewer that has its
    // files mapped keeps reading them until it loads the new ones.
    KeepOthers(staging.Path(), target.string(), names);
    SyncToDisk(parent.string());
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
