#include "viewer/database/chart_day_walk.h"

#include <array>

#include "viewer/database/byte_order.h"

namespace hoofline {

namespace {

constexpr std::uint64_t kRecordSize = 8;

// Maps the pages of a range before the walk reads them: a read every 64 kB takes one page fault,
// which maps the 16 pages around it (the kernel's fault-around). This costs about a third less
// than asking for the range with MADV_POPULATE_READ, which after each fault still looks every
// page up on its own. A page that the kernel leaves out faults in the walk instead; a file cut
// meanwhile faults here as in the walk (the read guard turns its bytes to zeros); bytes held in
// memory are present already.
void FaultInPages(const std::uint8_t* bytes, std::uint64_t length) {
  constexpr std::uint64_t kFaultAround = 65536;  // 16 pages
  const volatile std::uint8_t* touch = bytes;
  for (std::uint64_t offset = 0; offset < length; offset += kFaultAround) touch[offset];
  touch[length - 1];
}

// The first eight bytes of a record as one number, the first byte lowest.
std::uint64_t LoadLE64(const std::uint8_t* p) {
  return std::uint64_t{LoadLE32(p)} | (std::uint64_t{LoadLE32(p + 4)} << 32);
}

// The day is compared as its two bytes lie in the record (read the other way round), and a race
// is marked by the key's third byte as it lies (the track field in its top seven bits, the track
// number rotated left by one place): both are turned into a DayNumber and track flags only once
// per stretch. Four records on the stretch's day are recognised with one test, so that a record
// costs little more than the load of its key, the load of its third byte and one store.
class StretchWalk {
 public:
  StretchWalk(std::vector<DayNumber>& days, std::vector<TrackFlags>& tracks)
      : days_(days), tracks_(tracks) {}

  // Walks count >= 1 records.
  void Walk(const std::uint8_t* records, std::uint64_t count) {
    std::uint16_t day = LoadLE16(records + kRecordSize * (count - 1));
    Marks marks{};
    std::uint64_t i = count;
    while (i >= 4) {
      i -= 4;
      const std::uint8_t* r = records + kRecordSize * i;
      const std::uint64_t differ = (LoadLE64(r) ^ day) | (LoadLE64(r + 8) ^ day) |
                                   (LoadLE64(r + 16) ^ day) | (LoadLE64(r + 24) ^ day);
      if ((differ & 0xFFFF) == 0) {
        marks[r[26]] = 1;
        marks[r[18]] = 1;
        marks[r[10]] = 1;
        marks[r[2]] = 1;
        continue;
      }
      for (std::uint64_t k = 4; k-- > 0;) WalkOne(r + kRecordSize * k, day, marks);
    }
    while (i-- > 0) WalkOne(records + kRecordSize * i, day, marks);
    Close(day, marks);
  }

 private:
  using Marks = std::array<std::uint8_t, 256>;  // by the key's third byte

  // One record: a new stretch when its day differs from the current one, then its track.
  void WalkOne(const std::uint8_t* record, std::uint16_t& day, Marks& marks) {
    const std::uint16_t recordDay = LoadLE16(record);
    if (recordDay != day) {
      Close(day, marks);
      day = recordDay;
    }
    marks[record[2]] = 1;
  }

  // Appends the stretch's row and clears the marks for the next one. Track t below 64 is field
  // 2t (third bytes 4t and 4t + 1), track t + 64 field 2t + 1 (third bytes 4t + 2 and 4t + 3).
  void Close(std::uint16_t day, Marks& marks) {
    days_.push_back(static_cast<DayNumber>((day >> 8) | (day << 8)));
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    for (unsigned t = 0; t < 64; ++t) {
      low |= std::uint64_t{static_cast<std::uint8_t>(marks[4 * t] | marks[4 * t + 1])} << t;
      high |= std::uint64_t{static_cast<std::uint8_t>(marks[4 * t + 2] | marks[4 * t + 3])} << t;
    }
    tracks_.push_back(TrackFlags(high) << 64 | TrackFlags(low));
    marks.fill(0);
  }

  std::vector<DayNumber>& days_;
  std::vector<TrackFlags>& tracks_;
};

}  // namespace

void WalkDayStretches(const std::uint8_t* records, std::uint64_t count,
                      std::vector<DayNumber>& days, std::vector<TrackFlags>& tracks) {
  if (count == 0) return;
  FaultInPages(records, kRecordSize * count);
  StretchWalk(days, tracks).Walk(records, count);
}

}  // namespace hoofline
