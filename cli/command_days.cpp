/*
 * Prints the day list of a ChartBrowser, or the track rows of one day. A date is first turned into
 * day list lines by DayLinesOf, so a line number and a date end in the same loop, which clicks
 * each line in the browser and gathers the rows it then shows. FormCreate sets the browser up from
 * the loaded globals and has to run before its lists are read.
 */
#include "cli/command_days.h"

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
#include "viewer/windows/chart_browser.h"

namespace hoofline {

namespace {

constexpr const char* kUsage =
    "usage: hoofline days [--data DIR] [LINE | YYYY-MM-DD]\n"
    "  Prints the chart browser's day list, one day a line, newest first; with LINE\n"
    "  (counted from 0) or a date the tracks of that day instead, one a line (a day whose\n"
    "  races lie in both runs of the chart index has two lines: the tracks of each).\n"
    "  --data DIR  the folder of the race database (default: the viewer's)\n"
    "  Exit status: 0 printed, 1 no such line or day, 2 bad arguments, 3 database error.\n";

// Looks only at the length and the two hyphens, to tell a date from a LINE. "2024-13-40" passes
// here and goes to ParseDateValue as a date; "2024-1-5" has 8 characters and is read as a LINE.
bool LooksLikeDate(const std::string& word) {
  return word.size() == 10 && word[4] == '-' && word[7] == '-';
}

// At most one of line and day is set, as both come from the same single word. Neither set means
// the day list itself is wanted.
struct DaysArguments {
  LoadOptions load;
  std::optional<long> line;
  std::optional<DayNumber> day;
};

std::optional<int> ParseArguments(int argc, char** argv, DaysArguments& out) {
  const auto read = [&](const Arguments& args) {
    ReadDatabaseOptions(args, out.load);
    const std::vector<std::string>& positional = args.Positional();
    if (positional.size() > 1) throw UsageError("at most one LINE or date");
    if (positional.size() == 1 && LooksLikeDate(positional[0])) {
      out.day = ParseDateValue("the date", positional[0]);
    } else if (positional.size() == 1) {
      // The upper bound fits a 32-bit int, so the later cast to int loses nothing. Whether the
      // line exists can only be checked once the database is loaded.
      out.line = static_cast<long>(ParseNumberValue("LINE", positional[0], 0, 999999999));
    }
  };
  return ReadCommandLine(argc, argv, "days", kUsage, {{"--data", true}}, read);
}

}  // namespace

int RunDaysCommand(int argc, char** argv) {
  DaysArguments args;
  if (const std::optional<int> status = ParseArguments(argc, argv, args)) return *status;
  return RunOverDatabase("days", args.load, [&](Database&, StartupGlobals& globals) {
    ChartBrowser browser;
    browser.FormCreate(globals);

    if (!args.line && !args.day) {
      PrintCp437Lines(browser.DayLines());
      return 0;
    }
    std::vector<int> lines;
    if (args.line) {
      const long count = browser.DayLineCount();
      if (*args.line >= count) {
        std::cerr << "hoofline days: no line " << *args.line << "; the day list has " << count
                  << " lines (0 to " << count - 1 << ")\n";
        return 1;
      }
      lines.push_back(static_cast<int>(*args.line));
    } else {
      lines = DayLinesOf(globals, *args.day);
      if (lines.empty()) {
        std::cerr << "hoofline days: no charts on " << DayText(*args.day) << "\n";
        return 1;
      }
    }
    // The track rows that name a track; the hyphen rows of the window are left out.
    std::vector<std::string> rows;
    for (const int line : lines) {
      // TrackRows gives the rows of the line clicked last, so they have to be gathered before the
      // next click.
      browser.DateListBoxClick(globals, line);
      for (const std::string& row : browser.TrackRows()) {
        if (row != ChartBrowser::kNoTrack) rows.push_back(row);
      }
    }
    PrintCp437Lines(rows);
    return 0;
  });
}

}  // namespace hoofline
