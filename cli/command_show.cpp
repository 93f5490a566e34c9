/*
 * Drives the viewer's core from the command line, with a CliHost as its host, and prints the
 * resulting text screen. The arguments are parsed first, then RunOverDatabase loads the database
 * and calls the body. The body sets up the core, opens a horse by name or a race by key, presses
 * the remaining keys and prints the rows. The name path learns of a failed lookup through the
 * host's modal callback, which collects the picker's rows; the race path looks the chart up itself
 * before opening it.
 */
#include "cli/command_show.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/chart_day_lookup.h"
#include "cli/cli_host.h"
#include "cli/command_errors.h"
#include "cli/command_line.h"
#include "cli/database_command.h"
#include "cli/database_options.h"
#include "common/cp437.h"
#include "viewer/database/database_load.h"
#include "viewer/database/utilities.h"
#include "viewer/shell/viewer_core.h"
#include "viewer/windows/card_races.h"

namespace hoofline {

namespace {

constexpr const char* kUsage =
    "usage: hoofline show [--data DIR] [--today YYYY-MM-DD] [--view N] NAME [KEY ...]\n"
    "       hoofline show [--data DIR] [--today YYYY-MM-DD] --race YYYY-MM-DD TRACK N [KEY ...]\n"
    "  Looks NAME up as the name field does (quote a name of several words), or shows the\n"
    "  chart of race N at the track with code TRACK on that day as the chart browser does,\n"
    "  then presses each KEY (down, up, left, right) and prints rows 1 to 24 of the screen.\n"
    "  --data DIR          the folder of the race database (default: the viewer's)\n"
    "  --today YYYY-MM-DD  the day taken as today (default: the local date)\n"
    "  --view N            the figure view, 0 to 3 (default 0)\n"
    "  --race YYYY-MM-DD   the day of the race to show\n"
    "  Exit status: 0 shown, 1 NAME or the race not found (nearest names on standard error),\n"
    "  2 bad arguments, 3 database error.\n";

// A race named on the command line: its day, track code and race number.
struct RaceChoice {
  DayNumber day = 0;
  std::string track;
  unsigned race = 0;
};

// Good arguments fill either race or name, not both, and RunShowCommand picks its path by race.
// The keys are key codes in the order typed.
struct ShowArguments {
  LoadOptions load;
  int view = 0;
  std::string name;
  std::optional<RaceChoice> race;
  std::vector<int> keys;
};

// Takes a copy, so the caller's word keeps its own letters for the error message. The whole word
// has to match: "DOWN" gives kKeyDown, "d" gives nullopt.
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
  const auto read = [&](const Arguments& args) {
    ReadDatabaseOptions(args, out.load);
    if (const auto view = args.Value("--view"))
      out.view = static_cast<int>(ParseNumberValue("--view", *view, 0, 3));
    const std::vector<std::string>& positional = args.Positional();
    // Index of the first positional word that is a key: 1 after NAME, 2 after TRACK and N.
    std::size_t firstKey = 1;
    if (const auto day = args.Value("--race")) {
      if (positional.size() < 2) throw UsageError("--race wants a day, a TRACK code and a race N");
      RaceChoice race;
      race.day = ParseDateValue("--race", *day);
      race.track = positional[0];
      race.race = static_cast<unsigned>(ParseNumberValue("N", positional[1], 1, 15));
      out.race = race;
      firstKey = 2;
    } else {
      if (positional.empty()) throw UsageError("a horse NAME is needed");
      out.name = positional[0];
    }
    for (std::size_t k = firstKey; k < positional.size(); ++k) {
      const std::optional<int> key = ParseKey(positional[k]);
      if (key) {
        out.keys.push_back(*key);
        continue;
      }
      // Words after the name that are no keys are most likely the rest of the name.
      if (!out.race && k == 1) {
        // For "show SILVER MOON down" the loop starts at SILVER, adds MOON and stops at the key
        // down, so the hint quotes "SILVER MOON". Further along, a key has already been accepted
        // after NAME, and the plain message below is used.
        std::string whole = positional[0];
        for (std::size_t w = 1; w < positional.size() && !ParseKey(positional[w]); ++w)
          whole += " " + positional[w];
        throw UsageError("unknown KEY " + positional[k] +
                         "; a name of several words is one argument: quote it, as in show \"" +
                         whole + "\"");
      }
      throw UsageError("unknown KEY " + positional[k] + " (down, up, left or right)");
    }
  };
  return ReadCommandLine(argc, argv, "show", kUsage,
                         {{"--data", true}, {"--today", true}, {"--view", true}, {"--race", true}},
                         read);
}

}  // namespace

