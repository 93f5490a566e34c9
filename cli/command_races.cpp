/*
 * Prints the races of one day at one track, using the lines CardRaces has already laid out. The
 * track code is first turned into a track number, with the tracks of that day passed along to the
 * lookup, and the number and the day then select the races. An unknown code and a track without
 * races both end with status 1 but have messages of their own.
 */
#include "cli/command_races.h"

#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/chart_day_lookup.h"
#include "cli/command_errors.h"
#include "cli/command_line.h"
#include "cli/database_command.h"
#include "cli/database_options.h"
#include "cli/line_output.h"
#include "viewer/database/database_load.h"
#include "viewer/database/utilities.h"
#include "viewer/windows/card_races.h"

namespace hoofline {

namespace {

constexpr const char* kUsage =
    "usage: hoofline races [--data DIR] --day YYYY-MM-DD TRACK\n"
    "  Lists the races run on that day at the track with code TRACK (see hoofline tracks),\n"
    "  as the chart browser's race column does: race number, furlongs, surface mark,\n"
    "  class, starters and the winner.\n"
    "  --data DIR          the folder of the race database (default: the viewer's)\n"
    "  --day YYYY-MM-DD    the chart day (needed)\n"
    "  Exit status: 0 listed, 1 no races or no such track, 2 bad arguments, 3 database error.\n";

// The starting values are not used for a lookup: the command goes on only after ParseArguments has
// set both the day and the track.
struct RacesArguments {
  LoadOptions load;
  DayNumber day = 0;
  std::string track;
};

std::optional<int> ParseArguments(int argc, char** argv, RacesArguments& out) {
  const auto read = [&](const Arguments& args) {
    ReadDatabaseOptions(args, out.load);
    const auto day = args.Value("--day");
    // The option table says only that --day takes a value, not that it must be there, so its
    // absence is caught here. This comes before the TRACK check, so with both left out the message
    // is about the day.
    if (!day) throw UsageError("--day YYYY-MM-DD is needed");
    out.day = ParseDateValue("--day", *day);
    if (args.Positional().size() != 1) throw UsageError("one TRACK code is needed");
    // Kept as typed, so the messages repeat the user's own spelling.
    out.track = args.Positional()[0];
  };
  return ReadCommandLine(argc, argv, "races", kUsage, {{"--data", true}, {"--day", true}}, read);
}

}  // namespace

int RunRacesCommand(int argc, char** argv) {
  RacesArguments args;
  if (const std::optional<int> status = ParseArguments(argc, argv, args)) return *status;
  return RunOverDatabase("races", args.load, [&](Database& db, StartupGlobals& globals) {
    // This needs the loaded globals, which is why a wrong code is found here and ends with status
    // 1, not as a usage error with status 2.
    const std::optional<unsigned> track =
        TrackNumberOfCode(args.track, TracksOnDay(globals, args.day));
    if (!track) {
      std::cerr << "hoofline races: no track has the code \"" << args.track
                << "\" (hoofline tracks lists them)\n";
      return 1;
    }
    const std::vector<CardRace> races = CardRaces(db, args.day, *track);
    // The code is known at this point, so an empty list means that the track has no races on that
    // day.
    if (races.empty()) {
      std::cerr << "hoofline races: no races at " << args.track << " on " << DayText(args.day)
                << "\n";
      return 1;
    }
    std::vector<std::string> lines;
    lines.reserve(races.size());
    for (const CardRace& race : races) lines.push_back(race.line);
    PrintCp437Lines(lines);
    return 0;
  });
}

}  // namespace hoofline
