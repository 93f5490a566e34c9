#include "cli/command_days.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/command_errors.h"
#include "cli/database_options.h"
#include "common/cp437.h"
#include "viewer/database/database_load.h"
#include "viewer/windows/chart_browser.h"

namespace hoofline {

namespace {

constexpr const char* kUsage =
    "usage: hoofline days [--data DIR] [LINE]\n"
    "  Prints the chart browser's day list, one day a line, newest first; with LINE\n"
    "  (counted from 0) the track rows of that day instead.\n"
    "  --data DIR  the folder of the race database (default: the viewer's)\n"
    "  Exit status: 0 printed, 1 no such line, 2 bad arguments, 3 database error.\n";

struct DaysArguments {
  LoadOptions load;
  std::optional<long> line;
};

std::optional<int> ParseArguments(int argc, char** argv, DaysArguments& out) {
  try {
    const Arguments args(argc, argv, {{"--data", true}});
    if (args.Help()) {
      std::cout << kUsage;
      return 0;
    }
    ReadDatabaseOptions(args, out.load);
    const std::vector<std::string>& positional = args.Positional();
    if (positional.size() > 1) throw UsageError("at most one LINE");
    if (positional.size() == 1)
      out.line = static_cast<long>(ParseNumberValue("LINE", positional[0], 0, 999999999));
  } catch (const UsageError& e) {
    return ReportUsageError("days", e, kUsage);
  }
  return std::nullopt;
}

}  // namespace

int RunDaysCommand(int argc, char** argv) {
  DaysArguments args;
  if (const std::optional<int> status = ParseArguments(argc, argv, args)) return *status;
  try {
    Database db;
    StartupGlobals globals;
    LoadDatabase(db, globals, args.load);
    ChartBrowser browser;
    browser.FormCreate(globals);

    std::vector<std::string> rows = browser.DayLines();
    if (args.line) {
      const long count = static_cast<long>(browser.DayLines().size());
      if (*args.line >= count) {
        std::cerr << "hoofline days: no line " << *args.line << "; the day list has " << count
                  << " lines (0 to " << count - 1 << ")\n";
        return 1;
      }
      browser.DateListBoxClick(globals, static_cast<int>(*args.line));
      rows = browser.TrackRows();
    }
    std::string out;
    for (const std::string& row : rows) out += Cp437ToUtf8(row) + "\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
    return 0;
  } catch (const std::exception& e) {
    return ReportCommandError("days", e);
  }
}

}  // namespace hoofline
