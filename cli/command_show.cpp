#include "cli/command_show.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "common/cp437.h"
#include "viewer/database/database_error.h"
#include "viewer/database/database_load.h"
#include "viewer/shell/scripted_host.h"
#include "viewer/shell/viewer_core.h"

namespace hoofline {

namespace {

constexpr const char* kUsage =
    "usage: hoofline show [--data DIR] [--today YYYY-MM-DD] [--view N] NAME [KEY ...]\n"
    "  Looks NAME up as the name field does, then presses each KEY (down, up, left, right)\n"
    "  and prints rows 1 to 24 of the screen.\n"
    "  --data DIR          the folder of the race database (default: the viewer's)\n"
    "  --today YYYY-MM-DD  the day taken as today (default: the local date)\n"
    "  --view N            the figure view, 0 to 3 (default 0)\n"
    "  Exit status: 0 shown, 1 NAME not found (nearest names on standard error),\n"
    "  2 bad arguments, 3 database error.\n";

struct ShowArguments {
  LoadOptions load;
  int view = 0;
  std::string name;
  std::vector<int> keys;
};

int Usage(const std::string& problem) {
  if (!problem.empty()) std::cerr << "hoofline show: " << problem << "\n";
  std::cerr << kUsage;
  return 2;
}

bool AllDigits(const std::string& text) {
  if (text.empty()) return false;
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

std::optional<DayNumber> ParseDate(const std::string& text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const std::string y = text.substr(0, 4), m = text.substr(5, 2), d = text.substr(8, 2);
  if (!AllDigits(y) || !AllDigits(m) || !AllDigits(d)) return std::nullopt;
  return DayNumberFromDate(std::stoi(y), std::stoi(m), std::stoi(d));
}

std::optional<int> ParseKey(std::string word) {
  for (char& c : word)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (word == "down") return kKeyDown;
  if (word == "up") return kKeyUp;
  if (word == "left") return kKeyLeft;
  if (word == "right") return kKeyRight;
  return std::nullopt;
}

// Returns the exit status for bad arguments or --help, nullopt when the arguments are good.
std::optional<int> ParseArguments(int argc, char** argv, ShowArguments& out) {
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
    // --option VALUE or --option=VALUE
    std::string option = arg, value;
    const std::size_t equals = arg.find('=');
    if (equals != std::string::npos) {
      option = arg.substr(0, equals);
      value = arg.substr(equals + 1);
    } else if (option == "--data" || option == "--today" || option == "--view") {
      if (i + 1 >= argc) return Usage(option + " needs a value");
      value = argv[++i];
    }
    if (option == "--data") {
      if (value.empty()) return Usage("--data needs a folder");
      out.load.dataRoot = value;
    } else if (option == "--today") {
      const std::optional<DayNumber> day = ParseDate(value);
      if (!day) return Usage("--today wants a date YYYY-MM-DD from 1973-11-28 on: " + value);
      out.load.today = *day;
    } else if (option == "--view") {
      if (value.size() != 1 || value[0] < '0' || value[0] > '3')
        return Usage("--view wants 0, 1, 2 or 3: " + value);
      out.view = value[0] - '0';
    } else {
      return Usage("unknown option " + option);
    }
  }
  if (positional.empty()) return Usage("a horse NAME is needed");
  out.name = positional[0];
  for (std::size_t k = 1; k < positional.size(); ++k) {
    const std::optional<int> key = ParseKey(positional[k]);
    if (!key) return Usage("unknown KEY " + positional[k] + " (down, up, left or right)");
    out.keys.push_back(*key);
  }
  return std::nullopt;
}

}  // namespace

int RunShowCommand(int argc, char** argv) {
  ShowArguments args;
  if (const std::optional<int> status = ParseArguments(argc, argv, args)) return *status;

  try {
    Database db;
    StartupGlobals globals;
    LoadDatabase(db, globals, args.load);

    // The history starts as 30 empty slots and stays in memory: FormShow and FormClose, which
    // read and write History.Lst, are not run.
    ScriptedHost host;
    ViewerCore core(db, globals, host);
    host.Attach(core);
    core.FormCreate();
    host.Pump();
    core.FigureView = static_cast<std::uint8_t>(args.view);

    // Every side window is cancelled; the horse picker opened by NAME's own lookup means NAME
    // is not in the store, and its rows are the names to offer.
    bool lookingUpName = true;
    std::vector<std::string> nearest;
    host.answerModal = [&](SideWindow window) {
      if (window == SideWindow::HorsePicker && lookingUpName && nearest.empty()) {
        for (int r = 0; r < HorsePicker::kRows; ++r) nearest.push_back(core.horsePicker.Row(r));
      }
      return kModalCancelled;
    };

    host.SetNameText(args.name);
    host.PressKey(kKeyEnter);
    lookingUpName = false;
    for (const int key : args.keys) host.PressKey(key);

    std::string out;
    for (int n = 1; n <= 24; ++n) out += Cp437ToUtf8(core.screen.row(n)) + "\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
    if (nearest.empty()) return 0;
    std::string names;
    for (const std::string& row : nearest) names += Cp437ToUtf8(row) + "\n";
    std::fwrite(names.data(), 1, names.size(), stderr);
    return 1;
  } catch (const DatabaseError& e) {
    std::fflush(stdout);
    std::cerr << "hoofline show: " << e.what() << "\n";
    return 3;
  } catch (const std::exception& e) {
    std::fflush(stdout);
    std::cerr << "hoofline show: " << e.what() << "\n";
    return 3;
  }
}

}  // namespace hoofline
