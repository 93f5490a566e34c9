#include "bench_data.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <stdexcept>
#include <system_error>

#include "dbwriter/database_writer.h"
#include "dbwriter/sample_world.h"
#include "viewer/database/horses.h"

namespace hoofline::bench {
namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kRaces = 1'500'000;
constexpr std::uint64_t kSeed = 1;

DayNumber EndDay() {
  return *DayNumberFromDate(2024, 12, 31);
}

constexpr std::array<const char*, 12> kFiles = {
    "CHART.MAP", "CHART.IDX", "HORSE.IDX",  "HORSE.MAP",  "trainer.IDX", "trainer.MAP",
    "Barn.MAP",  "Barn.IDX",  "jockey.IDX", "jockey.MAP", "Jock.MAP",    "Jock.IDX"};

// The files the start-up load reads whole (walked, checked), which it maps with large pages.
constexpr std::array<const char*, 2> kReadWhole = {"CHART.MAP", "HORSE.MAP"};

void Evict(const std::string& folder, const char* name) {
  const std::string path = folder + name;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw std::runtime_error("cannot open " + path);
  ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
  ::close(fd);
}

// How the page cache holds a file depends on how it was first read: a file written by a copy, or
// read by a mapping without the large-page hint, is held in small pieces, and every later mapping
// of it faults them in one by one. So the files the load reads whole are dropped and read back by
// one load, as the viewer's first start after a boot reads them: every warm run then meets what a
// user's second start meets, whatever read the files before.
void ReadBackAsAtFirstStart(const std::string& folder, const LoadOptions& options) {
  for (const char* name : kReadWhole) Evict(folder, name);
  Database db;
  StartupGlobals globals;
  LoadDatabase(db, globals, options);
  db.CloseAll();
}

bool HoldsDatabase(const fs::path& folder) {
  std::error_code error;
  for (const char* name : kFiles) {
    if (!fs::is_regular_file(folder / name, error) || fs::file_size(folder / name, error) == 0) {
      return false;
    }
  }
  return true;
}

// Writes the sample world as `hoofline sample-db DIR --races 1500000 --end 2024-12-31` does:
// a CHART.IDX that big outgrows chart lookups, so the race blocks go newest first.
void WriteSample(const fs::path& folder) {
  dbwriter::SampleOptions options;
  options.seed = kSeed;
  options.races = kRaces;
  options.endDay = EndDay();
  const dbwriter::SampleWorld sample = dbwriter::GenerateSampleWorld(options);
  dbwriter::WriteDatabase(sample.world, folder.string(), sample.writeOptions);
}

// The cached sample database, written first into a private folder beside it and then renamed
// into place, so a cut-short or concurrent run never leaves a half-written one to be reused.
fs::path CachedSample() {
  fs::path folder = fs::temp_directory_path() / ("hoofline-bench-" + std::to_string(kRaces));
  if (HoldsDatabase(folder)) return folder;
  std::string staging = folder.string() + ".writing-XXXXXX";
  if (::mkdtemp(staging.data()) == nullptr) {
    throw std::runtime_error("cannot make a folder beside " + folder.string());
  }
  std::cerr << "Writing the benchmark database into " << folder.string() << " ...\n";
  WriteSample(staging);
  std::error_code error;
  if (!HoldsDatabase(folder)) {     // else another run finished first
    fs::remove_all(folder, error);  // an incomplete earlier one
    fs::rename(staging, folder, error);
  }
  fs::remove_all(staging, error);
  if (!HoldsDatabase(folder)) throw std::runtime_error("cannot write " + folder.string());
  return folder;
}

}  // namespace

const BenchData& BenchData::Get() {
  static const BenchData data;
  return data;
}

BenchData::BenchData() {
  if (const char* given = std::getenv("HOOFLINE_BENCH_DATA"); given != nullptr && *given) {
    folder_ = given;
  } else {
    folder_ = CachedSample().string();
    options_.today = static_cast<DayNumber>(EndDay() + 1);
  }
  if (folder_.back() != '/') folder_ += '/';
  options_.dataRoot = folder_;
  ReadBackAsAtFirstStart(folder_, options_);
}

LoadedDatabase::LoadedDatabase() {
  LoadDatabase(db, globals, BenchData::Get().Options());
}

LoadedDatabase::~LoadedDatabase() {
  db.CloseAll();
}

std::vector<std::string> RecentHorseNames(LoadedDatabase& loaded, std::size_t count) {
  constexpr DayNumber kRecentDays = 60;
  Horses& horses = loaded.db.horses;
  const DayNumber since = static_cast<DayNumber>(loaded.globals.LastChartDay - kRecentDays);
  std::vector<std::string> names;
  const std::int64_t total = std::int64_t{horses.MainCount()} + horses.AddedCount();
  for (std::int64_t n = 1; n <= total; ++n) {
    const HorseRecord horse = horses.HorseRead(n);
    if (horse.LastRace() == kNoRace || KeyDay(horse.LastRace()) < since ||
        !loaded.db.charts.ChartFind(horse.LastRace()).Found()) {
      continue;
    }
    std::string name = UnpackName(horse.PackedName(), 16, 24, 24);
    name.erase(name.find_last_not_of(' ') + 1);
    if (horses.HorseFind(name).record > 0) names.push_back(name);
  }
  std::shuffle(names.begin(), names.end(), std::mt19937(17));
  if (names.size() > count) names.resize(count);
  if (names.empty()) throw std::runtime_error("the database has no horse with a recent start");
  return names;
}

void EvictDatabaseFiles() {
  for (const char* name : kFiles) Evict(BenchData::Get().Folder(), name);
}

}  // namespace hoofline::bench
