#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "viewer/database/database_load.h"

namespace hoofline {

// The twelve files of a database, in the order of the start-up load.
std::vector<const RecordFile*> DatabaseFiles(const Database& db);

// Whether the files on disk are other than the ones mapped: for each open file one fstatat,
// compared on device, inode, size and modification time; or a read of a mapping faulted (the
// file was cut while it was read), so it must be mapped again. Files held in memory never
// change.
bool DatabaseChanged(const Database& db);
// The first file for which DatabaseChanged holds, or nullptr.
const RecordFile* FirstChangedFile(const Database& db);

// Notices a database updated while it is open (the daily delivery copied over Data/) before a
// command reads it, and loads the new files in its place.
class DatabaseWatch {
 public:
  struct Timing {
    std::chrono::milliseconds stable{1000};    // unchanged this long before the new files load
    std::chrono::milliseconds poll{100};       // looked at again after this
    std::chrono::milliseconds longest{10000};  // files that never settle load after this
  };
  Timing timing;
  // false: a changed database is not loaded again; Refresh raises "<folder>: <FILE> changed
  // while it was being read; try again" instead (for a one-shot command, whose output must come
  // from one database).
  bool reload = true;
  // How the wait sleeps (tests change the files while it waits).
  std::function<void(std::chrono::milliseconds)> sleep;
  // A test seam: runs after every check, between the check and the command's reads.
  static inline std::function<void()> afterCheck;

  // Before a command. When DatabaseChanged: waits until the files have been stable for
  // timing.stable, then runs the start-up load (counts, day tables, current persons) over the
  // same folder with the same options into a new database, which then replaces `db` and
  // `globals`; returns true. A new database that does not load raises its DatabaseError and
  // leaves `db` and `globals` as they were, so the next command tries again.
  bool Refresh(Database& db, StartupGlobals& globals);
  // The warnings of the latest load that Refresh made.
  const std::vector<std::string>& Warnings() const { return warnings_; }

 private:
  void WaitUntilStable(const Database& db) const;
  std::vector<std::string> warnings_;
};

}  // namespace hoofline
