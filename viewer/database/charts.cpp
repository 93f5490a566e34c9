#include "viewer/database/charts.h"

#include <algorithm>
#include <optional>

#include "viewer/database/byte_order.h"

namespace hoofline {

namespace {
constexpr RaceKey kEntryBits = 0x1Fu;
constexpr RaceKey kFilledBit = 0x01u;       // inside kEntryBits
constexpr std::int64_t kBlockRecords = 32;  // a race block: header, 29 starters at most, 2 more
constexpr std::uint64_t kPageBytes = 4096;
}  // namespace

void Charts::ChartOpen(const std::string& folder) {
  ChartOpen(DiskFolder(folder));
}

void Charts::ChartOpen(const DatabaseSource& source) {
  ChartClose();
  folder_ = source.Folder();
  map_.Open(source, "CHART.MAP", 8);
  const std::uint8_t* header = map_.Header();
  mainCount_ = static_cast<std::int32_t>(LoadLE32(header));
  addedCount_ = static_cast<std::int32_t>(LoadLE32(header + 4));
  idx_.Open(source, "CHART.IDX", 32, RecordFile::Access::Random);
  idx_.Header();
  // The cache belongs to the files it was filled from; a reopened store may see another database.
  // It is sized to the positions a search can read: those of the runs that lie in the file.
  cache_.assign(TopLevelCacheEntries(mainCount_, addedCount_, map_.RecordCount(), kCacheStride),
                MapEntry{});
  // Blocks begin below kRecordLimit: the pages past its last block are never asked for.
  const std::uint64_t reach = (std::uint64_t{kRecordLimit} + kBlockRecords) * idx_.RecordSize();
  const std::uint64_t pages = std::min(idx_.ByteSize(), reach) / kPageBytes + 1;
  blockPageAsked_.assign(static_cast<std::size_t>(pages / 64 + 1), 0);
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

// Every 128th position is a top level of the search tree: those come from the cache, the deeper
// levels from the file. A position past the file is read from it, which raises its error.
Charts::MapEntry Charts::MapCandidate(std::int64_t p) {
  if (trace_ != nullptr) trace_->positions.push_back(p);
  const auto entry = static_cast<std::uint64_t>(p / kCacheStride);
  const bool cached = p % kCacheStride == 0 && entry < cache_.size();
  if (cached && (cache_[entry].raceKey & kFilledBit) != 0) {
    return {cache_[entry].raceKey & ~kEntryBits, cache_[entry].raceRecord};
  }
  const std::uint8_t* record = map_.Record(p);
  const MapEntry read{LoadBE32(record) & ~kEntryBits, LoadLE32(record + 4)};
  if (cached) cache_[entry] = {read.raceKey | kFilledBit, read.raceRecord};
  return read;
}

// Below the lowest cached level the search narrows inside the 127 records on one side of that
// probe; asking for all of them at once lets the memory fetch them together rather than one
// dependent miss per level.
void Charts::PrefetchWindow(std::int64_t first) const {
  const auto records = static_cast<std::int64_t>(map_.RecordCount());
  const std::int64_t last = std::min(first + kCacheStride - 2, records - 1);
  if (first < 1 || last < first) return;
  const auto count = static_cast<std::uint64_t>(last - first + 1);
  const std::uint8_t* bytes = map_.Records(first, count);
  for (std::uint64_t offset = 0; offset < count * 8; offset += 64)
    __builtin_prefetch(bytes + offset);
  __builtin_prefetch(bytes + count * 8 - 1);
}

void Charts::PrefetchRecords(std::int64_t first, std::int64_t count) const {
  const auto records = static_cast<std::int64_t>(idx_.RecordCount());
  first = std::max<std::int64_t>(first, 0);
  const std::int64_t last = std::min(first + count - 1, records - 1);
  if (last < first) return;
  const auto n = static_cast<std::uint64_t>(last - first + 1);
  const std::uint8_t* bytes = idx_.Records(first, n);
  for (std::uint64_t offset = 0; offset < n * 32; offset += 64) __builtin_prefetch(bytes + offset);
}

// CHART.IDX is read without read-ahead, one page a fault. A start line reads its race block's
// header, runner-up and class record besides the starter; when the block crosses a page boundary
// a cold report would wait twice for it. Both pages asked for in one request before the starter
// is read cost one wait. The request costs a system call even when the pages are in memory, so
// each page is asked for once while the file is open.
void Charts::AskBlock(std::int64_t first) {
  const std::uint64_t begin = static_cast<std::uint64_t>(first) * idx_.RecordSize();
  const std::uint64_t end = begin + kBlockRecords * idx_.RecordSize() - 1;
  const std::uint64_t firstPage = begin / kPageBytes, lastPage = end / kPageBytes;
  if (firstPage == lastPage || lastPage / 64 >= blockPageAsked_.size()) return;
  std::uint64_t& firstWord = blockPageAsked_[firstPage / 64];
  std::uint64_t& lastWord = blockPageAsked_[lastPage / 64];
  const std::uint64_t firstBit = std::uint64_t{1} << (firstPage % 64);
  const std::uint64_t lastBit = std::uint64_t{1} << (lastPage % 64);
  if ((firstWord & firstBit) != 0 && (lastWord & lastBit) != 0) return;
  idx_.WillNeed(first, kBlockRecords);
  firstWord |= firstBit;
  lastWord |= lastBit;
}

ChartFound Charts::ChartFind(RaceKey key) {
  ChartFound result;
  if (KeyDay(key) == 0xFFFF) return result;  // includes kNoRace

  const std::uint32_t entry = KeyEntryIndex(key);
  const RaceKey target = key & ~kEntryBits;
  std::uint32_t raceRecord = 0;

  // The sentinels sort strictly before and after every key, so the key 00 00 00 00 can never
  // "match" the low sentinel.
  auto compare = [&](std::int64_t p, Probe probe) -> int {
    if (probe == Probe::Below) return -1;
    if (probe == Probe::Above) return 1;
    const MapEntry candidate = MapCandidate(p);
    raceRecord = candidate.raceRecord;
    const int order = candidate.raceKey < target ? -1 : (candidate.raceKey > target ? 1 : 0);
    if (order != 0 && (p / kCacheStride) % 2 == 1 && p % kCacheStride == 0) {
      PrefetchWindow(order < 0 ? p + 1 : p - kCacheStride + 1);
    }
    return order;
  };
  auto moved = [](std::int64_t) {};

  const std::int64_t main = std::max<std::int64_t>(mainCount_, 0);
  const std::int64_t added = std::max<std::int64_t>(addedCount_, 0);
  std::optional<std::int64_t> found =
      HalvingSearch(kSearchStart, SearchRun{1, main}, compare, moved);
  if (!found)
    found = HalvingSearch(kSearchStart, SearchRun{main + 1, main + added}, compare, moved);
  map_.CheckIntact();  // a cut file reads as zero keys: no result from it
  if (!found) return result;

  // Checked before reading: a rejected match reads nothing.
  const std::uint32_t record = raceRecord + entry;
  if (record == 0 || record >= kRecordLimit) return result;
  AskBlock(raceRecord);
  result.chart = ChartRead(record);
  result.record = record;
  return result;
}

}  // namespace hoofline
