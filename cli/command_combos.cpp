#include "cli/command_combos.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "common/cp437.h"
#include "viewer/database/database_error.h"
#include "viewer/database/database_load.h"
#include "viewer/database/utilities.h"
#include "viewer/shell/scripted_host.h"
#include "viewer/shell/viewer_core.h"

namespace hoofline {

namespace {

constexpr const char* kUsage =
    "usage: hoofline combos [--data DIR] [--today YYYY-MM-DD] (trainer|jockey) PREFIX\n"
    "                       [--sort horse|human|track|date] [--mark HORSE-NAME]\n"
    "  Lists the horses of the trainer or jockey whose name begins with PREFIX, as the\n"
    "  combination window shows them: the caption, one line per horse, then \"selected: K\"\n"
    "  (the selected line, counted from 0; -1 for an empty list).\n"
    "  --data DIR          the folder of the race database (default: the viewer's)\n"
    "  --today YYYY-MM-DD  the day taken as today (default: the local date)\n"
    "  --sort KEY          re-orders the list as the Sort choice does\n"
    "  --mark HORSE-NAME   the current horse (default: the one chosen at start-up)\n"
    "  Exit status: 0 listed, 1 nobody found, 2 bad arguments, 3 database error.\n";

constexpr std::size_t kPrefixLength = 16;

struct CombosArguments {
  LoadOptions load;
  ComboKind kind = ComboKind::Trainer;
  std::string prefix;
  std::optional<int> sort;
  std::optional<std::string> mark;
};

int Usage(const std::string& problem) {
  if (!problem.empty()) std::cerr << "hoofline combos: " << problem << "\n";
  std::cerr << kUsage;
  return 2;
}

bool AllDigits(const std::string& text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

std::optional<DayNumber> ParseDate(const std::string& text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const std::string y = text.substr(0, 4), m = text.substr(5, 2), d = text.substr(8, 2);
  if (!AllDigits(y) || !AllDigits(m) || !AllDigits(d)) return std::nullopt;
  return DayNumberFromDate(std::stoi(y), std::stoi(m), std::stoi(d));
}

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
    } else if (option == "--data" || option == "--today" || option == "--sort" ||
               option == "--mark") {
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
    } else if (option == "--sort") {
      out.sort = ParseSort(value);
      if (!out.sort) return Usage("--sort wants horse, human, track or date: " + value);
    } else if (option == "--mark") {
      out.mark = value;
    } else {
      return Usage("unknown option " + option);
    }
  }
  if (positional.size() != 2) return Usage("trainer or jockey and a name PREFIX are needed");
  const std::string kind = LowerText(positional[0]);
  if (kind == "trainer") {
    out.kind = ComboKind::Trainer;
  } else if (kind == "jockey") {
    out.kind = ComboKind::Jockey;
  } else {
    return Usage("trainer or jockey, not " + positional[0]);
  }
  out.prefix = UpperText(positional[1]).substr(0, kPrefixLength);
  return std::nullopt;
}

// What the combination window showed when it was up.
struct Shown {
  bool shown = false;
  std::string caption;
  std::vector<std::string> lines;
  int selected = -1;
};

int ListCombinations(const CombosArguments& args) {
  Database db;
  StartupGlobals globals;
  LoadDatabase(db, globals, args.load);
  const bool trainer = args.kind == ComboKind::Trainer;
  const char* who = trainer ? "trainer" : "jockey";

  // The person as the picker's typing finds it.
  PersonStore& store =
      trainer ? static_cast<PersonStore&>(db.trainers) : static_cast<PersonStore&>(db.jockeys);
  const std::uint16_t record = store.Find(args.prefix) & store.Kind().numberMask;
  if (record == 0) {
    std::cerr << "hoofline combos: no " << who << " name begins with \"" << Cp437ToUtf8(args.prefix)
              << "\"\n";
    return 1;
  }
  if (args.mark) {
    HorseRecord horse;
    if (db.horses.HorseFind(PadText(24, UpperText(*args.mark)), horse) <= 0) {
      std::cerr << "hoofline combos: no horse named \"" << *args.mark << "\"\n";
      return 1;
    }
    globals.CurrentHorse = horse.Horse();
  }

  ScriptedHost host;
  ViewerCore core(db, globals, host);
  host.Attach(core);
  Shown shown;
  host.answerModal = [&](SideWindow window) {
    if (window == SideWindow::TrainerPicker || window == SideWindow::JockeyPicker) {
      // Re-centred on the found record; its row, the centre row, is the selected one.
      PersonPicker& picker = trainer ? core.trainerPicker : core.jockeyPicker;
      picker.FillPersonSlots(record, store);
      return kModalChosen;
    }
    if (window == SideWindow::Combos) {
      if (args.sort) core.combos.RadioSortClick(*args.sort);
      shown.shown = true;
      shown.caption = core.combos.Captions().Caption;
      for (int i = 0; i < core.combos.Count(); ++i) shown.lines.push_back(core.combos.Line(i));
      shown.selected = core.combos.Selected();
    }
    return kModalCancelled;
  };
  if (trainer) {
    core.TrainerLabelClick();
  } else {
    core.JockeyLabelClick();
  }
  host.Pump();
  if (!shown.shown) {
    std::cerr << "hoofline combos: the " << who << " could not be chosen\n";
    return 1;
  }

  std::string out = Cp437ToUtf8(shown.caption) + "\n";
  for (const std::string& line : shown.lines) out += Cp437ToUtf8(line) + "\n";
  out += "selected: " + std::to_string(shown.selected) + "\n";
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fflush(stdout);
  return 0;
}

}  // namespace

int RunCombosCommand(int argc, char** argv) {
  CombosArguments args;
  if (const std::optional<int> status = ParseArguments(argc, argv, args)) return *status;
  try {
    return ListCombinations(args);
  } catch (const std::exception& e) {
    // DatabaseError and anything else the stores raise.
    std::fflush(stdout);
    std::cerr << "hoofline combos: " << e.what() << "\n";
    return 3;
  }
}

}  // namespace hoofline
