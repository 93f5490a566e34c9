#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "dbwriter/race_word.h"

namespace hoofline::dbwriter {

// The twelve file names, exactly as the readers open them.
inline constexpr std::array<const char*, 12> kDatabaseFileNames = {
    "CHART.MAP", "CHART.IDX", "HORSE.MAP",   "HORSE.IDX",   "jockey.MAP", "jockey.IDX",
    "Jock.MAP",  "Jock.IDX",  "trainer.MAP", "trainer.IDX", "Barn.MAP",   "Barn.IDX"};

// Where the writer put each part of the world, indexed like the World's vectors. Tests use it
// to find the bytes of a given race, horse or person (for example to damage them).
struct DatabaseLayout {
  std::vector<std::uint32_t> raceHeaderRecord;  // CHART.IDX record of each race's RaceHeader
  std::vector<std::uint32_t> raceMapRecord;     // CHART.MAP record of each race
  std::vector<std::uint32_t> horseRecord;       // HORSE.IDX record of each horse
  std::vector<Key> horseLastRace;               // LastRace as written
  std::vector<std::uint16_t> trainerRecord;     // trainer.IDX record of each trainer
  std::vector<std::uint16_t> jockeyRecord;      // jockey.IDX record of each jockey
  std::vector<std::uint32_t> trainerListStart;  // Barn.IDX record holding each trainer's ListCount
  std::vector<std::uint32_t> jockeyListStart;   // Jock.IDX record holding each jockey's ListCount
  std::uint32_t chartMainCount = 0, chartAddedCount = 0;
  std::uint32_t horseMainCount = 0, horseAddedCount = 0;
  std::uint16_t trainerMainCount = 0, trainerAddedCount = 0;
  std::uint16_t jockeyMainCount = 0, jockeyAddedCount = 0;

  // CHART.IDX record of starter `index` (0-based, finishing order) of race `race`.
  std::uint32_t StarterRecord(std::size_t race, std::size_t index) const {
    return raceHeaderRecord.at(race) + 1 + static_cast<std::uint32_t>(index);
  }
};

// The twelve files as bytes, before they are written: tests may change bytes, cut files or drop
// them, then write the folder with WriteDatabaseFiles.
struct DatabaseImage {
  std::map<std::string, std::vector<std::uint8_t>> files;
  DatabaseLayout layout;

  // The bytes of one file; raises WriterError for a name that is not one of the twelve (or was
  // erased).
  std::vector<std::uint8_t>& Bytes(const std::string& fileName);
  const std::vector<std::uint8_t>& Bytes(const std::string& fileName) const;
  // Overwrites bytes at `offset` (raises WriterError when they would run past the end).
  void Patch(const std::string& fileName, std::size_t offset,
             std::initializer_list<std::uint8_t> bytes);
  // Cuts a file to `size` bytes (or pads it with zero bytes).
  void Resize(const std::string& fileName, std::size_t size);
};

// Called with a file's name once it is complete on disk (a test seam: it may raise to stand for a
// write that fails there).
using FileWrittenHook = std::function<void(const std::string& fileName)>;

// Writes every file of the image into `folder` (created with missing parents). A file erased from
// the image is not written (and an older copy in the folder is removed). Raises WriterError.
void WriteDatabaseFiles(const DatabaseImage& image, const std::string& folder,
                        const FileWrittenHook& afterFile = {});

}  // namespace hoofline::dbwriter
