/*
 * Turns the command line into generator options, builds a sample world in memory and writes it as
 * a database folder. The arguments are read in full before anything is generated, so a usage error
 * ends the command without touching DIR. The folder writer gets a callback that adds the marker
 * file to the staging folder, built from the database files found there. A WriterError becomes the
 * command's exit status through ReportCommandError.
 */
#include "cli/command_sample_db.h"

#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/command_errors.h"
#include "cli/command_line.h"
#include "common/sample_marker.h"
#include "dbwriter/database_folder_writer.h"
#include "dbwriter/sample_world.h"
#include "dbwriter/writer_error.h"
#include "viewer/database/database_load.h"

namespace hoofline {

namespace {

// A std::string put together at start-up, not a literal, because the default race count comes from
// the generator's constant. The 2000000 written out here has to agree with kMaxRaces.
const std::string kUsage =
    "usage: hoofline sample-db DIR [--seed N] [--races N] [--end YYYY-MM-DD] [--force]\n"
    "  Writes a generated sample race database (the twelve files and the marker SAMPLE) into\n"
    "  DIR, created when missing. The files are written beside DIR first and moved in only when\n"
    "  all are complete, so a failed write leaves DIR as it was. The same arguments give the\n"
    "  same bytes.\n"
    "  --seed N            the generator's seed (default 1)\n"
    "  --races N           the number of races, 1 to 2000000 (default " +
    std::to_string(dbwriter::kDefaultSampleRaces) +
    ")\n"
    "  --end YYYY-MM-DD    the last day of racing, 2153-05-02 at the latest (default: yesterday)\n"
    "  --force             replace a database DIR already holds (refused without it)\n"
    "  Exit status: 0 written, 2 bad arguments, 3 the files could not be written (or DIR holds\n"
    "  a database and --force was not given).\n";

// Fits std::uint32_t, so the cast of the checked --races value loses nothing.
constexpr std::uint64_t kMaxRaces = 2'000'000;

}  // namespace

int RunSampleDbCommand(int argc, char** argv) {
  dbwriter::SampleOptions options;
  std::string folder;
  bool replace = false;
  // Fills the variables above by reference and reports a bad word by throwing UsageError.
  const auto read = [&](const Arguments& args) {
    replace = args.Has("--force");
    if (args.Positional().size() != 1) {
      throw UsageError(args.Positional().empty()
                           ? "a folder DIR is needed"
                           : "only one folder DIR, not " + args.Positional()[1]);
    }
    folder = args.Positional()[0];
    if (folder.empty()) throw UsageError("the folder DIR is an empty word");
    // Options not given keep the defaults of SampleOptions; the seed may be any 64-bit value, 0
    // included.
    if (const auto seed = args.Value("--seed")) {
      options.seed = ParseNumberValue("--seed", *seed, 0, UINT64_MAX);
    }
    if (const auto races = args.Value("--races")) {
      options.races = static_cast<std::uint32_t>(ParseNumberValue("--races", *races, 1, kMaxRaces));
    }
    // Day 65535 is the "no race" day of the chart keys: racing ends the day before at the latest.
    options.endDay = args.Value("--end") ? ParseDateValue("--end", *args.Value("--end"), 0xFFFE)
                                         : static_cast<std::uint16_t>(LocalToday() - 1);
  };
  if (const std::optional<int> status = ReadCommandLine(
          argc, argv, "sample-db", kUsage,
          {{"--seed", true}, {"--races", true}, {"--end", true}, {"--force", false}}, read))
    return *status;

  try {
    const dbwriter::SampleWorld sample = dbwriter::GenerateSampleWorld(options);
    // Only a warning: the database is still written, and the status is 0 if that succeeds.
    if (sample.beyondChartFindReach) {
      std::cerr << "hoofline sample-db: warning: CHART.IDX holds " << sample.chartRecords
                << " records; the oldest races, stored from record 4194304 (0x400000) on, are "
                   "past the reach of chart lookups\n";
    }
    dbwriter::FolderWriteOptions folderOptions;
    folderOptions.replace = replace;
    // The marker that tells the viewer and `hoofline info` this is the bundled sample.
    folderOptions.extraFiles = {kSampleMarkerFileName};
    // The marker lines carry each file's size and modification time as found in the staging
    // folder, so the database files must be complete before this runs. A file rewritten later no
    // longer matches its line.
    folderOptions.writeExtras = [](const std::string& staging) {
      const std::vector<std::string> names(dbwriter::kDatabaseFileNames.begin(),
                                           dbwriter::kDatabaseFileNames.end());
      const std::optional<std::string> text = SampleMarkerText(staging, names);
      const std::string path = staging + "/" + kSampleMarkerFileName;
      std::ofstream marker(path, std::ios::binary);
      // The missing text is tested first, so *text is not read when a file could not be described.
      // The flush belongs to the test because buffered bytes may fail only when they are handed to
      // the system.
      if (!text || !(marker << *text) || !marker.flush()) {
        throw dbwriter::WriterError(path + ": cannot be written");
      }
    };
    dbwriter::WriteDatabaseFolder(sample.world, folder, sample.writeOptions, folderOptions);
    std::cout << "wrote " << sample.world.races.size() << " races, " << sample.world.horses.size()
              << " horses, " << sample.world.trainers.size() << " trainers and "
              << sample.world.jockeys.size() << " jockeys into " << folder << "\n";
    return 0;
  } catch (const dbwriter::WriterError& e) {
    return ReportCommandError("sample-db", e);
  }
}

}  // namespace hoofline
