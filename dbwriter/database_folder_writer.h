#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dbwriter/database_image.h"
#include "dbwriter/world.h"

namespace hoofline::dbwriter {

// How WriteDatabaseFolder treats the target folder and what it adds to the twelve files.
struct FolderWriteOptions {
  // A folder that already holds database files is refused unless this is set.
  bool replace = false;
  // Further files written by `writeExtras` into the staging folder once the twelve are complete;
  // they are renamed in after the twelve.
  std::vector<std::string> extraFiles;
  std::function<void(const std::string& stagingFolder)> writeExtras;
  // A test seam: called after each of the twelve files is complete in the staging folder.
  FileWrittenHook afterFile;
  // A test seam: swaps the staging folder and the target folder in one step, false when the
  // file system refuses (the default is renameat2 with RENAME_EXCHANGE).
  std::function<bool(const std::string& staging, const std::string& target)> exchangeFolders;
};

// Writes the database of `world` into `folder` so that the folder never holds a half-written
// database: the files go into a new folder beside it (".NAME.new-XXXXXX"), are flushed to disk,
// and only when all are complete do they take the old ones' place. A missing target folder is
// the staging folder renamed as a whole; an existing one that holds nothing but database files
// is swapped with it in one step (renameat2 RENAME_EXCHANGE) and the old folder removed, so a
// reader sees the old database or the new one, never a mix. A folder that holds other files
// too, belongs to another user, is the current folder, or is on a file system that refuses the
// swap has the new files renamed in one by one instead. A failure removes the staging folder
// and leaves `folder` as it was; staging folders that killed runs left behind are removed by the
// next write of the same folder. `folder` itself must not be a symbolic link; links among its
// files are replaced, never followed. Raises WriterError; a folder that holds database files
// (any of the twelve names, in any letter case) is refused unless `replace` is set.
DatabaseLayout WriteDatabaseFolder(const World& world, const std::string& folder,
                                   const WriteOptions& options = {},
                                   const FolderWriteOptions& folderOptions = {});

// The names in `folder` that are one of the twelve database file names in some letter case.
std::vector<std::string> DatabaseFilesIn(const std::string& folder);

}  // namespace hoofline::dbwriter
