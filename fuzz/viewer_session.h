#pragma once

// One scripted run of the viewer over a database folder, driven through the viewer core and a
// scripted host exactly as a user drives the main window: start-up load, lookups typed into the
// name field, the charts of every start with card steps both ways, both combination lists with
// all four sorts and every filter, the chart browser's days, tracks and a chosen race, the names
// listed by prefix, the history window, a hard copy and the close.
//
// A DatabaseError inside a command is handled as the main window handles it: the message is
// shown, the command is abandoned, the name field takes the focus back and the run goes on.
// Anything else that goes wrong (another exception, a broken screen invariant) is a fault.
// The fuzzer and the corruption tests share this script.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "viewer/database/database_source.h"

namespace hoofline::fuzz {

struct SessionOptions {
  std::string dataFolder;
  // When set, the database is read from here instead of dataFolder.
  std::shared_ptr<const DatabaseSource> database;
  // The resources folder whose History.Lst is loaded at the start and saved at the end; empty:
  // the history is neither loaded nor saved.
  std::string resourcesFolder;
  std::uint16_t today = 0;
  // Looked up first, typed into the name field; then names read from HORSE.IDX records.
  std::vector<std::string> names;
  int namesFromFile = 4;
  int chartsPerHorse = 8;  // Down steps (each with two Left and three Right steps) per horse
  int browserDays = 64;    // chart browser day lines clicked
  int browserTracks = 4;   // track rows clicked on each of those days
  // Characters of the centre row typed into a person picker (each re-centres it through the
  // store's prefix search); 16 types the whole name and so stays on that person.
  int pickerTyping = 16;
  // Looked up once more at the very end, after whatever failed before: shows whether the core
  // is still usable. Empty: no such lookup.
  std::string finalLookup;
};

struct SessionReport {
  std::optional<std::string> startupError;  // LoadDatabase's DatabaseError
  // "command: message" for each DatabaseError that abandoned a command.
  std::vector<std::string> commandErrors;
  // Bugs: exceptions other than DatabaseError, posted keys that never stop, broken invariants.
  std::vector<std::string> faults;
  int horseScreens = 0;            // reports added to GLASS (found or not)
  int chartScreens = 0;            // charts that replaced GLASS
  int comboLists = 0;              // combination windows shown
  int comboLines = 0;              // their lines, summed
  int browserDays = 0;             // chart browser day lines clicked
  int browserTracks = 0;           // chart browser track rows clicked
  bool browserRaceChosen = false;  // a race chosen in the browser's race column
  int pickerShown = 0;             // horse pickers offered
  bool historySaved = false;
  // The final lookup drew its horse's screen (the name in the header row) without an error.
  bool finalLookupShown = false;
  std::vector<std::string> messages;  // every message the viewer showed

  bool CommandErrorMentions(const std::string& text) const;
};

SessionReport RunSession(const SessionOptions& options);

}  // namespace hoofline::fuzz
