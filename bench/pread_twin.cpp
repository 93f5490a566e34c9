/*
 * Fetches race records one positioned read at a time, for a start-up load and a horse report. Load
 * comes first: it opens the files, stores the main and added record counts the searches need, and
 * fills the StartupGlobals that HorseReport takes. HorseReport finds the name with HorseFind, then
 * follows each start's previous-race key through ChartFind, which leaves the starter record in the
 * caller's buffer. A failed open or read leaves as a DatabaseError.
 */
#include "pread_twin.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include "viewer/database/byte_order.h"
#include "viewer/database/database_error.h"
#include "viewer/database/horses.h"
#include "viewer/database/keyed_search.h"
#include "viewer/database/tracks.h"
#include "viewer/database/utilities.h"
#include "viewer/reports/line_templates.h"
#include "viewer/reports/report_helpers.h"

namespace hoofline::bench {

PreadFile::~PreadFile() {
  Close();
}

// The folder and name are joined as they stand, so the folder must end with its separator. Closing
// first keeps a second Open from leaking the earlier descriptor.
void PreadFile::Open(const std::string& folder, const std::string& name, std::size_t recordSize) {
  Close();
  name_ = name;
  recordSize_ = recordSize;
  fd_ = ::open((folder + name).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) throw DatabaseError(name + ": " + std::strerror(errno));
}

void PreadFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  // The reset to -1 makes a repeated Close, or the destructor after it, do nothing.
  fd_ = -1;
}

// Record 3 of a 32-byte file is bytes 96 to 127. A negative number is refused before an offset is
// formed, and a short read at the end of the file counts as a failure, so a caller never goes on
// with half a record.
void PreadFile::Read(std::int64_t n, void* out) const {
  const ssize_t got = n < 0 ? -1
                            : ::pread(fd_, out, recordSize_,
                                      static_cast<off_t>(n) * static_cast<off_t>(recordSize_));
  if (got != static_cast<ssize_t>(recordSize_)) {
    throw DatabaseError(name_ + ": cannot read record " + std::to_string(n));
  }
}

