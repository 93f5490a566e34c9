/*
 * Loads the database and prints a summary of it, one labelled value a line. The counts come from
 * the stores and the days from the globals the load filled in; the current horse, trainer and
 * jockey are held there as numbers, so their names are read from the stores. All printing happens
 * inside the callback given to RunOverDatabase, while the database is open.
 */
#include "cli/command_info.h"

#include <iostream>
#include <string>

#include "cli/arguments.h"
#include "cli/command_errors.h"
#include "cli/command_line.h"
#include "cli/database_command.h"
#include "cli/database_options.h"
#include "common/cp437.h"
#include "common/sample_marker.h"
#include "viewer/database/database_error.h"
#include "viewer/database/database_load.h"
#include "viewer/database/utilities.h"

namespace hoofline {

namespace {

constexpr const char* kUsage =
    "usage: hoofline info [--data DIR] [--today YYYY-MM-DD]\n"
    "  Loads the race database as the viewer does at start-up and prints what it found: the\n"
    "  folder it read, whether that holds the generated sample, the counts and the days.\n"
    "  --data DIR          the folder of the twelve database files (default: the viewer's)\n"
    "  --today YYYY-MM-DD  the day taken as today (default: the local date)\n"
    "  Exit status: 0 printed, 2 bad arguments, 3 database error.\n";

// Takes off the blanks that pad a name on the right; a name of blanks only becomes empty.
std::string TrimRight(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// Pads the label and its colon to 17 columns so that the values line up: "races:" gets 11 blanks,
// "sample data:" gets 5. A label longer than 16 characters would lose its end to the resize.
void Line(const char* label, const std::string& value) {
  std::string padded = std::string(label) + ":";
  padded.resize(17, ' ');
  std::cout << padded << value << "\n";
}

}  // namespace

int RunInfoCommand(int argc, char** argv) {
  LoadOptions load;
  const auto read = [&](const Arguments& args) {
    if (!args.Positional().empty()) throw UsageError("unexpected " + args.Positional()[0]);
    ReadDatabaseOptions(args, load);
  };
  if (const std::optional<int> status =
          ReadCommandLine(argc, argv, "info", kUsage, {{"--data", true}, {"--today", true}}, read))
    return *status;

  const auto info = [](Database& db, StartupGlobals& globals) {
    const std::string packed = db.horses.HorseName(globals.CurrentHorse);
    // An empty packed name is not unpacked; the horse line then has its label and no value.
    const std::string horse = packed.empty() ? "" : TrimRight(UnpackName(packed, 24, 24));
    // Only the first 16 characters of the stored name are shown, here and for the jockey.
    const std::string trainer =
        TrimRight(db.trainers.TrainerName(globals.CurrentTrainer).substr(0, 16));
    const std::string jockey =
        TrimRight(db.jockeys.JockeyName(globals.CurrentJockey).substr(0, 16));

    // Both counts are widened before they are added, so the sum cannot wrap in a narrower type. A
    // main run of 1200 and an added run of 35 print as 1235.
    auto count = [](auto main, auto added) {
      return std::to_string(static_cast<long long>(main) + static_cast<long long>(added));
    };
    // Which folder was read, and whether it is the generated sample or the user's own data.
    Line("folder", globals.DataRoot);
    Line("sample data", HoldsSampleMarker(globals.DataRoot)
                            ? "yes, the generated sample written by hoofline sample-db"
                            : "no");
    Line("races", count(db.charts.MainCount(), db.charts.AddedCount()));
    Line("horses", count(db.horses.MainCount(), db.horses.AddedCount()));
    Line("trainers", count(db.trainers.MainCount(), db.trainers.AddedCount()));
    Line("jockeys", count(db.jockeys.MainCount(), db.jockeys.AddedCount()));
    Line("first day", DayText(globals.FirstChartDay));
    Line("last day", DayText(globals.LastChartDay));
    Line("day rows", std::to_string(globals.ChartDayCount));
    Line("horse", Cp437ToUtf8(horse));
    Line("trainer", Cp437ToUtf8(trainer));
    Line("jockey", Cp437ToUtf8(jockey));
    // Comes last because the lines above still read names and counts from the stores.
    db.CloseAll();
    return 0;
  };
  // Asks for the load's warnings to be reported; the listing commands leave this argument at its
  // default.
  return RunOverDatabase("info", load, info, LoadWarnings::Report);
}

}  // namespace hoofline
