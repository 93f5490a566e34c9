/*
 * Notices when the files under an open database change and loads them again. Refresh asks
 * FirstChangedFile, and on a change either raises DatabaseError or, with reload set, waits for the
 * files to settle and replaces the caller's database and globals together.
 */
#include "viewer/database/database_watch.h"

#include <algorithm>
#include <optional>
#include <thread>
#include <utility>

#include "viewer/database/database_error.h"

namespace hoofline {

namespace {

// What the mapped files' paths hold now; a file that cannot be examined counts as an empty
// identity, which no mapped file has.
std::vector<FileIdentity> OnDisk(const Database& db) {
  std::vector<FileIdentity> identities;
  for (const RecordFile* file : DatabaseFiles(db)) {
    identities.push_back(file->IsOpen() ? file->IdentityNow().value_or(FileIdentity{})
                                        : FileIdentity{});
  }
  return identities;
}

}  // namespace

// The pointers lead into db and last no longer than it does. Their order decides which of several
// changed files is reported.
std::vector<const RecordFile*> DatabaseFiles(const Database& db) {
  return {&db.charts.MapFile(),       &db.charts.IdxFile(),       &db.horses.IdxFile(),
          &db.horses.MapFile(),       &db.trainers.IdxFile(),     &db.trainers.MapFile(),
          &db.trainers.ListIdxFile(), &db.trainers.ListMapFile(), &db.jockeys.IdxFile(),
          &db.jockeys.MapFile(),      &db.jockeys.ListIdxFile(),  &db.jockeys.ListMapFile()};
}

const RecordFile* FirstChangedFile(const Database& db) {
  for (const RecordFile* file : DatabaseFiles(db)) {
    if (!file->IsOpen()) continue;
    if (file->Faulted()) return file;
    const std::optional<FileIdentity> now = file->IdentityNow();
    // A file that can no longer be examined counts as changed too.
    if (!now || !(*now == file->Identity())) return file;
  }
  return nullptr;
}

bool DatabaseChanged(const Database& db) {
  return FirstChangedFile(db) != nullptr;
}

// Returns once the identities have stayed equal for timing.stable, or when timing.longest is used
// up, settled or not. With a poll of 100 ms and stable at 300 ms, three equal looks in a row are
// needed; a difference starts the count again.
void DatabaseWatch::WaitUntilStable(const Database& db) const {
  using std::chrono::milliseconds;
  std::vector<FileIdentity> seen = OnDisk(db);
  milliseconds stableFor{0};
  milliseconds waited{0};
  // At least 1 ms, because a step of 0 would never advance waited and the loop might not end.
  const milliseconds step = std::max(timing.poll, milliseconds{1});
  while (stableFor < timing.stable && waited < timing.longest) {
    if (sleep) {
      sleep(step);
    } else {
      std::this_thread::sleep_for(step);
    }
    waited += step;
    std::vector<FileIdentity> now = OnDisk(db);
    if (now == seen) {
      stableFor += step;
    } else {
      stableFor = milliseconds{0};
      seen = std::move(now);
    }
  }
}

bool DatabaseWatch::Refresh(Database& db, StartupGlobals& globals) {
  const RecordFile* changedFile = FirstChangedFile(db);
  const bool changed = changedFile != nullptr;
  if (changed && !reload) {
    throw DatabaseError(changedFile->Named() + " changed while it was being read; try again");
  }
  if (changed) {
    WaitUntilStable(db);
    // Loading into fresh objects leaves db and globals as they were if LoadDatabase throws.
    Database fresh;
    StartupGlobals freshGlobals;
    LoadOptions options = globals.LoadedWith;
    // The root already worked out is reused, while an unset today stays unset, so the new load
    // takes the current date.
    options.dataRoot = globals.DataRoot;
    LoadResult result = LoadDatabase(fresh, freshGlobals, options);
    db = std::move(fresh);
    globals = std::move(freshGlobals);
    warnings_ = std::move(result.warnings);
  }
  if (afterCheck) afterCheck();
  return changed;
}

}  // namespace hoofline
