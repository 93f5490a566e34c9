#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "viewer/database/race_key.h"
#include "viewer/database/record_file.h"
#include "viewer/database/records.h"

namespace hoofline {

// Module _Charts: CHART.MAP (sorted race index, 8-byte records) and CHART.IDX (race blocks of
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

 private:
  RecordFile map_;
  RecordFile idx_;
  std::string folder_;
  std::int32_t mainCount_ = 0;
  std::int32_t addedCount_ = 0;
  std::vector<std::array<std::uint8_t, 8>> cache_;  // ChartCache: every 128th CHART.MAP record
};

}  // namespace hoofline
