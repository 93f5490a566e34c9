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
  // Both are read at random, a record here and there: no read-around.
  idx_.Open(source, "HORSE.IDX", 32, RecordFile::Access::Random);
  map_.Open(source, "HORSE.MAP", 4, RecordFile::Access::Random);
  map_.Header();
  const std::uint8_t* header = idx_.Header();
  mainCount_ = static_cast<std::int32_t>(LoadLE32(header));
  addedCount_ = static_cast<std::int32_t>(LoadLE32(header + 4));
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

HorseFound Horses::HorseFind(const std::string& name) const {
  const std::string target = UpperText(name);
  // A candidate has at most 24 characters, so a longer target never matches.
  const std::size_t length = std::min<std::size_t>(target.size(), 24);

  HorseFound result;
  bool inMainRun = true;
  const std::optional<PackedTarget> packed = PackedTarget::Of(target, length);
  // Once the search has narrowed to a few pages of HORSE.IDX, they are asked for in one disk
  // request: a cold search then waits once for them, not once for each of its last levels.
  constexpr std::int64_t kNarrowed = 256;  // records, 8 kB either side
  std::int64_t previous = -1;
  bool askedAhead = false;
  auto compare = [&](std::int64_t p, Probe probe) -> int {
    if (probe == Probe::Inside) {
      if (trace_ != nullptr) trace_->positions.push_back(p);
      if (!askedAhead && previous >= 0 && std::abs(p - previous) <= kNarrowed) {
        idx_.WillNeed(p - kNarrowed + 1, 2 * kNarrowed - 1);
        askedAhead = true;
      }
      previous = p;
      result.horse = HorseRead(p);
      if (packed) return packed->Compare(result.horse.bytes.data());
      return ComparePackedName(result.horse.bytes.data(), 16, 24, length, target);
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
  std::optional<std::int64_t> found =
      HalvingSearch(kSearchStart, SearchRun{1, main}, compare, moved);
  if (!found) {
    inMainRun = false;
    found = HalvingSearch(kSearchStart, SearchRun{main + 1, main + added}, compare, moved);
  }
  if (found) {
    result.record = static_cast<std::int32_t>(*found);
  } else {
    result.horse = HorseRecord{};
  }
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
