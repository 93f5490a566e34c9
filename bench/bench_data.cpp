#include "bench_data.h"

#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <system_error>

#include "dbwriter/database_writer.h"
#include "dbwriter/sample_world.h"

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
}

LoadedDatabase::LoadedDatabase() {
  LoadDatabase(db, globals, BenchData::Get().Options());
}

LoadedDatabase::~LoadedDatabase() {
  db.CloseAll();
}

}  // namespace hoofline::bench
