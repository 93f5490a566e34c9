#include "viewer/database/database_checks.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "viewer/database/byte_order.h"
#include "viewer/database/charts.h"
#include "viewer/database/horses.h"

namespace hoofline {

namespace {

// The first of `count` records (of `size` bytes, the 32-bit number at byte `offset`) whose number
// lies in [limit, below). The whole file is first tested with a branch-free loop over the numbers
// (in [limit, below) exactly when number - limit < below - limit, unsigned); the record is looked
// for only when one is there.
struct Offender {
  bool found = false;
  std::uint64_t record = 0;
  std::uint32_t number = 0;
};

Offender FirstInRange(const std::uint8_t* first, std::uint64_t count, std::size_t size,
                      std::size_t offset, std::uint32_t limit, std::uint32_t below) {
  Offender offender;
  if (limit >= below) return offender;
  const std::uint32_t span = below - limit;
  std::uint32_t any = 0;
  for (std::uint64_t i = 0; i < count; ++i) {
    const std::uint32_t n = LoadLE32(first + size * i + offset);
    any |= static_cast<std::uint32_t>(n - limit < span);
  }
  if (any == 0) return offender;
  for (std::uint64_t i = 0; i < count; ++i) {
    const std::uint32_t n = LoadLE32(first + size * i + offset);
    if (n - limit < span) return {true, i, n};
  }
  return offender;
}

// Refuses `idx`: record `bad.record` of the searched records of `map` (which begin at record 1)
// names a record past its end.
[[noreturn]] void FailOutside(const RecordFile& idx, const RecordFile& map, const Offender& bad) {
  idx.Fail("the file holds " + std::to_string(idx.RecordCount()) + " records, but " +
           map.DiskName() + " record " + std::to_string(bad.record + 1) + " names record " +
           std::to_string(bad.number));
}

}  // namespace

void CheckChartRecordNumbers(const Charts& charts) {
  const std::int64_t main = std::max<std::int64_t>(charts.MainCount(), 0);
  const std::int64_t added = std::max<std::int64_t>(charts.AddedCount(), 0);
  const auto total = static_cast<std::uint64_t>(main + added);
  if (total == 0) return;
  const RecordFile& map = charts.MapFile();
  const RecordFile& idx = charts.IdxFile();
  const std::uint8_t* first = map.Records(1, total);
  const auto records =
      static_cast<std::uint32_t>(std::min<std::uint64_t>(idx.RecordCount(), Charts::kRecordLimit));
  const Offender bad = FirstInRange(first, total, 8, 4, records, Charts::kRecordLimit);
  map.CheckIntact();
  if (bad.found) FailOutside(idx, map, bad);
}

void CheckHorseRecordNumbers(const Horses& horses) {
  const RecordFile& map = horses.MapFile();
  const RecordFile& idx = horses.IdxFile();
  const std::uint64_t count =
      std::min<std::uint64_t>(map.RecordCount(), static_cast<std::uint64_t>(Horses::kHorseLimit));
  if (count <= 1) return;
  // One pass over the whole file, which is otherwise read at random: read-around helps here.
  map.Advise(RecordFile::Access::Whole);
  const std::uint8_t* first = map.Records(1, count - 1);
  const auto records =
      static_cast<std::uint32_t>(std::min<std::uint64_t>(idx.RecordCount(), 0x80000000u));
  // Numbers of 0 and below (as signed) name no record.
  const Offender bad = FirstInRange(first, count - 1, 4, 0, records, 0x80000000u);
  map.Advise(RecordFile::Access::WholeThenRandom);
  map.CheckIntact();
  if (bad.found) FailOutside(idx, map, bad);
}

}  // namespace hoofline
