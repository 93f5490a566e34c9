#include "viewer/database/charts.h"

#include <algorithm>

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

// A hint reads the cache where it is filled and the file where ChartFind would read it, but
// keeps nothing: bytes read from a file cut meanwhile may be zeros.
bool Charts::PeekCandidate(std::int64_t p, MapEntry& candidate) const {
  const auto entry = static_cast<std::uint64_t>(p / kCacheStride);
  if (p % kCacheStride == 0 && entry < cache_.size() && (cache_[entry].raceKey & kFilledBit) != 0) {
    candidate = {cache_[entry].raceKey & ~kEntryBits, cache_[entry].raceRecord};
    return true;
  }
  const std::uint8_t* record = map_.RecordsIfInside(p, 1);
  if (record == nullptr) return false;
  candidate = {LoadBE32(record) & ~kEntryBits, LoadLE32(record + 4)};
  return true;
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
  return {bytes, first, last};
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
// without its EntryIndex bits; true with the race record of the match. A probe made with a step
// of 128 or more lies on a multiple of 128, a cached level; the last of them (the step of 128)
// asks for the window of the levels below, whose probes are read without a check each: a fault
// there gives zero bytes, which the check after the search catches. A position outside the run
// stands for a sentinel that sorts strictly before or after every key, so the key 00 00 00 00
// never "matches" the low sentinel. kTraced lists the positions looked at.
template <bool kHint, bool kTraced>
bool Charts::SearchMap(RaceKey target, SearchRun run, std::uint32_t& raceRecord) {
  std::int64_t p = RunStartValue(kSearchStart, run);
  std::int64_t step = p;
  const MapEntry* const cache = cache_.data();  // never resized during a search
  const std::uint64_t cacheSize = cache_.size();
  // A probe from the file, outside the cache and the window.
  const auto readOther = [&](std::int64_t position, MapEntry& candidate) {
    if constexpr (kHint) {
      return PeekCandidate(position, candidate);
    } else {
      candidate = MapCandidate(position);  // lists the position itself
      return true;
    }
  };
  Window window;
  while (step >= kCacheStride) {
    // The lower cached levels are spread over the whole cache and often not in the processor's
    // cache: the entries two levels down are asked for now, so that their waits overlap.
    if (step >= 4 * kCacheStride && step <= kPrefetchedLevels * kCacheStride) {
      const std::int64_t half = step / 2;
      const std::int64_t quarter = step / 4;
      for (const std::int64_t q :
           {p - half - quarter, p - half + quarter, p + half - quarter, p + half + quarter}) {
        const auto ahead = static_cast<std::uint64_t>(q) / kCacheStride;
        if (q >= 0 && ahead < cacheSize) __builtin_prefetch(cache + ahead);
      }
    }
    bool below = p < run.lo;
    if (!below && p <= run.hi) {
      MapEntry candidate;
      const auto entry = static_cast<std::uint64_t>(p) / kCacheStride;
      if (entry < cacheSize && (cache[entry].raceKey & kFilledBit) != 0) {
        if constexpr (kTraced) trace_->positions.push_back(p);
        candidate = {cache[entry].raceKey & ~kEntryBits, cache[entry].raceRecord};
      } else if (!readOther(p, candidate)) {
        return false;
      }
      if (candidate.raceKey == target) {
        raceRecord = candidate.raceRecord;
        return true;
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
      if (p >= window.first && p <= window.last) {
        if constexpr (kTraced) trace_->positions.push_back(p);
        const std::uint8_t* record = window.bytes + static_cast<std::size_t>(p - window.first) * 8;
        candidate = {LoadBE32(record) & ~kEntryBits, LoadLE32(record + 4)};
      } else if (!readOther(p, candidate)) {
        return false;
      }
      if (candidate.raceKey == target) {
        raceRecord = candidate.raceRecord;
        return true;
      }
      below = candidate.raceKey < target;
    }
    step /= 2;
    p = below ? p + step : p - step;
  }
  return false;
}

// Both runs, the main run first.
template <bool kHint, bool kTraced>
bool Charts::SearchRuns(RaceKey target, std::uint32_t& raceRecord) {
  const std::int64_t main = std::max<std::int64_t>(mainCount_, 0);
  const std::int64_t added = std::max<std::int64_t>(addedCount_, 0);
  return SearchMap<kHint, kTraced>(target, SearchRun{1, main}, raceRecord) ||
         SearchMap<kHint, kTraced>(target, SearchRun{main + 1, main + added}, raceRecord);
}

ChartFound Charts::ChartFind(RaceKey key) {
  ChartFound result;
  if (KeyDay(key) == 0xFFFF) return result;  // includes kNoRace

  const RaceKey target = key & ~kEntryBits;
  std::uint32_t raceRecord = 0;
  const bool found = trace_ != nullptr ? SearchRuns<false, true>(target, raceRecord)
                                       : SearchRuns<false, false>(target, raceRecord);
  map_.CheckIntact();  // a cut file reads as zero keys: no result from it
  if (!found) return result;

  // Checked before reading: a rejected match reads nothing.
  const std::uint32_t record = raceRecord + KeyEntryIndex(key);
  if (record == 0 || record >= kRecordLimit) return result;
  AskBlock(raceRecord, false);
  result.chart = ChartRead(record);
  result.record = record;
  return result;
}

void Charts::PrefetchFind(RaceKey key) {
  if (KeyDay(key) == 0xFFFF || !open_) return;
  std::uint32_t raceRecord = 0;
  if (!SearchRuns<true, false>(key & ~kEntryBits, raceRecord)) return;
  const std::uint32_t record = raceRecord + KeyEntryIndex(key);
  if (record == 0 || record >= kRecordLimit) return;
  AskBlock(raceRecord, true);
  const std::uint8_t* bytes = idx_.RecordsIfInside(record, 1);
  if (bytes != nullptr) __builtin_prefetch(bytes);
}

}  // namespace hoofline
