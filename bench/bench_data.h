#pragma once

#include <string>
#include <vector>

#include "viewer/database/database_load.h"

namespace hoofline::bench {

// The database the benchmarks run on. HOOFLINE_BENCH_DATA=DIR names an existing one (loaded
// with the local date as Today). Otherwise it is the sample world of 1.5 million races, ending
// on 31 December 2024, generated once into $TMPDIR/hoofline-bench-1500000 and reused from then
// on: a first run takes a quarter of a minute and about 650 MB of disk. Delete the folder to
// have it written again. Before the first benchmark, the files that the start-up load reads whole
// are dropped from the page cache and read back by one load, so that the warm runs meet them as a
// second start of the viewer does.
class BenchData {
 public:
  static const BenchData& Get();

  const std::string& Folder() const { return folder_; }  // ends in "/"
  // The options of the start-up load on this database.
  LoadOptions Options() const { return options_; }
  // The day that load takes as Today.
  DayNumber Today() const { return options_.today ? *options_.today : LocalToday(); }

 private:
  BenchData();

  std::string folder_;
  LoadOptions options_;
};

// A fresh load of the benchmark database; raises DatabaseError.
struct LoadedDatabase {
  LoadedDatabase();
  ~LoadedDatabase();
  LoadedDatabase(const LoadedDatabase&) = delete;
  LoadedDatabase& operator=(const LoadedDatabase&) = delete;

  Database db;
  StartupGlobals globals;
};

// Names, as typed, of up to `count` horses whose newest start is in the last two months of
// racing and can be found in CHART.IDX (the horses one looks up), in a shuffled order.
std::vector<std::string> RecentHorseNames(LoadedDatabase& loaded, std::size_t count = 1024);

// The twelve files of the benchmark database dropped from the page cache
// (posix_fadvise POSIX_FADV_DONTNEED), so that the next reads come from the disk. Pages still
// mapped by this or another process stay.
void EvictDatabaseFiles();

}  // namespace hoofline::bench