void PreadDatabase::Load(const std::string& folder, DayNumber today, StartupGlobals& globals) {
  globals.DataRoot = folder;
  globals.Today = today;
  globals.CurrentYear = static_cast<std::uint16_t>(DecodeDay(today).year);
  // Cached CHART.MAP records belong to the files opened before, so they must not answer searches
  // in the new ones.
  cacheFilled_.fill(false);

  chartMap_.Open(folder, "CHART.MAP", 8);
  std::array<std::uint8_t, 32> record{};
  chartMap_.Read(0, record.data());
  // Record 0 is a header with the two run lengths in little-endian order; the day that opens each
  // later record is big-endian.
  chartMain_ = static_cast<std::int32_t>(LoadLE32(&record[0]));
  chartAdded_ = static_cast<std::int32_t>(LoadLE32(&record[4]));
  chartIdx_.Open(folder, "CHART.IDX", 32);
  chartIdx_.Read(0, record.data());

  const std::int64_t main = std::max(chartMain_, 0);
  const std::int64_t added = std::max(chartAdded_, 0);
  chartMap_.Read(1, record.data());
  globals.FirstChartDay = LoadBE16(&record[0]);
  chartMap_.Read(main, record.data());
  globals.LastChartDay = LoadBE16(&record[0]);
  chartMap_.Read(main + added, record.data());
  // The added run may end before or after the main run, so the later of the two last days counts.
  globals.LastChartDay = std::max<DayNumber>(globals.LastChartDay, LoadBE16(&record[0]));
  globals.LastChartText = DayText(globals.LastChartDay).substr(0, 15);

  // The walk: one read per record, backwards.
  globals.ChartDays.assign(1, 0);
  // Row 0 is a placeholder in both tables, which keeps them in step and makes real rows count from
  // 1.
  globals.TrackPresence.assign(1, {});
  bool haveDay = false;
  DayNumber previous = 0;
  for (std::int64_t n = main + added; n >= 1; --n) {
    chartMap_.Read(n, record.data());
    const DayNumber day = LoadBE16(&record[0]);
    // Only neighbouring records are compared, so a day can get two rows: added days 490, 500
    // behind a main run ending at 500 are walked as 500, 490, 500. The flag lets a first record of
    // day 0 open a row too.
    if (!haveDay || day != previous) {
      globals.ChartDays.push_back(day);
      globals.TrackPresence.emplace_back();
      previous = day;
      haveDay = true;
    }
    // The upper seven bits of the third byte hold the track field: 0x0B gives 5.
    globals.TrackPresence.back()[TrackFromField(static_cast<std::uint8_t>(record[2] >> 1))] = 1;
  }
  globals.ChartDayCount = static_cast<std::uint32_t>(globals.ChartDays.size() - 1);

  horseIdx_.Open(folder, "HORSE.IDX", 32);
  horseMap_.Open(folder, "HORSE.MAP", 4);
  horseIdx_.Read(0, record.data());
  horseMain_ = static_cast<std::int32_t>(LoadLE32(&record[0]));
  horseAdded_ = static_cast<std::int32_t>(LoadLE32(&record[4]));
  // With 10 main and 3 added records this is record 13 / 2 + 1 = 7. The sum is widened first so
  // that it cannot overflow 32 bits.
  horseIdx_.Read((std::int64_t{horseMain_} + horseAdded_) / 2 + 1, record.data());
  globals.CurrentHorse = static_cast<std::int32_t>(LoadLE32(&record[16]));

  // References to the members and globals, so one loop body loads trainers and jockeys alike.
  struct People {
    PreadFile &idx, &map, &listMap, &listIdx;
    const char *idxName, *mapName, *listMapName, *listIdxName;
    std::uint16_t mask;
    std::uint16_t& current;
  };
  for (const People& p :
       {People{trainerIdx_, trainerMap_, barnMap_, barnIdx_, "trainer.IDX", "trainer.MAP",
               "Barn.MAP", "Barn.IDX", kTrainerNumberMask, globals.CurrentTrainer},
        People{jockeyIdx_, jockeyMap_, jockMap_, jockIdx_, "jockey.IDX", "jockey.MAP", "Jock.MAP",
               "Jock.IDX", kJockeyNumberMask, globals.CurrentJockey}}) {
    p.idx.Open(folder, p.idxName, 32);
    p.map.Open(folder, p.mapName, 2);
    p.listIdx.Open(folder, p.listIdxName, 4);
    p.listMap.Open(folder, p.listMapName, 4);
    p.idx.Read(0, record.data());
    // These headers hold 16-bit counts, and the sum is made in a wider type before halving: 5 and
    // 2 give record 4.
    const unsigned middle = (LoadLE16(&record[0]) + LoadLE16(&record[2])) / 2u + 1u;
    p.idx.Read(static_cast<std::uint16_t>(middle), record.data());
    p.current = LoadLE16(&record[30]) & p.mask;
  }
}

void PreadDatabase::Close() {
  for (PreadFile* f : {&jockeyIdx_, &jockeyMap_, &jockMap_, &jockIdx_, &trainerIdx_, &trainerMap_,
                       &barnMap_, &barnIdx_, &horseIdx_, &horseMap_, &chartIdx_, &chartMap_}) {
    f->Close();
  }
}

