#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "viewer/database/keyed_search.h"
#include "viewer/database/race_key.h"
#include "viewer/database/record_file.h"
#include "viewer/database/records.h"

namespace hoofline {

// What a chart search found: the CHART.IDX record of a starter (or of a race header), or none.
struct ChartFound {
  std::uint32_t record = 0;  // the record number (1 .. 0x3FFFFF), or 0 when the race is not there
  ChartRecord chart;         // found: record `record`; otherwise blank

  bool Found() const { return record != 0; }
};

// The chart files: CHART.MAP (sorted race index, 8-byte records) and CHART.IDX (race blocks of
// 32-byte records).
class Charts {
 public:
  void ChartOpen(const std::string& folder);
  void ChartOpen(const DatabaseSource& source);
  void ChartClose();
  bool IsOpen() const;

  std::int32_t MainCount() const { return mainCount_; }
  std::int32_t AddedCount() const { return addedCount_; }
  const RecordFile& MapFile() const { return map_; }
  const RecordFile& IdxFile() const { return idx_; }

  ChartMapRecord ChartMapRead(std::int64_t n) const;
  ChartRecord ChartRead(std::int64_t n) const;
  // Finds the CHART.IDX record of a starter (or header) from its key: a day of 0xFFFF, a key in
  // neither run or a record number of 0 or of kRecordLimit and more is no race. CHART.IDX is
  // read only for a race found.
  ChartFound ChartFind(RaceKey key);
  // Runs the search of ChartFind (key) from the cache and CHART.MAP and asks the memory for the
  // CHART.IDX record it finds, and the kernel for the pages of its race block (once a page while
  // the file is open), so that a ChartFind (key) to come waits less: a hint that raises no
  // error, fills the cache only as ChartFind would and changes no result (it gives up where
  // ChartFind would fail). When it read every probe, the next ChartFind takes its answer for
  // the same race instead of searching again (the same probes over the same bytes give the same
  // answer); with a search trace set ChartFind always searches.
  void PrefetchFind(RaceKey key);
  // Asks the memory for CHART.IDX records first .. first + count - 1 (those inside the file) ahead
  // of reading them, so that the reads of one race block overlap; changes no result.
  void PrefetchRecords(std::int64_t first, std::int64_t count) const;

  const std::string& Folder() const { return folder_; }
  // Lists the CHART.MAP positions every later search looks at (nullptr: no listing).
  void SetSearchTrace(SearchTrace* trace) { trace_ = trace; }

  static constexpr std::int64_t kSearchStart = 0x80000;
  // Every 128th CHART.MAP record is a top level of the search tree; the cache holds those.
  static constexpr std::int64_t kCacheStride = 128;
  static constexpr std::uint32_t kRecordLimit = 0x400000;
  // Entries of the cache: one per 128 records of the runs, as far as the file holds them.
  std::size_t CacheEntries() const { return cache_.size(); }

 private:
  // How a pass ended; a hint gives up (Unread) at a probe whose read would raise an error.
  enum class Searched { Found, Missing, Unread };
  // The answer of the last hint whose search read every probe, kept for the next ChartFind.
  struct HintedSearch {
    bool kept = false;
    RaceKey target = 0;
    Searched outcome = Searched::Missing;
    std::uint32_t raceRecord = 0;
  };
  // A CHART.MAP record as the search compares it: the key without its EntryIndex bits.
  struct MapEntry {
    RaceKey raceKey = 0;
    std::uint32_t raceRecord = 0;
  };
  // The CHART.MAP records below the lowest cached level that one pass can probe.
  struct Window {
    const std::uint8_t* bytes = nullptr;
    std::int64_t first = 0;
    std::uint64_t count = 0;  // 0: no window
  };
  template <bool kHint>
  std::optional<MapEntry> ReadCandidate(std::int64_t p);
  Window PrefetchWindow(std::int64_t first, bool hint) const;
  template <bool kHint, bool kTraced>
  Searched SearchMap(RaceKey target, SearchRun run, std::uint32_t& raceRecord);
  template <bool kHint, bool kTraced>
  Searched SearchRuns(RaceKey target, std::uint32_t& raceRecord);
  // Asks for the race block from CHART.IDX record `first` in one request when it spans two
  // pages (or, with `single`, lies inside one), once for each page while the file is open.
  void AskBlock(std::int64_t first, bool single);

  RecordFile map_;
  RecordFile idx_;
  std::string folder_;
  std::int32_t mainCount_ = 0;
  std::int32_t addedCount_ = 0;
  bool open_ = false;
  // ChartCache: entry i holds CHART.MAP record 128 x i once read, for every such position of
  // both runs that the file holds (the widened search of a big map visits its top levels far
  // above 0x80000). A filled entry has bit 0 of its key set: a real key may be 0, and the
  // EntryIndex bits are never compared.
  std::vector<MapEntry> cache_;
  // One bit a page of CHART.IDX: asked for as part of a race block since the file was opened.
  std::vector<std::uint64_t> blockPageAsked_;
  HintedSearch hinted_;
  SearchTrace* trace_ = nullptr;
};

}  // namespace hoofline