int RunShowCommand(int argc, char** argv) {
  ShowArguments args;
  if (const std::optional<int> status = ParseArguments(argc, argv, args)) return *status;

  const auto show = [&](Database& db, StartupGlobals& globals) {
    // The history starts as 30 empty slots and stays in memory: FormShow and FormClose, which
    // read and write History.Lst, are not run.
    CliHost host;
    ViewerCore core(db, globals, host);
    // One run, one database: files changed under it end the command (status 3), not reload.
    core.databaseWatch.reload = false;
    core.Input([&] { core.FormCreate(); });
    // Set after FormCreate, so nothing done there can replace the view asked for; the 0 to 3 check
    // makes the cast lossless.
    core.FigureView = static_cast<std::uint8_t>(args.view);

    // Every side window is cancelled; the horse picker opened by NAME's own lookup means NAME
    // is not in the store, and its rows are the names to offer.
    bool lookingUpName = !args.race;
    // Filled only by a failed name lookup, so being empty at the end means success.
    std::vector<std::string> nearest;
    host.answerModal = [&](SideWindow window) {
      // The flag and the empty test limit this to the first horse picker of the lookup; one that a
      // later key opens is cancelled without being read as an unknown name.
      if (window == SideWindow::HorsePicker && lookingUpName && nearest.empty()) {
        for (int r = 0; r < HorsePicker::kRows; ++r) nearest.push_back(core.horsePicker.Row(r));
      }
      return kModalCancelled;
    };

    if (args.race) {
      // The code is resolved among that day's tracks, so a valid code with no racing that day also
      // ends as no race.
      const std::optional<unsigned> track =
          TrackNumberOfCode(args.race->track, TracksOnDay(globals, args.race->day));
      // The key needs some track number, so 0 fills in for an unknown code; that key is not looked
      // up, because ChartFind runs only when track is set.
      const RaceKey key =
          MakeRaceKey(args.race->day, CardRaceWord(track.value_or(0), args.race->race));
      const ChartFound found = track ? db.charts.ChartFind(key) : ChartFound{};
      if (!found.Found()) {
        std::cerr << "hoofline show: no race " << args.race->race << " at " << args.race->track
                  << " on " << DayText(args.race->day) << "\n";
        return 1;
      }
      core.Input([&] { core.ShowCardRace(key, static_cast<std::int32_t>(found.record)); });
    } else {
      // The text has to be in the field before Enter starts the lookup.
      host.SetNameText(args.name);
      core.NameEditKey(kKeyEnter, CharacterOfKey(kKeyEnter));
    }
    // The modal handler holds this flag by reference, so it is cleared before the keys are
    // pressed.
    lookingUpName = false;
    for (const int key : args.keys) core.NameEditKey(key, CharacterOfKey(key));

    std::string out;
    for (int n = 1; n <= 24; ++n) out += Cp437ToUtf8(core.screen.row(n)) + "\n";
    // Flushed before the names go to standard error. The screen is printed for an unknown name
    // too, with status 1.
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
    if (nearest.empty()) return 0;
    std::string names =
        "no horse named " + Cp437ToUtf8(UpperText(args.name)) + "; nearest names:\n";
    for (const std::string& row : nearest) names += Cp437ToUtf8(row) + "\n";
    std::fwrite(names.data(), 1, names.size(), stderr);
    return 1;
  };
  return RunOverDatabase("show", args.load, show, LoadWarnings::Report);
}

}  // namespace hoofline
