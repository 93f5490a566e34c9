#include "viewer/database/charts.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "viewer/database/byte_order.h"

namespace hoofline {

namespace {
constexpr RaceKey kEntryBits = 0x1Fu;
constexpr RaceKey kFilledBit = 0x01u;  // inside kEntryBits
// Cached levels with a step of up to this many times 128 ask for the entries two levels down.
constexpr std::int64_t kPrefetchedLevels = 1 << 8;
constexpr std::int64_t kBlockRecords = 32;  // a race block: header, 29 starters at most, 2 more
constexpr std::uint64_t kPageBytes = 4096;
}  // namespace

void Charts::ChartOpen(const std::string& folder) {
  ChartOpen(DiskFolder(folder));
}

void Charts::ChartOpen(const DatabaseSource& source) {
  ChartClose();
  folder_ = source.Folder();
  // Walked whole by the start-up load, then searched.
  map_.Open(source, "CHART.MAP", 8, RecordFile::Access::Whole);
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
  hinted_ = {};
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

// A probe below the cached levels, or on a cached level not yet filled, read from the file; a
// cached level's entry is filled from it, unless the read faulted (a file cut meanwhile reads
// as zeros). A position past the file raises its error; a hint gets nothing there instead.
template <bool kHint>
std::optional<Charts::MapEntry> Charts::ReadCandidate(std::int64_t p) {
  const std::uint8_t* record = nullptr;
  if constexpr (kHint) {
    record = map_.RecordsIfInside(p, 1);
    if (record == nullptr) return std::nullopt;
  } else {
    if (trace_ != nullptr) trace_->positions.push_back(p);
    record = map_.Record(p);
  }
  const MapEntry read{LoadBE32(record) & ~kEntryBits, LoadLE32(record + 4)};
  const auto entry = static_cast<std::uint64_t>(p / kCacheStride);
  if (p % kCacheStride == 0 && entry < cache_.size() && !map_.Faulted())
    cache_[entry] = {read.raceKey | kFilledBit, read.raceRecord};
  return read;
}

// Below the lowest cached level the search narrows inside the 127 records on one side of that
// probe; asking for all of them at once lets the memory fetch them together rather than one
// dependent miss per level. The window is checked against the file once, here.
Charts::Window Charts::PrefetchWindow(std::int64_t first, bool hint) const {
  const auto records = static_cast<std::int64_t>(map_.RecordCount());
  const std::int64_t last = std::min(first + kCacheStride - 2, records - 1);
  if (first < 1 || last < first) return {};
  const auto count = static_cast<std::uint64_t>(last - first + 1);
  const std::uint8_t* bytes =
      hint ? map_.RecordsIfInside(first, count) : map_.Records(first, count);
  if (bytes == nullptr) return {};
  for (std::uint64_t offset = 0; offset < count * 8; offset += 64)
    __builtin_prefetch(bytes + offset);
  __builtin_prefetch(bytes + count * 8 - 1);
  return {bytes, first, count};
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
// each page is asked for once while the file is open. `single` also asks for a block inside one
// page: the request made ahead of a search to come, whose disk read overlaps the work between.
void Charts::AskBlock(std::int64_t first, bool single) {
  const std::uint64_t begin = static_cast<std::uint64_t>(first) * idx_.RecordSize();
  const std::uint64_t end = begin + kBlockRecords * idx_.RecordSize() - 1;
  const std::uint64_t firstPage = begin / kPageBytes, lastPage = end / kPageBytes;
  if ((firstPage == lastPage && !single) || lastPage / 64 >= blockPageAsked_.size()) return;
  std::uint64_t& firstWord = blockPageAsked_[firstPage / 64];
  std::uint64_t& lastWord = blockPageAsked_[lastPage / 64];
  const std::uint64_t firstBit = std::uint64_t{1} << (firstPage % 64);
  const std::uint64_t lastBit = std::uint64_t{1} << (lastPage % 64);
  if ((firstWord & firstBit) != 0 && (lastWord & lastBit) != 0) return;
  idx_.WillNeed(first, kBlockRecords);
  firstWord |= firstBit;
  lastWord |= lastBit;
}

// One pass of the halving search over `run` (the probes of HalvingSearch) for `target`, a key
// without its EntryIndex bits; Found with the race record of the match. A probe made with a
// step of 128 or more lies on a multiple of 128, a cached level; the last of them (the step of
// 128) asks for the window of the levels below, whose probes are read without a check each: a
// fault there gives zero bytes, which the check after the search catches. A position outside
// the run stands for a sentinel that sorts strictly before or after every key, so the key
// 00 00 00 00 never "matches" the low sentinel. kTraced lists the positions looked at.
template <bool kHint, bool kTraced>
Charts::Searched Charts::SearchMap(RaceKey target, SearchRun run, std::uint32_t& raceRecord) {
  std::int64_t p = RunStartValue(kSearchStart, run);
  std::int64_t step = p;
  const MapEntry* const cache = cache_.data();  // never resized during a search
  const std::uint64_t cacheSize = cache_.size();
  Window window;
  while (step >= kCacheStride) {
    // The lower cached levels are spread over the whole cache and often not in the processor's
    // cache: the entries two levels down are asked for now, so that their waits overlap. p is an
    // odd multiple of the step, so all four lie above 0; when the farthest lies past the cache
    // (at the top end of the map) none is asked for.
    if (step >= 4 * kCacheStride && step <= kPrefetchedLevels * kCacheStride) {
      const std::int64_t quarter = step / 4;
      if (static_cast<std::uint64_t>(p + 3 * quarter) / kCacheStride < cacheSize) {
        for (const std::int64_t q : {p - 3 * quarter, p - quarter, p + quarter, p + 3 * quarter})
          __builtin_prefetch(cache + static_cast<std::uint64_t>(q) / kCacheStride);
      }
    }
    bool below = p < run.lo;
    if (!below && p <= run.hi) {
      const auto entry = static_cast<std::uint64_t>(p) / kCacheStride;
      MapEntry candidate;
      if (entry < cacheSize && (cache[entry].raceKey & kFilledBit) != 0) {
        if constexpr (kTraced) trace_->positions.push_back(p);
        candidate = {cache[entry].raceKey & ~kEntryBits, cache[entry].raceRecord};
      } else if (const std::optional<MapEntry> read = ReadCandidate<kHint>(p)) {
        candidate = *read;
      } else {
        return Searched::Unread;
      }
      if (candidate.raceKey == target) {
        raceRecord = candidate.raceRecord;
        return Searched::Found;
      }
      below = candidate.raceKey < target;
      if (step == kCacheStride)
        window = PrefetchWindow(below ? p + 1 : p - kCacheStride + 1, kHint);
    }
    step /= 2;
    p = below ? p + step : p - step;
  }
  while (step != 0) {
    bool below = p < run.lo;
    if (!below && p <= run.hi) {
      MapEntry candidate;
      const auto offset = static_cast<std::uint64_t>(p - window.first);
      if (offset < window.count) {
        if constexpr (kTraced) trace_->positions.push_back(p);
        const std::uint8_t* record = window.bytes + offset * 8;
        candidate = {LoadBE32(record) & ~kEntryBits, LoadLE32(record + 4)};
      } else if (const std::optional<MapEntry> read = ReadCandidate<kHint>(p)) {
        candidate = *read;
      } else {
        return Searched::Unread;
      }
      if (candidate.raceKey == target) {
        raceRecord = candidate.raceRecord;
        return Searched::Found;
      }
      below = candidate.raceKey < target;
    }
    step /= 2;
    p = below ? p + step : p - step;
  }
  return Searched::Missing;
}

// Both runs, the main run first.
template <bool kHint, bool kTraced>
Charts::Searched Charts::SearchRuns(RaceKey target, std::uint32_t& raceRecord) {
  const std::int64_t main = std::max<std::int64_t>(mainCount_, 0);
  const std::int64_t added = std::max<std::int64_t>(addedCount_, 0);
  const Searched inMain = SearchMap<kHint, kTraced>(target, SearchRun{1, main}, raceRecord);
  if (inMain != Searched::Missing) return inMain;
  return SearchMap<kHint, kTraced>(target, SearchRun{main + 1, main + added}, raceRecord);
}

ChartFound Charts::ChartFind(RaceKey key) {
  const HintedSearch hinted = std::exchange(hinted_, {});  // a hint serves the one search after it
  ChartFound result;
  if (KeyDay(key) == 0xFFFF) return result;  // includes kNoRace

  const RaceKey target = key & ~kEntryBits;
  std::uint32_t raceRecord = 0;
  Searched outcome = Searched::Missing;
  if (trace_ != nullptr) {
    outcome = SearchRuns<false, true>(target, raceRecord);
  } else if (hinted.kept && hinted.target == target) {
    outcome = hinted.outcome;
    raceRecord = hinted.raceRecord;
  } else {
    outcome = SearchRuns<false, false>(target, raceRecord);
  }
  map_.CheckIntact();  // a cut file reads as zero keys: no result from it
  if (outcome != Searched::Found) return result;

  // Checked before reading: a rejected match reads nothing.
  const std::uint32_t record = raceRecord + KeyEntryIndex(key);
  if (record == 0 || record >= kRecordLimit) return result;
  AskBlock(raceRecord, false);
  result.chart = ChartRead(record);
  result.record = record;
  return result;
}

void Charts::PrefetchFind(RaceKey key) {
  hinted_.kept = false;
  if (KeyDay(key) == 0xFFFF || !open_) return;
  const RaceKey target = key & ~kEntryBits;
  std::uint32_t raceRecord = 0;
  const Searched outcome = SearchRuns<true, false>(target, raceRecord);
  if (outcome == Searched::Unread) return;
  hinted_ = {true, target, outcome, raceRecord};
  if (outcome == Searched::Missing) return;
  const std::uint32_t record = raceRecord + KeyEntryIndex(key);
  if (record == 0 || record >= kRecordLimit) return;
  AskBlock(raceRecord, true);
  const std::uint8_t* bytes = idx_.RecordsIfInside(record, 1);
  if (bytes != nullptr) __builtin_prefetch(bytes);
}

}  // namespace hoofline
