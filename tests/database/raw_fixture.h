#pragma once

// Raw-byte fixture files for the database tests: each file is written byte by byte from the
// record layouts, independent of the readers under test.

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "viewer/database/database_source.h"
#include "viewer/database/race_key.h"

namespace hoofline::testing {

using Bytes = std::vector<std::uint8_t>;

// A fresh temporary folder (a fixture::TempDir), removed with everything in it.
class TempFolder {
 public:
  // The folder with a trailing "/", as DataRoot has it.
  const std::string& Path() const { return path_; }

 private:
  fixture::TempDir dir_;
  std::string path_ = dir_.Path() + "/";
};

// Where the writers below put their files: a folder on disk, or a database held in memory (the
// stores read both alike; memory spares the tests the disk).
class FilesTarget {
 public:
  // Implicit, so that each writer takes a folder or a memory database as it is.
  FilesTarget(const std::string& folder) : folder_(folder) {}
  FilesTarget(MemoryDatabase& memory) : memory_(&memory) {}
  void Write(const std::string& name, const Bytes& bytes) const;

 private:
  std::string folder_;
  MemoryDatabase* memory_ = nullptr;
};

void WriteFile(const FilesTarget& target, const std::string& name, const Bytes& bytes);
// A file of `size` zero bytes that takes no disk space (for files with far-off records).
void WriteSparseFile(const std::string& folder, const std::string& name, std::uint64_t size);
// Writes `bytes` at `offset` of an existing file.
void PatchFile(const std::string& folder, const std::string& name, std::uint64_t offset,
               const Bytes& bytes);
void PatchFile(MemoryDatabase& memory, const std::string& name, std::uint64_t offset,
               const Bytes& bytes);

void PutLE16(Bytes& out, std::uint32_t v);
void PutLE32(Bytes& out, std::uint32_t v);
void PutBE16(Bytes& out, std::uint32_t v);
void PutBE32(Bytes& out, std::uint32_t v);

// Packs a name of blank, ' - . @ A-Z and code 127 five bits a code, most significant bit first,
// into `fieldBytes` bytes (blank-filled).
Bytes PackName(const std::string& name, std::size_t fieldBytes);

// RaceWord from its parts: the 7-bit track field is the track number rotated left by one.
std::uint16_t RaceWordOf(unsigned track, unsigned race, unsigned entry);
RaceKey KeyOf(DayNumber day, unsigned track, unsigned race, unsigned entry = 0);

// --- Charts -----------------------------------------------------------------------------------

struct RaceSpec {
  RaceKey key;  // EntryIndex 0
  unsigned starters = 2;
};

// CHART.MAP and CHART.IDX with the given runs. Races are stored as blocks of header, starters,
// class record and end record, in the order main run then added run; starter i of a race has
// horse number 1000 + i and Finish i. Returns the CHART.IDX header record of each race, in the
// same order.
std::vector<std::uint32_t> WriteCharts(const FilesTarget& folder, const std::vector<RaceSpec>& main,
                                       const std::vector<RaceSpec>& added);

// Only CHART.MAP, with explicit RaceRecord values, plus a one-record CHART.IDX.
void WriteChartMap(const FilesTarget& folder, std::uint32_t mainCount, std::uint32_t addedCount,
                   const std::vector<std::pair<RaceKey, std::uint32_t>>& records);

// --- Horses -----------------------------------------------------------------------------------

struct HorseSpec {
  std::string name;
  std::int32_t number;  // horse number, HORSE.MAP points to the record
  RaceKey lastRace = kNoRace;
  std::uint16_t trainer = 0;
  std::uint16_t jockey = 0;
  std::uint8_t foaled = 0;
};

// HORSE.IDX (main run then added run) and HORSE.MAP sized to the largest number + 1.
void WriteHorses(const FilesTarget& folder, const std::vector<HorseSpec>& main,
                 const std::vector<HorseSpec>& added);

// --- Jockeys and trainers ---------------------------------------------------------------------

struct PersonSpec {
  std::string name;
  std::uint16_t number;  // stored as is; MAP is indexed by number & mask
  std::vector<std::uint32_t> horses;
};

struct PersonFiles {
  const char* idx;
  const char* map;
  const char* listMap;
  const char* listIdx;
  std::uint16_t mask;
};
extern const PersonFiles kJockeyFiles;
extern const PersonFiles kTrainerFiles;

void WritePeople(const FilesTarget& folder, const PersonFiles& files,
                 const std::vector<PersonSpec>& main, const std::vector<PersonSpec>& added);

// A complete small database: two days of racing, three horses, two trainers, two jockeys.
void WriteSmallDatabase(const FilesTarget& folder);

// A database message as it names `folder`: "/tmp/x: CHART.MAP: No such file or directory".
std::string InFolder(const std::string& folder, const std::string& message);

}  // namespace hoofline::testing
