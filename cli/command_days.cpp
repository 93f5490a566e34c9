#include "cli/command_days.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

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

int Usage(const std::string& problem) {
  if (!problem.empty()) std::cerr << "hoofline days: " << problem << "\n";
  std::cerr << kUsage;
  return 2;
}

std::optional<long> ParseLine(const std::string& text) {
  if (text.empty() || text.size() > 9) return std::nullopt;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  return std::stol(text);
}

std::optional<int> ParseArguments(int argc, char** argv, DaysArguments& out) {
  std::vector<std::string> positional;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (optionsEnded || arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
      positional.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    if (arg == "--help") {
      std::cout << kUsage;
      return 0;
    }
    std::string option = arg, value;
    const std::size_t equals = arg.find('=');
    if (equals != std::string::npos) {
      option = arg.substr(0, equals);
      value = arg.substr(equals + 1);
    } else if (option == "--data") {
      if (i + 1 >= argc) return Usage("--data needs a value");
      value = argv[++i];
    }
    if (option != "--data") return Usage("unknown option " + option);
    if (value.empty()) return Usage("--data needs a folder");
    out.load.dataRoot = value;
  }
  if (positional.size() > 1) return Usage("at most one LINE");
  if (positional.size() == 1) {
    out.line = ParseLine(positional[0]);
    if (!out.line) return Usage("LINE wants a line number from 0: " + positional[0]);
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
    std::fflush(stdout);
    std::cerr << "hoofline days: " << e.what() << "\n";
    return 3;
  }
}

}  // namespace hoofline