// Returns the starter's CHART.IDX number with its record in buffer, or a value below 1 when there
// is none: the negated last position the search reported, or 0xFFC00000 as a negative number.
// Callers must test for less than 1, not for zero.
std::int32_t PreadDatabase::ChartFind(RaceKey key, ChartRecord& buffer) {
  std::int32_t result = static_cast<std::int32_t>(0xFFC00000u);
  if (KeyDay(key) == 0xFFFF) return result;
  // The low five bits are cleared here and in each candidate, so any starter's key matches the one
  // map record of its race.
  const RaceKey target = key & ~0x1Fu;
  std::uint32_t raceRecord = 0;
  auto compare = [&](std::int64_t p, Probe probe) -> int {
    if (probe == Probe::Below) return -1;
    if (probe == Probe::Above) return 1;
    std::array<std::uint8_t, 8> local{};
    const std::uint8_t* record = local.data();
    // Position 256 uses entry 2, while 300 is read from the file. An entry is marked filled only
    // after its read succeeded, so an exception leaves it to be read again.
    if (p % 128 == 0 && p / 128 < static_cast<std::int64_t>(cache_.size())) {
      const auto entry = static_cast<std::size_t>(p / 128);
      if (!cacheFilled_[entry]) {
        chartMap_.Read(p, cache_[entry].data());
        cacheFilled_[entry] = true;
      }
      record = cache_[entry].data();
    } else {
      chartMap_.Read(p, local.data());
    }
    const RaceKey candidate = LoadBE32(record) & ~0x1Fu;
    // Kept from the latest comparison; the code after the search relies on that being the matching
    // record.
    raceRecord = LoadLE32(record + 4);
    return candidate < target ? -1 : (candidate > target ? 1 : 0);
  };
  auto moved = [&](std::int64_t p) { result = static_cast<std::int32_t>(-p); };
  const std::int64_t main = std::max(chartMain_, 0);
  const std::int64_t added = std::max(chartAdded_, 0);
  std::optional<std::int64_t> found = HalvingSearch(0x80000, SearchRun{1, main}, compare, moved);
  // The added run is sorted separately behind the main one, so it needs its own search, made only
  // after a miss.
  if (!found) found = HalvingSearch(0x80000, SearchRun{main + 1, main + added}, compare, moved);
  if (!found) return result;
  // The map gives the race's header record and the starters follow it: header 1000 and entry 3
  // give record 1003.
  const std::uint32_t record = raceRecord + KeyEntryIndex(key);
  if (record == 0 || record >= 0x400000) return static_cast<std::int32_t>(0xFFC00000u);
  chartIdx_.Read(record, buffer.bytes.data());
  return static_cast<std::int32_t>(record);
}

// Returns the record number, or 0 for no match. The buffer is overwritten by each comparison, so
// after a miss it holds some other horse.
std::int32_t PreadDatabase::HorseFind(const std::string& key, HorseRecord& buffer) const {
  const std::string target = UpperText(key);
  const std::size_t length = std::min<std::size_t>(target.size(), 24);
  auto compare = [&](std::int64_t p, Probe probe) -> int {
    if (probe == Probe::Below) return -1;
    if (probe == Probe::Above) return 1;
    horseIdx_.Read(p, buffer.bytes.data());
    return ComparePackedName(buffer.bytes.data(), 16, 24, length, target);
  };
  auto moved = [](std::int64_t) {};
  const std::int64_t main = std::max(horseMain_, 0);
  const std::int64_t added = std::max(horseAdded_, 0);
  std::optional<std::int64_t> found = HalvingSearch(0x40000, SearchRun{1, main}, compare, moved);
  if (!found) found = HalvingSearch(0x40000, SearchRun{main + 1, main + added}, compare, moved);
  return found ? static_cast<std::int32_t>(*found) : 0;
}

// Goes from number to map record to index record. Number 0, or a map value of 0, fills the 14
// characters with 0x7F instead of a name.
void PreadDatabase::PersonName(bool trainer, std::uint32_t number, char* out14) const {
  const std::uint32_t j = number & (trainer ? kTrainerNumberMask : kJockeyNumberMask);
  std::array<std::uint8_t, 32> record{};
  std::uint16_t v = 0;
  if (j != 0) {
    (trainer ? trainerMap_ : jockeyMap_).Read(j, record.data());
    v = LoadLE16(&record[0]);
  }
  if (v == 0) {
    std::fill_n(out14, 14, '\x7F');
    return;
  }
  (trainer ? trainerIdx_ : jockeyIdx_).Read(v, record.data());
  UnpackNameInto(record.data(), 30, 14, out14);
  for (int i = 0; i < 14; ++i) {
    if (out14[i] >= 'A' && out14[i] <= 'Z') out14[i] = static_cast<char>(out14[i] + 32);
  }
}

