#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "viewer/database/keyed_search.h"
#include "viewer/database/race_key.h"
#include "viewer/database/record_file.h"
#include "viewer/database/records.h"

namespace hoofline {

// The chart files: CHART.MAP (sorted race index, 8-byte records) and CHART.IDX (race blocks of
// 32-byte records).
class Charts {
 public:
  static constexpr std::int32_t kNoRaceResult = static_cast<std::int32_t>(0xFFC00000u);

  void ChartOpen(const std::string& folder);
  void ChartClose();
  bool IsOpen() const;

  std::int32_t MainCount() const { return mainCount_; }
  std::int32_t AddedCount() const { return addedCount_; }
  const RecordFile& MapFile() const { return map_; }
  const RecordFile& IdxFile() const { return idx_; }

  ChartMapRecord ChartMapRead(std::int64_t n) const;
  ChartRecord ChartRead(std::int64_t n) const;
  // Finds the CHART.IDX record of a starter (or header) from its key. Positive: the record
  // number, and the record is in `buffer`. 0 or below: no such race; `buffer` untouched.
  std::int32_t ChartFind(RaceKey key, ChartRecord& buffer);

  const std::string& Folder() const { return folder_; }
  // Lists the CHART.MAP positions every later search looks at (nullptr: no listing).
  void SetSearchTrace(SearchTrace* trace) { trace_ = trace; }

  static constexpr std::int64_t kSearchStart = 0x80000;
  static constexpr std::size_t kCacheEntries = 4096;  // every 128th record below 0x80000
  static constexpr std::uint32_t kRecordLimit = 0x400000;

 private:
  const std::uint8_t* MapCandidate(std::int64_t p);

  RecordFile map_;
  RecordFile idx_;
  std::string folder_;
  std::int32_t mainCount_ = 0;
  std::int32_t addedCount_ = 0;
  bool open_ = false;
  // ChartCache: entry i holds CHART.MAP record 128 x i once read. A separate filled flag, since a
  // real record may begin with a zero byte.
  std::vector<std::array<std::uint8_t, 8>> cache_ =
      std::vector<std::array<std::uint8_t, 8>>(kCacheEntries);
  std::vector<bool> cacheFilled_ = std::vector<bool>(kCacheEntries, false);
  SearchTrace* trace_ = nullptr;
};

}  // namespace hoofline
