#include "cli/command_horses.h"

#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/command_errors.h"
#include "cli/command_line.h"
#include "cli/database_command.h"
#include "cli/database_options.h"
#include "cli/line_output.h"
#include "cli/prefix_arguments.h"
#include "common/cp437.h"
#include "viewer/database/database_load.h"
#include "viewer/database/tracks.h"
#include "viewer/database/utilities.h"
#include "viewer/reports/report_helpers.h"
#include "viewer/windows/name_matches.h"

namespace hoofline {

namespace {

constexpr const char* kUsage =
    "usage: hoofline horses [--data DIR] [--today YYYY-MM-DD] PREFIX [--limit N]\n"
    "  Lists every horse whose name begins with PREFIX (in any case), in name order:\n"
    "  name, age and mark, last start (date and track) and the starts in its chain.\n"
    "  --data DIR          the folder of the race database (default: the viewer's)\n"
    "  --today YYYY-MM-DD  the day taken as today, which sets the year of the ages\n"
    "  --limit N           at most N horses (default: all)\n"
    "  Exit status: 0 listed, 1 no such horse, 2 bad arguments, 3 database error.\n";

// A damaged chain could loop; no real horse has this many starts.
constexpr int kMostStarts = 9999;

struct HorsesArguments {
  LoadOptions load;
  std::string prefix;
  std::size_t limit = 0;
};

std::optional<int> ParseArguments(int argc, char** argv, HorsesArguments& out) {
  const auto read = [&](const Arguments& args) {
    ReadDatabaseOptions(args, out.load);
    ReadPrefixAndLimit(args, out.prefix, out.limit);
  };
  return ReadCommandLine(argc, argv, "horses", kUsage,
                         {{"--data", true}, {"--today", true}, {"--limit", true}}, read);
}

// The starts from the horse's last one back along PreviousRace, as far as ChartFind finds them
// within the chart days. A chain that comes back to a start it has passed loops, and is cut there:
// each key is compared with one held since the last power-of-two step, which meets a loop within
// about twice the length of the chain up to it and round it. A looping horse so costs a few
// lookups, not kMostStarts; a sound chain never repeats a start.
int StartsInChain(Database& db, const StartupGlobals& globals, RaceKey last) {
  int starts = 0;
  RaceKey key = last;
  RaceKey held = last;
  int heldFor = 0, holdLength = 1;
  while (key != kNoRace && starts < kMostStarts) {
    if (KeyDay(key) < globals.FirstChartDay) break;
    const ChartFound found = db.charts.ChartFind(key);
    if (!found.Found()) break;
    ++starts;
    key = found.chart.PreviousRace();
    if (key == held) break;
    if (++heldFor == holdLength) {
      held = key;
      heldFor = 0;
      holdLength *= 2;
    }
  }
  return starts;
}

std::string HorseLine(Database& db, const StartupGlobals& globals, const NameMatch& match) {
  const HorseRecord horse = db.horses.HorseRead(match.record);
  std::string line = PadText(24, match.name);
  const int age = static_cast<int>(globals.CurrentYear) - 1980 - horse.FoalingOffsetSixBits();
  line += " " + RightAligned(age, 2) + (horse.AgeMark() ? "+" : "^");
  const RaceKey last = horse.LastRace();
  if (last == kNoRace || KeyDay(last) == 0xFFFF) {
    line += "        -   ";
  } else {
    const unsigned track = SplitRaceWord(KeyRaceWord(last)).track;
    line += " " + ShortDayText(KeyDay(last)) + " " + TrackCode(track);
  }
  line += " " + RightAligned(StartsInChain(db, globals, last), 4);
  return line;
}

}  // namespace

int RunHorsesCommand(int argc, char** argv) {
  HorsesArguments args;
  if (const std::optional<int> status = ParseArguments(argc, argv, args)) return *status;
  return RunOverDatabase("horses", args.load, [&](Database& db, StartupGlobals& globals) {
    const std::vector<NameMatch> matches = HorsesWithPrefix(db.horses, args.prefix, args.limit);
    if (matches.empty()) {
      std::cerr << "hoofline horses: no horse name begins with \"" << Cp437ToUtf8(args.prefix)
                << "\"\n";
      return 1;
    }
    std::vector<std::string> lines;
    lines.reserve(matches.size());
    for (const NameMatch& match : matches) lines.push_back(HorseLine(db, globals, match));
    PrintCp437Lines(lines);
    return 0;
  });
}

}  // namespace hoofline