bool PreadDatabase::HorseReport(const std::string& name, const StartupGlobals& globals,
                                PreadReport& out) {
  out = PreadReport{};
  HorseRecord horse;
  const std::string key = PadText(24, name);
  const std::int32_t found = HorseFind(key, horse);
  if (found <= 0) return false;
  out.RaceEntries[0] = found;
  std::array<char, 14> person{};
  // Remembers whose name was fetched last, so consecutive starts under one trainer cost no further
  // name reads.
  std::uint16_t lastTrainer = horse.TrainerNumber();
  PersonName(true, lastTrainer, person.data());

  // Pass i reads slot i and writes slot i + 1, so 30 starts reach slot 31 at most.
  std::array<RaceKey, 32> keys;
  keys.fill(kNoRace);
  keys[1] = horse.LastRace();
  for (int i = 1; i <= 30; ++i) {
    const RaceKey raceKey = keys[i];
    // The chain may lead to races older than the first chart day, which the database cannot hold.
    if (raceKey == kNoRace || KeyDay(raceKey) < globals.FirstChartDay) break;
    ChartRecord starter;
    const std::int32_t record = ChartFind(raceKey, starter);
    if (record < 1) break;
    out.RaceEntries[i] = record;
    keys[i + 1] = starter.PreviousRace();
    ++out.RaceCount;
    // Later starts are still counted and followed, but only the first seven have a line in the
    // report.
    if (i > 7) continue;

    const std::uint16_t trainer = starter.TrainerNumber();
    if (trainer != lastTrainer) {
      PersonName(true, trainer, person.data());
      lastTrainer = trainer;
    }
    // The start line's columns, written as the viewer writes them.
    ReportLine line(StartTemplate());
    const DayNumber day = KeyDay(raceKey);
    std::array<char, 7> dayText;
    ShortDayTextInto(day, dayText.data());
    line.Put(5, std::string_view(dayText.data(), dayText.size()));
    const RaceWordParts parts = SplitRaceWord(KeyRaceWord(raceKey));
    line.Put(13, DecimalText(parts.race, 2).View());
    line.Put(15, std::string_view(TrackEntry(parts.track)).substr(0, 3));
    PersonName(false, starter.JockeyNumber(), person.data());
    line.Put(61, std::string_view(person.data(), person.size()));
    line.Put(30, DecimalText(starter.FinishPlace(), 2).View());
    const std::int64_t headerNumber = record - KeyEntryIndex(raceKey);
    ChartRecord header;
    chartIdx_.Read(headerNumber, header.bytes.data());
    std::uint8_t margin = starter.Margin();
    // A winner's line shows the margin of the next record, the runner-up. The entry test keeps
    // that record a starter: with 8 starters, the record after entry 8 is the class record.
    if (starter.FinishPlace() == 1 && KeyEntryIndex(raceKey) < header.Starters()) {
      ChartRecord second;
      chartIdx_.Read(record + 1, second.bytes.data());
      margin = second.Margin();
    }
    line.Put(33, DecimalText(margin >> 2, 2).View());
    // Bit 0 and bits 2 to 4 are passed separately: a byte of 13 gives 1 and 3.
    line.Put(19,
             ConditionWord(header.SurfaceCondition() & 1, (header.SurfaceCondition() >> 2) & 7));
    line.Put(24, FurlongDigits(header.Distance()).View());
    const int figure = Figure60(FigureByte(header.BaseFigure()) + FigureByte(starter.FigureD()));
    line.Put(47, TwoDigitDigits(figure).View());
    ChartRecord classRecord;
    // The class record follows the last starter: header 1000 with 8 starters puts it at 1009.
    chartIdx_.Read(headerNumber + header.Starters() + 1, classRecord.bytes.data());
    line.Put(77, RaceClassDigits(classRecord.RaceClass()).View());
    std::copy_n(line.Text().begin(), 80, out.startLines[static_cast<std::size_t>(i - 1)].begin());
  }
  return true;
}

}  // namespace hoofline::bench
