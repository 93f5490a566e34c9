#pragma once

// The reader the mapped stores replaced, kept only to be measured against them: every record is
// fetched with one positioned read (pread) of its own, and the chart search keeps its original
// cache of 4096 entries (every 128th CHART.MAP record below position 0x80000). It does the same
// start-up load and the same horse report reads as the viewer, on the same database.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "viewer/database/database_load.h"
#include "viewer/database/records.h"

namespace hoofline::bench {

// One record file read with one pread per record; raises DatabaseError.
class PreadFile {
 public:
  PreadFile() = default;
  PreadFile(const PreadFile&) = delete;
  PreadFile& operator=(const PreadFile&) = delete;
  ~PreadFile();

  void Open(const std::string& folder, const std::string& name, std::size_t recordSize);
  void Close();
  // Record n into out (RecordSize bytes).
  void Read(std::int64_t n, void* out) const;

 private:
  int fd_ = -1;
  std::string name_;
  std::size_t recordSize_ = 0;
};

// What one report left behind, to check it against the viewer's own report.
struct PreadReport {
  std::uint16_t RaceCount = 0;
  std::array<std::int32_t, 32> RaceEntries{};
  std::array<std::array<char, 80>, 7> startLines{};  // the lines of the starts shown
};

class PreadDatabase {
 public:
  // Opens the twelve files (the four stores) and does the start-up load: the CHART.MAP walk
  // one record at a time, backwards, and the middle records.
  void Load(const std::string& folder, DayNumber today, StartupGlobals& globals);
  void Close();

  // The horse report's reads for a typed name: the name search, the chain of starts through the
  // chart search, and for each start shown its header, runner-up, class record and people, with
  // the start lines written. False when the name is not found.
  bool HorseReport(const std::string& name, const StartupGlobals& globals, PreadReport& out);

 private:
  std::int32_t ChartFind(RaceKey key, ChartRecord& buffer);
  std::int32_t HorseFind(const std::string& key, HorseRecord& buffer) const;
  void PersonName(bool trainer, std::uint32_t number, char* out14) const;

  PreadFile chartMap_, chartIdx_, horseIdx_, horseMap_;
  PreadFile trainerIdx_, trainerMap_, barnMap_, barnIdx_;
  PreadFile jockeyIdx_, jockeyMap_, jockMap_, jockIdx_;
  std::int32_t chartMain_ = 0, chartAdded_ = 0, horseMain_ = 0, horseAdded_ = 0;
  std::array<std::array<std::uint8_t, 8>, 4096> cache_{};
  std::array<bool, 4096> cacheFilled_{};
};

}  // namespace hoofline::bench
