#include "viewer/database/horses.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "viewer/database/byte_order.h"
#include "viewer/database/packed_target.h"
#include "viewer/database/utilities.h"

namespace hoofline {

void Horses::HorseOpen(const std::string& folder) {
  HorseOpen(DiskFolder(folder));
}

void Horses::HorseOpen(const DatabaseSource& source) {
  HorseClose();
  folder_ = source.Folder();
  // Both are read at random, a record here and there: no read-around. The start-up load checks
  // the whole of HORSE.MAP first.
  idx_.Open(source, "HORSE.IDX", 32, RecordFile::Access::Random);
  map_.Open(source, "HORSE.MAP", 4, RecordFile::Access::WholeThenRandom);
  map_.Header();
  const std::uint8_t* header = idx_.Header();
  mainCount_ = static_cast<std::int32_t>(LoadLE32(header));
  addedCount_ = static_cast<std::int32_t>(LoadLE32(header + 4));
  // What the searches keep belongs to the file they read; a reopened store may see another one.
  const std::size_t entries =
      TopLevelCacheEntries(mainCount_, addedCount_, idx_.RecordCount(), kCacheStride);
  nameCache_.assign(entries, PackedNameBytes{});
  nameCacheFilled_.assign(entries, 0);
  pageAsked_.assign(static_cast<std::size_t>(idx_.RecordCount() / kCacheStride + 1), 0);
  open_ = true;
}

void Horses::HorseClose() {
  open_ = false;
  map_.Close();
  idx_.Close();
}

bool Horses::IsOpen() const {
  return open_;
}

std::int32_t Horses::HorseMapRead(std::int64_t h) const {
  const auto v = static_cast<std::int32_t>(LoadLE32(map_.Record(h)));
  map_.CheckIntact();
  return v;
}

HorseRecord Horses::HorseRead(std::int64_t n) const {
  const std::uint8_t* record = idx_.Record(n);
  HorseRecord horse;
  std::copy(record, record + horse.bytes.size(), horse.bytes.begin());
  idx_.CheckIntact();
  return horse;
}

namespace {
// Once the search has narrowed to a few pages of HORSE.IDX, they are asked for in one disk
// request: a cold search then waits once for them, not once for each of its last levels. From a
// step of 1024 records (8 pages) the rest of the search lies within 32 kB either side: one
// request of 16 pages, where a window of 8 kB either side left a wait each to the probes reached
// with the steps of 1024 and 512 records.
constexpr std::int64_t kNarrowed = 1024;  // records, 32 kB either side
}  // namespace

const std::uint8_t* Horses::NameAt(std::int64_t p) const {
  const auto entry = static_cast<std::uint64_t>(p / kCacheStride);
  const bool cached = p % kCacheStride == 0 && entry < nameCache_.size();
  if (cached && nameCacheFilled_[entry]) return nameCache_[entry].data();
  const std::uint8_t* record = idx_.Record(p);
  if (!cached) return record;
  std::copy_n(record, nameCache_[entry].size(), nameCache_[entry].begin());
  idx_.CheckIntact();  // a cut file's zero bytes are never kept
  nameCacheFilled_[entry] = 1;
  return nameCache_[entry].data();
}

// The hint costs a system call even when the pages are in memory already, so a page is asked
// for once while the file is open; a page dropped from memory since then is read when touched.
void Horses::AskAround(std::int64_t p) const {
  if (pageAsked_.empty()) return;
  const std::int64_t first = std::max<std::int64_t>(p - kNarrowed + 1, 0);
  const std::int64_t last = p + kNarrowed - 1;
  const auto firstPage = static_cast<std::size_t>(first / kCacheStride);
  const std::size_t lastPage =
      std::min(static_cast<std::size_t>(last / kCacheStride), pageAsked_.size() - 1);
  if (firstPage > lastPage) return;
  bool asked = true;
  for (std::size_t page = firstPage; page <= lastPage; ++page) asked = asked && pageAsked_[page];
  if (asked) return;
  idx_.WillNeed(p - kNarrowed + 1, 2 * kNarrowed - 1);
  std::fill(pageAsked_.begin() + static_cast<std::ptrdiff_t>(firstPage),
            pageAsked_.begin() + static_cast<std::ptrdiff_t>(lastPage) + 1, 1);
}

// A top level of the search waits for the disk when cold, and the next level's position is known
// only once it has been compared: each level would wait after the other. Both positions the next
// level may probe are asked for before this one is read, so that its wait overlaps this one's.
// A probe reached with a step of s lies at an odd multiple of s (the start value is a power of
// two), so its children lie s / 2 either side. Children the narrowed window will cover, children
// outside the run and children whose names are kept are not asked for; each page once.
void Horses::AskChildren(std::int64_t p, const SearchRun& run) const {
  const std::int64_t half = (p & -p) / 2;
  if (half <= kNarrowed || pageAsked_.empty()) return;
  for (const std::int64_t child : {p - half, p + half}) {
    if (child < run.lo || child > run.hi) continue;
    const auto page = static_cast<std::size_t>(child / kCacheStride);
    if (page >= pageAsked_.size() || pageAsked_[page]) continue;
    if (page < nameCacheFilled_.size() && nameCacheFilled_[page]) continue;
    idx_.WillNeed(child, 1);
    pageAsked_[page] = 1;
  }
}

void Horses::PrefetchAhead(std::int64_t p, std::int64_t step) const {
  if (step < 4 || step > kCacheStride) return;
  const std::int64_t half = step / 2, quarter = step / 4;
  const std::int64_t first = std::max<std::int64_t>(p - half - quarter, 0);
  const std::int64_t last =
      std::min<std::int64_t>(p + half + quarter, static_cast<std::int64_t>(idx_.RecordCount()) - 1);
  if (last < first || idx_.Faulted()) return;
  const std::uint8_t* span = idx_.Records(first, static_cast<std::uint64_t>(last - first + 1));
  const std::int64_t ahead[] = {p - half - quarter, p - half + quarter, p + half - quarter,
                                p + half + quarter, p - half,           p + half};
  // The children were asked for as grandchildren one level up, except below a cached level.
  const int count = step == kCacheStride ? 6 : 4;
  for (int k = 0; k < count; ++k) {
    if (ahead[k] >= first && ahead[k] <= last) {
      __builtin_prefetch(span + static_cast<std::size_t>(ahead[k] - first) * idx_.RecordSize());
    }
  }
}

HorseFound Horses::HorseFind(const std::string& name) const {
  const std::string target = UpperText(name);
  // A candidate has at most 24 characters, so a longer target never matches.
  const std::size_t length = std::min<std::size_t>(target.size(), 24);

  HorseFound result;
  bool inMainRun = true;
  const std::optional<PackedTarget> packed = PackedTarget::Of(target, length);
  std::int64_t previous = -1;
  bool askedAhead = false;
  SearchRun run;
  auto compare = [&](std::int64_t p, Probe probe) -> int {
    if (probe == Probe::Inside) {
      if (trace_ != nullptr) trace_->positions.push_back(p);
      AskChildren(p, run);
      if (!askedAhead && previous >= 0 && std::abs(p - previous) <= kNarrowed) {
        AskAround(p);
        askedAhead = true;
      }
      if (previous >= 0) PrefetchAhead(p, std::abs(p - previous));
      previous = p;
      const std::uint8_t* packedName = NameAt(p);
      const int order = packed ? packed->Compare(packedName)
                               : ComparePackedName(packedName, 16, 24, length, target);
      if (order == 0) result.horse = HorseRead(p);
      return order;
    }
    // The sentinel names order strictly before or after every target: a name of blanks must
    // not "match" the low sentinel at a position outside the run.
    return probe == Probe::Below ? -1 : 1;
  };
  // The pickers centre on where a failed main-run pass ended.
  auto moved = [&](std::int64_t p) {
    if (inMainRun) result.nearest = static_cast<std::int32_t>(p);
  };

  const std::int64_t main = std::max<std::int64_t>(mainCount_, 0);
  const std::int64_t added = std::max<std::int64_t>(addedCount_, 0);
  run = SearchRun{1, main};
  std::optional<std::int64_t> found = HalvingSearch(kSearchStart, run, compare, moved);
  if (!found) {
    inMainRun = false;
    run = SearchRun{main + 1, main + added};
    found = HalvingSearch(kSearchStart, run, compare, moved);
  }
  idx_.CheckIntact();  // names compared straight from the file: none of a cut one counts
  if (found) result.record = static_cast<std::int32_t>(*found);
  return result;
}

std::optional<HorseRecord> Horses::HorseOf(std::int64_t h) const {
  const std::int32_t v = HorseMapRead(h);
  if (v <= 0 || h >= kHorseLimit) return std::nullopt;
  return HorseRead(v);
}

std::string Horses::HorseName(std::int64_t h) const {
  const std::optional<HorseRecord> horse = HorseOf(h);
  if (!horse) return {};
  return std::string(reinterpret_cast<const char*>(horse->PackedName()), 16);
}

}  // namespace hoofline
