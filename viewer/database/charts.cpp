#include "viewer/database/charts.h"

#include <algorithm>
#include <optional>

#include "viewer/database/byte_order.h"

namespace hoofline {

namespace {
constexpr RaceKey kEntryBits = 0x1Fu;
}

void Charts::ChartOpen(const std::string& folder) {
  ChartClose();
  folder_ = folder;
  map_.Open(folder, "CHART.MAP", 8);
  const std::uint8_t* header = map_.Header();
  mainCount_ = static_cast<std::int32_t>(LoadLE32(header));
  addedCount_ = static_cast<std::int32_t>(LoadLE32(header + 4));
  idx_.Open(folder, "CHART.IDX", 32, RecordFile::Access::Random);
  idx_.Header();
  // The cache belongs to the files it was filled from; a reopened store may see another database.
  std::fill(cacheFilled_.begin(), cacheFilled_.end(), false);
  open_ = true;
}

void Charts::ChartClose() {
  open_ = false;
  idx_.Close();
  map_.Close();
}

bool Charts::IsOpen() const {
  return open_;
}

ChartMapRecord Charts::ChartMapRead(std::int64_t n) const {
  const std::uint8_t* record = map_.Record(n);
  const ChartMapRecord map{LoadBE32(record), LoadLE32(record + 4)};
  map_.CheckIntact();
  return map;
}

ChartRecord Charts::ChartRead(std::int64_t n) const {
  const std::uint8_t* record = idx_.Record(n);
  ChartRecord chart;
  std::copy(record, record + chart.bytes.size(), chart.bytes.begin());
  idx_.CheckIntact();
  return chart;
}

// Every 128th position is a top level of the search tree: those come from the cache, which only
// covers positions below 0x80000; deeper or farther positions are read from the file.
const std::uint8_t* Charts::MapCandidate(std::int64_t p) {
  if (trace_ != nullptr) trace_->positions.push_back(p);
  if (p % 128 == 0 && static_cast<std::uint64_t>(p / 128) < kCacheEntries) {
    const auto entry = static_cast<std::size_t>(p / 128);
    if (!cacheFilled_[entry]) {
      const std::uint8_t* record = map_.Record(p);
      std::copy(record, record + 8, cache_[entry].begin());
      cacheFilled_[entry] = true;
    }
    return cache_[entry].data();
  }
  return map_.Record(p);
}

std::int32_t Charts::ChartFind(RaceKey key, ChartRecord& buffer) {
  std::int32_t result = kNoRaceResult;
  if (KeyDay(key) == 0xFFFF) return result;  // includes kNoRace

  const std::uint32_t entry = KeyEntryIndex(key);
  const RaceKey target = key & ~kEntryBits;
  std::uint32_t raceRecord = 0;

  // The sentinels sort strictly before and after every key, so the key 00 00 00 00 can never
  // "match" the low sentinel.
  auto compare = [&](std::int64_t p, Probe probe) -> int {
    if (probe == Probe::Below) return -1;
    if (probe == Probe::Above) return 1;
    const std::uint8_t* record = MapCandidate(p);
    const RaceKey candidate = LoadBE32(record) & ~kEntryBits;
    raceRecord = LoadLE32(record + 4);
    return candidate < target ? -1 : (candidate > target ? 1 : 0);
  };
  auto moved = [&](std::int64_t p) { result = static_cast<std::int32_t>(-p); };

  const std::int64_t main = std::max<std::int64_t>(mainCount_, 0);
  const std::int64_t added = std::max<std::int64_t>(addedCount_, 0);
  std::optional<std::int64_t> found =
      HalvingSearch(kSearchStart, SearchRun{1, main}, compare, moved);
  if (!found)
    found = HalvingSearch(kSearchStart, SearchRun{main + 1, main + added}, compare, moved);
  map_.CheckIntact();  // a cut file reads as zero keys: no result from it
  if (!found) return result;

  // Checked before reading, so a rejected match leaves the buffer untouched.
  const std::uint32_t record = raceRecord + entry;
  if (record == 0 || record >= kRecordLimit) return kNoRaceResult;
  buffer = ChartRead(record);
  return static_cast<std::int32_t>(record);
}

}  // namespace hoofline
