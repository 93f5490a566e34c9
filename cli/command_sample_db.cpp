#include "cli/command_sample_db.h"

#include <iostream>
#include <string>

#include "cli/arguments.h"
#include "cli/command_errors.h"
#include "dbwriter/database_writer.h"
#include "dbwriter/sample_world.h"
#include "dbwriter/writer_error.h"
#include "viewer/database/database_load.h"

namespace hoofline {

namespace {

const std::string kUsage =
    "usage: hoofline sample-db DIR [--seed N] [--races N] [--end YYYY-MM-DD]\n"
    "  Writes a generated sample race database (the twelve files) into DIR, created when\n"
    "  missing. The same arguments give the same bytes.\n"
    "  --seed N            the generator's seed (default 1)\n"
    "  --races N           the number of races, 1 to 2000000 (default " +
    std::to_string(dbwriter::kDefaultSampleRaces) +
    ")\n"
    "  --end YYYY-MM-DD    the last day of racing, 2153-05-02 at the latest (default: yesterday)\n"
    "  Exit status: 0 written, 2 bad arguments, 3 the files could not be written.\n";

constexpr std::uint64_t kMaxRaces = 2'000'000;

}  // namespace

int RunSampleDbCommand(int argc, char** argv) {
  dbwriter::SampleOptions options;
  std::string folder;
  try {
    const Arguments args(argc, argv, {{"--seed", true}, {"--races", true}, {"--end", true}});
    if (args.Help()) {
      std::cout << kUsage;
      return 0;
    }
    if (args.Positional().size() != 1) {
      throw UsageError(args.Positional().empty()
                           ? "a folder DIR is needed"
                           : "only one folder DIR, not " + args.Positional()[1]);
    }
    folder = args.Positional()[0];
    if (folder.empty()) throw UsageError("the folder DIR is an empty word");
    if (const auto seed = args.Value("--seed")) {
      options.seed = ParseNumberValue("--seed", *seed, 0, UINT64_MAX);
    }
    if (const auto races = args.Value("--races")) {
      options.races = static_cast<std::uint32_t>(ParseNumberValue("--races", *races, 1, kMaxRaces));
    }
    // Day 65535 is the "no race" day of the chart keys: racing ends the day before at the latest.
    options.endDay = args.Value("--end") ? ParseDateValue("--end", *args.Value("--end"), 0xFFFE)
                                         : static_cast<std::uint16_t>(LocalToday() - 1);
  } catch (const UsageError& e) {
    return ReportUsageError("sample-db", e, kUsage);
  }

  try {
    const dbwriter::SampleWorld sample = dbwriter::GenerateSampleWorld(options);
    if (sample.beyondChartFindReach) {
      std::cerr << "hoofline sample-db: warning: CHART.IDX holds " << sample.chartRecords
                << " records; the oldest races, stored from record 4194304 (0x400000) on, are "
                   "past the reach of chart lookups\n";
    }
    dbwriter::WriteDatabase(sample.world, folder, sample.writeOptions);
    std::cout << "wrote " << sample.world.races.size() << " races, " << sample.world.horses.size()
              << " horses, " << sample.world.trainers.size() << " trainers and "
              << sample.world.jockeys.size() << " jockeys into " << folder << "\n";
    return 0;
  } catch (const dbwriter::WriterError& e) {
    return ReportCommandError("sample-db", e);
  }
}

}  // namespace hoofline
