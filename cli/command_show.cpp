#include "cli/command_show.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/cli_host.h"
#include "cli/command_errors.h"
#include "cli/database_options.h"
#include "common/cp437.h"
#include "viewer/database/database_load.h"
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
  try {
    const Arguments args(argc, argv, {{"--data", true}, {"--today", true}, {"--view", true}});
    if (args.Help()) {
      std::cout << kUsage;
      return 0;
    }
    ReadDatabaseOptions(args, out.load);
    if (const auto view = args.Value("--view"))
      out.view = static_cast<int>(ParseNumberValue("--view", *view, 0, 3));
    const std::vector<std::string>& positional = args.Positional();
    if (positional.empty()) throw UsageError("a horse NAME is needed");
    out.name = positional[0];
    for (std::size_t k = 1; k < positional.size(); ++k) {
      const std::optional<int> key = ParseKey(positional[k]);
      if (!key) throw UsageError("unknown KEY " + positional[k] + " (down, up, left or right)");
      out.keys.push_back(*key);
    }
  } catch (const UsageError& e) {
    return ReportUsageError("show", e, kUsage);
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
    CliHost host;
    ViewerCore core(db, globals, host);
    core.Input([&] { core.FormCreate(); });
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
    core.NameEditKey(kKeyEnter, CharacterOfKey(kKeyEnter));
    lookingUpName = false;
    for (const int key : args.keys) core.NameEditKey(key, CharacterOfKey(key));

    std::string out;
    for (int n = 1; n <= 24; ++n) out += Cp437ToUtf8(core.screen.row(n)) + "\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
    if (nearest.empty()) return 0;
    std::string names;
    for (const std::string& row : nearest) names += Cp437ToUtf8(row) + "\n";
    std::fwrite(names.data(), 1, names.size(), stderr);
    return 1;
  } catch (const std::exception& e) {
    // DatabaseError and anything else the stores raise.
    return ReportCommandError("show", e);
  }
}

}  // namespace hoofline
