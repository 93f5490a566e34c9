/*
 * Lists track codes and names in two ways. Without a day it walks the fixed track table and needs
 * no database; with a day it loads the database through RunOverDatabase and lists the tracks that
 * raced then. Both ways format a track with TrackLine and print through PrintCp437Lines, which
 * converts the table's CP437 text.
 */
#include "cli/command_tracks.h"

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
#include "viewer/database/tracks.h"
#include "viewer/database/utilities.h"

namespace hoofline {

namespace {

constexpr const char* kUsage =
    "usage: hoofline tracks [--data DIR] [--day YYYY-MM-DD]\n"
    "  Lists the track codes and names, one track a line; with --day only the tracks\n"
    "  raced on that day (the database is loaded only then).\n"
    "  --data DIR          the folder of the race database (default: the viewer's)\n"
    "  --day YYYY-MM-DD    the chart day\n"
    "  Exit status: 0 listed, 1 no charts that day, 2 bad arguments, 3 database error.\n";

std::string TrimmedRight(std::string text) {
  // For a text of blanks only, find_last_not_of answers npos, and npos + 1 wraps to 0, so
  // everything is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// Code, two blanks and the table's whole name (24 characters, trailing blanks dropped).
std::string TrackLine(unsigned track) {
  return TrimmedRight(TrackCode(track) + "  " + TrackEntry(track).substr(4));
}

// An entry of the table that names no track: a blank code or a name of hyphens only.
bool IsFillerEntry(unsigned track) {
  // The name starts at the fifth character, as in TrackLine. A blank name counts as filler too.
  const std::string name = TrimmedRight(TrackEntry(track).substr(4));
  return TrimmedRight(TrackCode(track)).empty() || name.empty() ||
         name.find_first_not_of('-') == std::string::npos;
}

// An empty day is what selects the listing without a database.
struct TracksArguments {
  LoadOptions load;
  std::optional<DayNumber> day;
};

std::optional<int> ParseArguments(int argc, char** argv, TracksArguments& out) {
  const auto read = [&](const Arguments& args) {
    ReadDatabaseOptions(args, out.load);
    if (const auto day = args.Value("--day")) out.day = ParseDateValue("--day", *day);
    if (!args.Positional().empty()) throw UsageError("unexpected " + args.Positional()[0]);
  };
  return ReadCommandLine(argc, argv, "tracks", kUsage, {{"--data", true}, {"--day", true}}, read);
}

}  // namespace

int RunTracksCommand(int argc, char** argv) {
  TracksArguments args;
  if (const std::optional<int> status = ParseArguments(argc, argv, args)) return *status;
  if (!args.day) {
    // The fixed table alone: no database to load.
    std::vector<std::string> lines;
    // Track numbers run from 0 to 127, and the table's order is the output order.
    for (unsigned t = 0; t < 128; ++t) {
      if (!IsFillerEntry(t)) lines.push_back(TrackLine(t));
    }
    PrintCp437Lines(lines);
    return 0;
  }
  return RunOverDatabase("tracks", args.load, [&](Database&, StartupGlobals& globals) {
    const std::vector<unsigned> tracks = TracksOnDay(globals, *args.day);
    if (tracks.empty()) {
      std::cerr << "hoofline tracks: no charts on " << DayText(*args.day) << "\n";
      return 1;
    }
    std::vector<std::string> lines;
    lines.reserve(tracks.size());
    // No filler test here: a track that raced that day is listed whatever its table entry looks
    // like.
    for (const unsigned t : tracks) lines.push_back(TrackLine(t));
    PrintCp437Lines(lines);
    return 0;
  });
}

}  // namespace hoofline
