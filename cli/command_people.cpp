/*
 * Lists trainers or jockeys by the start of their name, with one body for both commands. The two
 * entry points pass ListPeople a flag that selects the command's name, the word for its messages
 * and the store to search. PeopleWithPrefix gives the matching records, and each is read again to
 * reach the person's number, by which the horses are counted.
 */
#include "cli/command_people.h"

#include <cstdio>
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
#include "viewer/database/utilities.h"
#include "viewer/reports/report_helpers.h"
#include "viewer/windows/name_matches.h"

namespace hoofline {

namespace {

// A printf format: the first %s takes the command's name, the second the word for one person. A
// percent sign meant as text would have to be doubled.
constexpr const char* kUsageFormat =
    "usage: hoofline %s [--data DIR] PREFIX [--limit N]\n"
    "  Lists every %s whose name begins with PREFIX (in any case, at most 16 characters\n"
    "  compared), in name order: the name and the number of horses in the list.\n"
    "  --data DIR   the folder of the race database (default: the viewer's)\n"
    "  --limit N    at most N names (default: all)\n"
    "  Exit status: 0 listed, 1 nobody found, 2 bad arguments, 3 database error.\n";

// The count follows after one blank, right-aligned in 5 columns, so a line is 38 characters wide
// while the count has at most 5 digits.
constexpr std::size_t kNameColumns = 32;

// The filled-in text has to stay below 1024 characters, as snprintf cuts off whatever goes beyond
// the buffer.
std::string Usage(const char* command, const char* who) {
  char text[1024];
  std::snprintf(text, sizeof text, kUsageFormat, command, who);
  return text;
}

struct PeopleArguments {
  LoadOptions load;
  std::string prefix;
  std::size_t limit = 0;
};

std::optional<int> ParseArguments(int argc, char** argv, const char* command,
                                  const std::string& usage, PeopleArguments& out) {
  const auto read = [&](const Arguments& args) {
    ReadDatabaseOptions(args, out.load);
    ReadPrefixAndLimit(args, out.prefix, out.limit);
  };
  return ReadCommandLine(argc, argv, command, usage, {{"--data", true}, {"--limit", true}}, read);
}

// The flag is true for trainers and false for jockeys. The usage text is built before parsing
// because both --help and a usage error print it.
int ListPeople(int argc, char** argv, bool trainers) {
  const char* command = trainers ? "trainers" : "jockeys";
  const char* who = trainers ? "trainer" : "jockey";
  const std::string usage = Usage(command, who);
  PeopleArguments args;
  if (const std::optional<int> status = ParseArguments(argc, argv, command, usage, args))
    return *status;
  return RunOverDatabase(command, args.load, [&](Database& db, StartupGlobals&) {
    // Both sides are cast to the shared base class, since the conditional operator cannot find it
    // by itself for two different store types.
    const PersonStore& store =
        trainers ? static_cast<PersonStore&>(db.trainers) : static_cast<PersonStore&>(db.jockeys);
    const std::vector<NameMatch> matches = PeopleWithPrefix(store, args.prefix, args.limit);
    if (matches.empty()) {
      std::cerr << "hoofline " << command << ": no " << who << " name begins with \""
                << Cp437ToUtf8(args.prefix) << "\"\n";
      return 1;
    }
    std::vector<std::string> lines;
    PersonRecord person;
    for (const NameMatch& match : matches) {
      // A match holds a record, but HorseCount goes by the person's number. The record is read for
      // its Number field, and NumberOf turns that into the number to count by. One PersonRecord is
      // filled anew for each match.
      store.Read(static_cast<std::uint32_t>(match.record), person);
      const std::uint32_t number = store.Kind().NumberOf(person.Number);
      const std::uint32_t horses = store.HorseCount(number);
      lines.push_back(PadText(kNameColumns, match.name) + " " +
                      RightAligned(static_cast<long long>(horses), 5));
    }
    PrintCp437Lines(lines);
    return 0;
  });
}

}  // namespace

int RunTrainersCommand(int argc, char** argv) {
  return ListPeople(argc, argv, true);
}

int RunJockeysCommand(int argc, char** argv) {
  return ListPeople(argc, argv, false);
}

}  // namespace hoofline
