/*
 * Drives the viewer's own trainer or jockey label click through a CliHost and prints what the
 * combination window then held. The words are parsed first, and the person and the optional marked
 * horse are looked up before the core is built, so an unknown name ends with status 1 early.
 * During the click the core asks the host to answer its modal windows: the answer picks the person
 * in the picker, then sorts, filters and copies the combination window into a Shown. The printing
 * works from that copy alone, after the click has returned.
 */
#include "cli/command_combos.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/cli_host.h"
#include "cli/command_errors.h"
#include "cli/command_line.h"
#include "cli/database_command.h"
#include "cli/database_options.h"
#include "cli/shared_prefix_notice.h"
#include "common/cp437.h"
#include "viewer/database/database_load.h"
#include "viewer/database/utilities.h"
#include "viewer/shell/viewer_core.h"
#include "viewer/windows/combo_filters.h"
#include "viewer/windows/combo_list_save.h"

namespace hoofline {

namespace {

constexpr const char* kUsage =
    "usage: hoofline combos [--data DIR] [--today YYYY-MM-DD] (trainer|jockey) PREFIX\n"
    "                       [--sort horse|human|track|date] [--mark HORSE-NAME]\n"
    "                       [--filter NAME[,NAME...]] [--stats] [--csv]\n"
    "  Lists the horses of the trainer or jockey whose name begins with PREFIX, as the\n"
    "  combination window shows them: the caption, one line per horse, then \"selected: K\"\n"
    "  (the selected line, counted from 0; -1 for an empty list).\n"
    "  --data DIR          the folder of the race database (default: the viewer's)\n"
    "  --today YYYY-MM-DD  the day taken as today (default: the local date)\n"
    "  --sort KEY          re-orders the list as the Sort choice does\n"
    "  --mark HORSE-NAME   the current horse (default: the one chosen at start-up)\n"
    "  --filter NAMES      ticks these boxes after the sort (track and partner take the line\n"
    "                      selected then): colts fillies 2yo 3yo 4up dirt turf short long\n"
    "                      maiden 1win 2wins open track partner\n"
    "  --stats             prints the two statistics lines last\n"
    "  --csv               prints the shown lines as CSV instead\n"
    "  Exit status: 0 listed, 1 nobody found, 2 bad arguments, 3 database error.\n";

// A longer PREFIX is cut to this many characters, so a word of 20 letters searches by its first
// 16.
constexpr std::size_t kPrefixLength = 16;

struct CombosArguments {
  LoadOptions load;
  ComboKind kind = ComboKind::Trainer;
  std::string prefix;
  std::optional<int> sort;
  std::optional<std::string> mark;
  std::vector<int> filters;
  bool stats = false;
  bool csv = false;
};

// Splits at commas and keeps the order and any repeats. For "2yo,dirt" the first comma is at 3 and
// start moves to 4; no further comma is found, so the second name ends at the size, 8, and start
// becomes 9, which ends the loop. After a trailing comma start equals the size, so one more, empty
// name is looked up.
std::vector<int> ParseFilters(const std::string& names) {
  std::vector<int> boxes;
  std::size_t start = 0;
  while (start <= names.size()) {
    // find gives npos when no comma is left; min turns that into the end of the text, which keeps
    // comma + 1 from wrapping round to 0.
    const std::size_t comma = std::min(names.find(',', start), names.size());
    const std::string name = LowerText(names.substr(start, comma - start));
    const std::optional<int> box = ComboFilterFromName(name);
    if (!box) {
      throw UsageError("--filter wants names among " + ComboFilterNames() + ": " + name);
    }
    boxes.push_back(*box);
    start = comma + 1;
  }
  return boxes;
}

// Matches in any case. An unknown word gives nullopt, which the caller turns into a usage error.
std::optional<int> ParseSort(const std::string& word) {
  const std::string w = LowerText(word);
  if (w == "horse") return ComboList::kSortHorse;
  if (w == "human") return ComboList::kSortHuman;
  if (w == "track") return ComboList::kSortTrack;
  if (w == "date") return ComboList::kSortDate;
  return std::nullopt;
}

// Returns the exit status for bad arguments or --help, nullopt when the arguments are good.
std::optional<int> ParseArguments(int argc, char** argv, CombosArguments& out) {
  const auto read = [&](const Arguments& args) {
    ReadDatabaseOptions(args, out.load);
    if (const auto sort = args.Value("--sort")) {
      // The option was given here, so an empty result means an unknown word. Without the option
      // sort stays empty and RadioSortClick is not called at all.
      out.sort = ParseSort(*sort);
      if (!out.sort) throw UsageError("--sort wants horse, human, track or date: " + *sort);
    }
    out.mark = args.Value("--mark");
    if (const auto filter = args.Value("--filter")) out.filters = ParseFilters(*filter);
    out.stats = args.Has("--stats");
    out.csv = args.Has("--csv");
    const std::vector<std::string>& positional = args.Positional();
    if (positional.size() != 2) throw UsageError("trainer or jockey and a name PREFIX are needed");
    const std::string kind = LowerText(positional[0]);
    if (kind == "trainer") {
      out.kind = ComboKind::Trainer;
    } else if (kind == "jockey") {
      out.kind = ComboKind::Jockey;
    } else {
      throw UsageError("trainer or jockey, not " + positional[0]);
    }
    // The cut comes after the conversion to upper case, so the limit counts the characters the
    // search uses.
    out.prefix = UpperText(positional[1]).substr(0, kPrefixLength);
  };
  return ReadCommandLine(argc, argv, "combos", kUsage,
                         {{"--data", true},
                          {"--today", true},
                          {"--sort", true},
                          {"--mark", true},
                          {"--filter", true},
                          {"--stats", false},
                          {"--csv", false}},
                         read);
}

// What the combination window showed when it was up.
struct Shown {
  // Tells a window that came up with an empty list from one that never came up.
  bool shown = false;
  std::string caption;
  // Kept as the window gives them and converted with Cp437ToUtf8 on printing, like the caption.
  // The partner text in statistics is converted when it is stored, so that string is printed as it
  // stands.
  std::vector<std::string> lines;
  int selected = -1;
  std::string statistics;  // the statistics lines
  std::string csv;
};

// Returns 0 after printing, or 1 when the person or the marked horse is not found or the
// combination window does not come up. With --mark it changes CurrentHorse in the globals it was
// given.
int ListCombinations(const CombosArguments& args, Database& db, StartupGlobals& globals) {
  const bool trainer = args.kind == ComboKind::Trainer;
  const char* who = trainer ? "trainer" : "jockey";

  // The person as the picker's typing finds it.
  PersonStore& store =
      trainer ? static_cast<PersonStore&>(db.trainers) : static_cast<PersonStore&>(db.jockeys);
  // Bits outside numberMask are dropped before the record is tested and passed on to the picker; 0
  // after the mask means nobody was found.
  const std::uint32_t record = store.Find(args.prefix).record & store.Kind().numberMask;
  if (record == 0) {
    std::cerr << "hoofline combos: no " << who << " name begins with \"" << Cp437ToUtf8(args.prefix)
              << "\"\n";
    return 1;
  }
  TellSharedPrefix("combos", who, store, args.prefix, record);
  if (args.mark) {
    // The name is padded to 24 columns for the lookup, and a record of 0 or below counts as not
    // found.
    const HorseFound found = db.horses.HorseFind(PadText(24, UpperText(*args.mark)));
    if (found.record <= 0) {
      std::cerr << "hoofline combos: no horse named \"" << *args.mark << "\"\n";
      return 1;
    }
    // Has to be set before the click below, so that the combination window is filled with this
    // horse as the current one.
    globals.CurrentHorse = found.horse.Horse();
  }

  CliHost host;
  ViewerCore core(db, globals, host);
  Shown shown;
  // Stands in for the user at the modal windows: it chooses in the picker, and cancels the
  // combination window after reading it as well as any other window. It is set once the core
  // exists because it reaches into it, and it runs while core.Input below is still busy.
  host.answerModal = [&](SideWindow window) {
    if (window == SideWindow::TrainerPicker || window == SideWindow::JockeyPicker) {
      // Re-centred on the found record; its row, the centre row, is the selected one.
      PersonPicker& picker = trainer ? core.trainerPicker : core.jockeyPicker;
      picker.FillPersonSlots(record, store);
      return kModalChosen;
    }
    if (window == SideWindow::Combos) {
      // The sort goes first and the boxes follow in the order they were given, because the track
      // and partner boxes take the line selected at that moment. Another order could filter by
      // another horse's line.
      if (args.sort) core.combos.RadioSortClick(*args.sort);
      for (const int box : args.filters) core.combos.Tick(box, true);
      // Everything is copied while the window is up and after the sort and filters, so the
      // statistics, the CSV and the lines describe the same list.
      shown.shown = true;
      shown.statistics = core.combos.StatisticsText() + "\n";
      // Without a partner text the statistics are one line, not two.
      if (const auto partner = core.combos.PartnerText()) {
        shown.statistics += Cp437ToUtf8(*partner) + "\n";
      }
      shown.csv = ComboListCsv(core.combos);
      shown.caption = core.combos.Captions().Caption;
      for (int i = 0; i < core.combos.Count(); ++i) shown.lines.push_back(core.combos.Line(i));
      shown.selected = core.combos.Selected();
    }
    return kModalCancelled;
  };
  core.Input([&] {
    if (trainer) {
      core.TrainerLabelClick();
    } else {
      core.JockeyLabelClick();
    }
  });
  // The picker was answered but the click did not lead on to the combination window.
  if (!shown.shown) {
    std::cerr << "hoofline combos: the " << who << " could not be chosen\n";
    return 1;
  }

  std::string out;
  if (args.csv) {
    out = shown.csv;
  } else {
    out = Cp437ToUtf8(shown.caption) + "\n";
    for (const std::string& line : shown.lines) out += Cp437ToUtf8(line) + "\n";
    out += "selected: " + std::to_string(shown.selected) + "\n";
  }
  // The statistics follow the CSV too when both options are given; the caption and the "selected"
  // line belong to the plain form only.
  if (args.stats) out += shown.statistics;
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fflush(stdout);
  return 0;
}

}  // namespace

// Bad arguments and --help return before RunOverDatabase is called, so they need no database.
int RunCombosCommand(int argc, char** argv) {
  CombosArguments args;
  if (const std::optional<int> status = ParseArguments(argc, argv, args)) return *status;
  return RunOverDatabase("combos", args.load, [&](Database& db, StartupGlobals& globals) {
    return ListCombinations(args, db, globals);
  });
}

}  // namespace hoofline
