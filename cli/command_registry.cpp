/*
 * Holds the table that pairs each command word with its arguments, its one-line description and
 * the function that runs it, and hands the table out as a span. A new command takes its header
 * among the includes and one row here; the span's length follows the array.
 */
#include "cli/command.h"
#include "cli/command_combos.h"
#include "cli/command_days.h"
#include "cli/command_horses.h"
#include "cli/command_info.h"
#include "cli/command_people.h"
#include "cli/command_races.h"
#include "cli/command_sample_db.h"
#include "cli/command_show.h"
#include "cli/command_tracks.h"
#include "cli/command_version.h"

namespace hoofline {

namespace {

// A row reads in order: the command word, the arguments it takes, what it does, the function to
// call. "--version" is an ordinary row with an empty argument text, so it needs no handling of its
// own in this table.
const Command kCommands[] = {
    {"sample-db", "DIR [--seed N] [--races N] [--end YYYY-MM-DD]",
     "write a generated sample database into DIR", RunSampleDbCommand},
    {"info", "[--data DIR] [--today YYYY-MM-DD]",
     "load the database and print what the start-up load found", RunInfoCommand},
    {"show",
     "[--data DIR] [--today YYYY-MM-DD] [--view N] (NAME | --race YYYY-MM-DD TRACK N) [KEY ...]",
     "print a horse's screen or a race's chart, then the screens after the keys down, up, "
     "left, right",
     RunShowCommand},
    {"combos",
     "[--data DIR] [--today YYYY-MM-DD] (trainer|jockey) PREFIX [--sort KEY] [--mark NAME]",
     "print a trainer's or jockey's combination list", RunCombosCommand},
    {"days", "[--data DIR] [LINE | YYYY-MM-DD]",
     "print the chart days, or the tracks of one of them", RunDaysCommand},
    {"horses", "[--data DIR] [--today YYYY-MM-DD] PREFIX [--limit N]",
     "list the horses whose name begins with PREFIX", RunHorsesCommand},
    {"trainers", "[--data DIR] PREFIX [--limit N]",
     "list the trainers whose name begins with PREFIX", RunTrainersCommand},
    {"jockeys", "[--data DIR] PREFIX [--limit N]", "list the jockeys whose name begins with PREFIX",
     RunJockeysCommand},
    {"tracks", "[--data DIR] [--day YYYY-MM-DD]", "list the track codes and names",
     RunTracksCommand},
    {"races", "[--data DIR] --day YYYY-MM-DD TRACK", "list the races of a day at a track",
     RunRacesCommand},
    {"--version", "", "print the version and the database format's limits", RunVersionCommand},
};

}  // namespace

std::span<const Command> Commands() {
  // The array has static storage, so the span stays valid for the whole run and callers need not
  // copy it.
  return kCommands;
}

}  // namespace hoofline
