/*
 * Prints the version and the format's limits, taking the record, horse and person limits from the
 * reader's own constants so that they follow the code. No database is opened.
 */
#include "cli/command_version.h"

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>

#include "hoofline_version.h"
#include "viewer/database/charts.h"
#include "viewer/database/horses.h"
#include "viewer/database/people.h"
#include "viewer/database/utilities.h"

namespace hoofline {

namespace {

constexpr const char* kUsage =
    "usage: hoofline --version\n"
    "  Prints the version and the limits of the database format that the reader takes.\n";

std::string Number(std::uint32_t value) {
  // Room for the eight hex digits of a 32-bit value and the end mark; 65535 comes out as "65535
  // (0xFFFF)".
  char hex[16];
  std::snprintf(hex, sizeof hex, "%X", static_cast<unsigned>(value));
  return std::to_string(value) + " (0x" + hex + ")";
}

void Limit(const char* label, const std::string& value) {
  std::string padded = std::string("  ") + label;
  // Lines the values up: "  trainer numbers" is 17 characters and gains 9 blanks. A label over 24
  // characters would be cut.
  padded.resize(26, ' ');
  std::cout << padded << value << "\n";
}

}  // namespace

int RunVersionCommand(int argc, char** argv) {
  // Help that was asked for goes to standard output with status 0; after an unexpected word the
  // same text goes to standard error with status 2.
  if (argc >= 2 && std::string(argv[1]) == "--help") {
    std::cout << kUsage;
    return 0;
  }
  if (argc >= 2) {
    std::cerr << "hoofline --version: unexpected " << argv[1] << "\n" << kUsage;
    return 2;
  }
  std::cout << "hoofline " << HOOFLINE_VERSION << "\n"
            << "Database format read (the twelve files CHART, HORSE, jockey, Jock, trainer, Barn "
               ".MAP and .IDX):\n";
  Limit("race days", DayText(0) + " to " + DayText(0xFFFF) + " (day numbers 0 to 65535)");
  Limit("CHART.IDX records",
        "below " + Number(Charts::kRecordLimit) + "; records past it read as no race");
  Limit("horse numbers", "below " + Number(Horses::kHorseLimit));
  // A mask is itself the highest number, hence "up to"; the two limits above are the first value
  // out of range, hence "below".
  Limit("jockey numbers", "up to " + Number(kJockeyKind.numberMask));
  Limit("trainer numbers", "up to " + Number(kTrainerKind.numberMask));
  Limit("race words", "track 0 to 127, race 0 to 15, entry 0 to 31");
  Limit("names", "horses 24 characters, jockeys and trainers 48");
  return 0;
}

}  // namespace hoofline
