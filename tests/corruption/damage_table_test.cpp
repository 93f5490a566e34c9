// One table of damaged databases. Each row damages the fixture's files in one way and says how
// the viewer must end: with the load's clear error naming the file (start-up), with a command
// abandoned on such an error while the viewer stays usable, or with sane screens throughout.
// Every row runs the whole scripted session (lookups, charts with card steps both ways, both
// combination lists with all four sorts, the chart browser's rows, the history window, a hard
// copy); none may crash, hang, trip a sanitizer or raise anything but the database error.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "dbwriter/writer_error.h"
#include "tests/corruption/damage_fixture.h"
#include "tests/corruption/loaded_core.h"
#include "tests/support/scripted_host.h"
#include "tests/support/temp_dir.h"
#include "viewer/database/database_load.h"
#include "viewer/reports/combinations.h"
#include "viewer/reports/combo_careers.h"
#include "viewer/shell/viewer_core.h"

namespace hoofline::corruption {
namespace {

using dbwriter::DatabaseImage;

// The three endings a row can expect. The test's switch holds the checks for each.
enum class Ends { AtStartup, InACommand, InSaneScreens };

// One damaged database and its expected ending. The damage is done to the built image before
// anything loads it, and `file` and `cause` are empty in rows that expect no error.
struct Row {
  std::string what;
  std::function<void(DatabaseImage&, const DamageWorld&)> damage;
  Ends ends;
  std::string file;   // the file the error names
  std::string cause;  // a part of the error's message
  // After the failing commands, the final lookup of this horse still shows its screen; empty:
  // every lookup meets the damage, and the final one fails again with the same clear error.
  std::string stillShows = "DELTA";
  // False where the damage leaves the session no chart to draw, such as an empty main run. The
  // test then skips its check for charts but still wants horse screens.
  bool charts = true;  // a sane row draws charts
  // Further checks on the damaged database.
  std::function<void(std::shared_ptr<const DatabaseSource> database)> check = {};
};

// Rows print as their description in test listings.
void PrintTo(const Row& row, std::ostream* out) {
  *out << row.what;
}

// The names are the keys of the image's files, and their case matters: jockey.MAP and Jock.MAP are
// different files.
const char* const kFiles[] = {"CHART.MAP",   "CHART.IDX",   "HORSE.MAP", "HORSE.IDX",
                              "jockey.MAP",  "jockey.IDX",  "Jock.MAP",  "Jock.IDX",
                              "trainer.MAP", "trainer.IDX", "Barn.MAP",  "Barn.IDX"};

// find(...) != 0 means "does not start with". The dot and the capital keep jockey.MAP apart from
// Jock.MAP, so jockey.MAP counts as read at start-up.
bool ReadsHeaderAtStartup(const std::string& file) {
  // The Jock and Barn files are opened at start-up but read only by the combination lists.
  return file.find("Jock.") != 0 && file.find("Barn.") != 0;
}

// Byte offsets of fields.
std::size_t ChartMapRecord(const DatabaseImage& image, std::size_t race) {
  // The layout gives the record number for a race index; CHART.MAP records are 8 bytes long. An
  // index outside the world throws.
  return 8 * image.layout.raceMapRecord.at(race);
}
std::size_t StarterOffset(const DatabaseImage& image, const DamageWorld& w, std::size_t race,
                          std::uint32_t horse) {
  // Searches the race's field for the horse number, since the layout wants the position in the
  // field. The result is a byte offset in CHART.IDX.
  const auto& starters = w.fixture.World().races.at(race).starters;
  for (std::size_t i = 0; i < starters.size(); ++i) {
    if (starters[i].horse == horse) return 32 * image.layout.StarterRecord(race, i);
  }
  throw std::out_of_range("horse not in race");
}
// Offset of the race's 32-byte header. Byte 28 of it holds the number of starters, which several
// rows overwrite.
std::size_t HeaderOffset(const DatabaseImage& image, std::size_t race) {
  return 32 * image.layout.raceHeaderRecord.at(race);
}
std::size_t HorseIdxOffset(const DatabaseImage& image, const DamageWorld& w, std::uint32_t h) {
  // Takes the horse's number, not its index; HorseIndex translates, because horseRecord is ordered
  // like the world's list of horses.
  return 32 * image.layout.horseRecord.at(w.HorseIndex(h));
}
// Returns the index of the race whose header has the highest record number, not that number
// itself. Its records lie last in the file before the end record, so cuts and overlong fields
// reach the end soonest there.
std::size_t LastRace(const DatabaseImage& image) {
  const auto& headers = image.layout.raceHeaderRecord;
  return static_cast<std::size_t>(std::max_element(headers.begin(), headers.end()) -
                                  headers.begin());
}
void DropLastBytes(DatabaseImage& image, const std::string& file, std::size_t n) {
  image.Resize(file, image.Bytes(file).size() - n);
}
// The entry takes the low five bits of byte 3, and the top three bits stay as they were: 0x45 with
// entry 31 becomes 0x5F. `entry` must be below 32 or it would spill into those bits.
void SetEntryIndex(DatabaseImage& image, std::size_t recordOffset, unsigned entry) {
  auto& bytes = image.Bytes("CHART.IDX");
  bytes.at(recordOffset + 3) =
      static_cast<std::uint8_t>((bytes.at(recordOffset + 3) & 0xE0) | entry);
}
void FillNames(DatabaseImage& image, const std::string& file, std::size_t nameBytes) {
  auto& bytes = image.Bytes(file);
  // Starts at 32 because record 0 is the header, and fills only the name at the front of each
  // record. With all bits set each five-bit code is 31: 15 bytes are 120 bits, or 24 codes.
  for (std::size_t r = 32; r + 32 <= bytes.size(); r += 32) {
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(r),
              bytes.begin() + static_cast<std::ptrdiff_t>(r + nameBytes), 0xFF);
  }
}

// Points `person`'s list in <list>.MAP at a new list appended to <list>.IDX that names `horse`
// `count` times.
void ListHorseOver(DatabaseImage& image, const std::string& list, std::uint16_t person,
                   std::uint32_t horse, std::uint32_t count) {
  const std::string idx = list + ".IDX";
  // The list starts at the next whole 4-byte entry, rounded up: 41 bytes give entry 11. It has to
  // fit in 16 bits, since the viewer uses only the low 16 of a list start.
  const std::size_t start = (image.Bytes(idx).size() + 3) / 4;
  // One entry for the count, then one for each horse. The person's old list stays in the file, but
  // nothing in .MAP leads to it from this person any more.
  image.Resize(idx, 4 * (start + 1 + count));
  PutLe32(image, idx, 4 * start, count);
  for (std::size_t k = 0; k < count; ++k) PutLe32(image, idx, 4 * (start + 1 + k), horse);
  PutLe32(image, list + ".MAP", 4 * std::size_t{person}, static_cast<std::uint32_t>(start));
}

// Far more lines than the 30 records of CHART.IDX, so the limit on starts must run out long before
// the list does.
constexpr std::uint32_t kLongList = 2000;

// TRAINER ONE's list names ALPHA, whose career loops, kLongList times: the careers walked for
// the combination window hold no more starts than CHART.IDX has records (in a sound list each
// start is a starter record of its own), not a thousand for every line.
void ExpectCareersWithinTheChartFile(std::shared_ptr<const DatabaseSource> database) {
  LoadedCore w(std::move(database));
  Combinations built = BuildCombinations(w.core.db, ComboKind::Trainer, w.world.t1, 0, 2024);
  // Every mention of the horse has a line of its own, repeated or not.
  ASSERT_EQ(built.tables.Count(), static_cast<int>(kLongList));
  WalkComboCareers(w.core.db, built, w.core.globals.FirstChartDay);
  EXPECT_LE(built.careers.size(), w.core.db.charts.IdxFile().RecordCount());
  // Lines count from 1. The first still gets its starts, while the last gets none because the
  // limit was used up before it.
  EXPECT_GT(built.tables.Facts[1].startCount, 0u);
  EXPECT_EQ(built.tables.Facts[kLongList].startCount, 0u);
}

// ALPHA's screen and every chart of its starts, with a loop in its career.
void ExpectThirtyStartsAndEveryChart(std::shared_ptr<const DatabaseSource> database) {
  LoadedCore w(std::move(database));
  w.Show("ALPHA");
  // The loop would never end by itself; the report stops at 30 starts.
  EXPECT_EQ(w.core.report.RaceCount, 30);
  int startLines = 0;
  // Counts the lines that look like a start: a digit at index 4 and a dash at index 11. The size
  // is tested first so that short rows are not read past their end.
  for (int row = 4; row <= 42; ++row) {
    const std::string text = w.core.screen.row(row);
    if (text.size() > 11 && text[4] >= '0' && text[4] <= '9' && text[11] == '-') ++startLines;
  }
  // The screen has room for seven of the thirty starts.
  EXPECT_EQ(startLines, 7);
  // One press more than there are starts. The last one must stay on start 30 and its chart,
  // neither going past the end nor back to the horse's screen.
  for (int k = 0; k < 31; ++k) w.host.PressKey(kKeyDown);
  EXPECT_EQ(w.core.report.SelectedRace, 30);
  EXPECT_FALSE(w.core.nav.HorseShown);
}

// Horse names of all code 31 cannot be typed: a lookup offers the picker, whose rows are
// the names as stored.
void ExpectThePickerOfCode127Names(std::shared_ptr<const DatabaseSource> database) {
  LoadedCore w(std::move(database));
  w.Show("ALPHA");
  // The typed name matches nothing, so exactly one window opens. The stored name fills all 24
  // characters, and code 31 shows as character 127.
  ASSERT_EQ(w.host.modalsShown.size(), 1u);
  EXPECT_EQ(w.host.modalsShown[0], SideWindow::HorsePicker);
  EXPECT_EQ(w.core.horsePicker.Row(HorsePicker::kCentreRow), std::string(24, '\x7F'));
}

// Builds the table. The lambdas run long after this function has returned, so they capture file
// names and helpers by value, never by reference.
std::vector<Row> Rows() {
  std::vector<Row> rows;

  // Every file empty, missing, cut inside its last record.
  for (const std::string file : kFiles) {
    const bool startup = ReadsHeaderAtStartup(file);
    // Files whose header is read at start-up fail there for want of the header. An empty Jock or
    // Barn file gets through the load and fails when a combination list asks it for a record.
    rows.push_back({file + " empty",
                    [file](DatabaseImage& i, const DamageWorld&) { i.Resize(file, 0); },
                    startup ? Ends::AtStartup : Ends::InACommand, file,
                    startup ? "too short for its header record" : "past the end of the file"});
    // A missing file is refused at start-up for all twelve, since even the Jock and Barn files are
    // opened then.
    rows.push_back({file + " missing",
                    [file](DatabaseImage& i, const DamageWorld&) { i.files.erase(file); },
                    Ends::AtStartup, file, "No such file or directory"});
  }
  // One byte less leaves the last record incomplete, so it no longer counts as a record of the
  // file.
  const auto cut = [](const std::string& file) {
    return [file](DatabaseImage& i, const DamageWorld&) { DropLastBytes(i, file, 1); };
  };
  // The last records: CHART.MAP's is read by the load; CHART.IDX's is the end record, which no
  // one reads; HORSE.MAP's is ZULU's (number 900), HORSE.IDX's YANKEE's (the added run);
  // jockey.MAP/Jock.* end with jockey 3 and trainer.MAP/Barn.* with trainer 3 (ECHO's people);
  // trainer.IDX's last name is TRAINER TWO, DELTA's trainer.
  rows.push_back({"CHART.MAP cut inside a record", cut("CHART.MAP"), Ends::AtStartup, "CHART.MAP",
                  "past the end of the file"});
  rows.push_back(
      {"CHART.IDX cut inside its end record", cut("CHART.IDX"), Ends::InSaneScreens, "", ""});
  rows.push_back({"CHART.IDX cut inside the last class record",
                  [](DatabaseImage& i, const DamageWorld&) {
                    // The class record follows the header and the n starters, at header + n + 1.
                    // With n = 1 the file ends 74 bytes after the start of the header, 10 bytes
                    // into the class record.
                    const std::size_t race = LastRace(i);
                    const std::size_t n = i.Bytes("CHART.IDX").at(HeaderOffset(i, race) + 28);
                    i.Resize("CHART.IDX", HeaderOffset(i, race) + 32 * (n + 1) + 10);
                  },
                  Ends::InACommand, "CHART.IDX", "past the end of the file"});
  // Records 0 to 900 make 901; the cut leaves 900 whole ones, so only a lookup of number 900
  // fails.
  rows.push_back({"HORSE.MAP cut inside a record", cut("HORSE.MAP"), Ends::InACommand, "HORSE.MAP",
                  "record 900 is past the end of the file (900 records)"});
  // HORSE.MAP then names a record that is gone: refused at start.
  rows.push_back({"HORSE.IDX cut inside a record", cut("HORSE.IDX"), Ends::AtStartup, "HORSE.IDX",
                  "the file holds 7 records, but HORSE.MAP record 6 names record 7"});
  // DELTA stays the final lookup here because its people, TRAINER TWO and JOCKEY ONE, are not in
  // the records that are lost.
  for (const std::string file : {"jockey.MAP", "jockey.IDX", "Jock.MAP", "Jock.IDX", "trainer.MAP",
                                 "Barn.MAP", "Barn.IDX"}) {
    rows.push_back({file + " cut inside a record", cut(file), Ends::InACommand, file,
                    "past the end of the file"});
  }
  // DELTA's own trainer is the one lost, so ALPHA, trained by TRAINER ONE, shows that the viewer
  // is still usable.
  rows.push_back({"trainer.IDX cut inside a record", cut("trainer.IDX"), Ends::InACommand,
                  "trainer.IDX", "past the end of the file", "ALPHA"});

  // Shorter than the header's counts: the last whole record gone.
  rows.push_back({"CHART.MAP a record short",
                  [](DatabaseImage& i, const DamageWorld&) { DropLastBytes(i, "CHART.MAP", 8); },
                  Ends::AtStartup, "CHART.MAP", "past the end of the file"});
  // A header and seven horses make records 0 to 7. Without the last one, the load finds that
  // HORSE.MAP still names record 7.
  rows.push_back({"HORSE.IDX a record short",
                  [](DatabaseImage& i, const DamageWorld&) { DropLastBytes(i, "HORSE.IDX", 32); },
                  Ends::AtStartup, "HORSE.IDX", "HORSE.MAP record 6 names record 7"});
  // The names of the three jockeys are records 1 to 3. The load does not miss the last one; only a
  // command that needs record 3 does.
  rows.push_back({"jockey.IDX a record short",
                  [](DatabaseImage& i, const DamageWorld&) { DropLastBytes(i, "jockey.IDX", 32); },
                  Ends::InACommand, "jockey.IDX", "record 3 is past the end of the file"});
  rows.push_back({"trainer.IDX a record short",
                  [](DatabaseImage& i, const DamageWorld&) { DropLastBytes(i, "trainer.IDX", 32); },
                  Ends::InACommand, "trainer.IDX", "record 3 is past the end of the file",
                  "ALPHA"});

  // Header counts larger than the file (and counts that read as negative: empty runs).
  rows.push_back({"CHART.MAP MainCount 1000 too large",
                  [](DatabaseImage& i, const DamageWorld&) {
                    // The count is raised from its present value, so the row still fits if the
                    // fixture gains races.
                    PutLe32(i, "CHART.MAP", 0, Le32(i, "CHART.MAP", 0) + 1000);
                  },
                  Ends::AtStartup, "CHART.MAP", "past the end of the file"});
  rows.push_back(
      {"CHART.MAP AddedCount 0x7FFFFFFF",
       [](DatabaseImage& i, const DamageWorld&) { PutLe32(i, "CHART.MAP", 4, 0x7FFFFFFF); },
       Ends::AtStartup, "CHART.MAP", "past the end of the file"});
  // The set sign bit makes the count negative, which is read as no records at all. All races but
  // the added one are then out of reach, hence no charts.
  rows.push_back(
      {"CHART.MAP MainCount negative: an empty main run",
       [](DatabaseImage& i, const DamageWorld&) { PutLe32(i, "CHART.MAP", 0, 0x80000000u); },
       Ends::InSaneScreens, "", "", "DELTA", /*charts=*/false});
  rows.push_back(
      {"HORSE.IDX MainCount 0x7FFFFFFF",
       [](DatabaseImage& i, const DamageWorld&) { PutLe32(i, "HORSE.IDX", 0, 0x7FFFFFFF); },
       Ends::AtStartup, "HORSE.IDX", "past the end of the file"});
  // The file has records 0 to 7, so record 8 is the first one missing. Every name lookup searches
  // this file, so even the final one fails, which the empty last field says.
  rows.push_back({"HORSE.IDX MainCount 2 too large",
                  [](DatabaseImage& i, const DamageWorld&) {
                    PutLe32(i, "HORSE.IDX", 0, Le32(i, "HORSE.IDX", 0) + 2);
                  },
                  Ends::InACommand, "HORSE.IDX", "record 8 is past the end of the file", ""});
  rows.push_back(
      {"HORSE.IDX AddedCount negative: an empty added run",
       [](DatabaseImage& i, const DamageWorld&) { PutLe32(i, "HORSE.IDX", 4, 0xFFFFFFFFu); },
       Ends::InSaneScreens, "", ""});
  // The people's files keep two 16-bit counts at bytes 0 and 2, where CHART.MAP and HORSE.IDX keep
  // 32-bit ones at 0 and 4.
  for (const std::string file : {"jockey.IDX", "trainer.IDX"}) {
    rows.push_back({file + " MainCount 0xFFFF",
                    [file](DatabaseImage& i, const DamageWorld&) { PutLe16(i, file, 0, 0xFFFF); },
                    Ends::AtStartup, file, "past the end of the file"});
    // One record too many is not noticed by the load. The first command that reaches record 4,
    // just past records 0 to 3, meets it.
    rows.push_back({file + " AddedCount 1 too large",
                    [file](DatabaseImage& i, const DamageWorld&) {
                      PutLe16(i, file, 2, static_cast<std::uint16_t>(Le16(i, file, 2) + 1));
                    },
                    Ends::InACommand, file, "record 4 is past the end of the file"});
  }

  // Record numbers past the end, in every field that holds one.
  rows.push_back({"RaceRecord past the end of CHART.IDX",
                  [](DatabaseImage& i, const DamageWorld& w) {
                    // The race's record number is in bytes 4 to 7 of its CHART.MAP record.
                    // 0x3FFF00 is 4194048, the number in the message.
                    const std::size_t race = w.RaceIndex(DamageWorld::kCardDay, 5);
                    PutLe32(i, "CHART.MAP", ChartMapRecord(i, race) + 4, 0x3FFF00);
                  },
                  Ends::AtStartup, "CHART.IDX",
                  "the file holds 30 records, but CHART.MAP record 4 names record 4194048"});
  // A number this large is not refused by the load. The race simply is not found, and the session
  // goes on without an error.
  rows.push_back({"RaceRecord beyond ChartFind's reach: a miss",
                  [](DatabaseImage& i, const DamageWorld& w) {
                    const std::size_t race = w.RaceIndex(DamageWorld::kCardDay, 5);
                    PutLe32(i, "CHART.MAP", ChartMapRecord(i, race) + 4, 0xFFFFFFF0u);
                  },
                  Ends::InSaneScreens, "", ""});
  rows.push_back({"HorseRecord past the end of HORSE.IDX",
                  [](DatabaseImage& i, const DamageWorld& w) {
                    // HORSE.MAP is indexed by the horse's number, four bytes each, so no layout
                    // lookup is needed.
                    PutLe32(i, "HORSE.MAP", 4 * w.alpha, 0x7FFFFFFF);
                  },
                  Ends::AtStartup, "HORSE.IDX", "names record 2147483647"});
  // Zero and a negative number (0xFFFFFFFB is -5) both mean that the horse does not exist, so
  // looking up ALPHA is a miss and not an error.
  for (const std::uint32_t none : {0u, 0xFFFFFFFBu}) {
    rows.push_back(
        {std::string("HorseRecord ") + (none == 0 ? "0" : "negative") + ": no such horse",
         [none](DatabaseImage& i, const DamageWorld& w) {
           PutLe32(i, "HORSE.MAP", 4 * w.alpha, none);
         },
         Ends::InSaneScreens, "", ""});
  }
  // jockey.MAP and trainer.MAP hold two bytes for each person, and 0xFFFF is the largest record
  // number that fits.
  rows.push_back(
      {"JockeyRecord past the end of jockey.IDX",
       [](DatabaseImage& i, const DamageWorld& w) { PutLe16(i, "jockey.MAP", 2 * w.j1, 0xFFFF); },
       Ends::InACommand, "jockey.IDX", "record 65535 is past the end"});
  rows.push_back(
      {"TrainerRecord past the end of trainer.IDX",
       [](DatabaseImage& i, const DamageWorld& w) { PutLe16(i, "trainer.MAP", 2 * w.t1, 0xFFFF); },
       Ends::InACommand, "trainer.IDX", "record 65535 is past the end"});
  // The jockeys' and the trainers' lists have the same form, so both get the same damages.
  // `jockeys` picks the person, the layout table and, in two rows, the value written.
  for (const std::string list : {"Jock", "Barn"}) {
    const bool jockeys = list == "Jock";
    auto person = [jockeys](const DamageWorld& w) -> std::uint16_t {
      return jockeys ? w.j1 : w.t1;
    };
    // Gives the entry number of the list in .IDX. The count is at that entry and the first horse
    // at the next, hence the + 1 in the rows that replace a horse.
    auto listStart = [jockeys](const DatabaseImage& i, const DamageWorld& w) {
      return jockeys ? i.layout.jockeyListStart.at(w.JockeyIndex(w.j1))
                     : i.layout.trainerListStart.at(w.TrainerIndex(w.t1));
    };
    rows.push_back({"ListStart past the end of " + list + ".IDX",
                    [list, person](DatabaseImage& i, const DamageWorld& w) {
                      PutLe32(i, list + ".MAP", 4 * person(w), 0xFFFF);
                    },
                    Ends::InACommand, list + ".IDX", "record 65535 is past the end"});
    // The OR leaves the low half alone: a start of 1 becomes 0x5A5A0001 and must still be read as
    // 1.
    rows.push_back({"ListStart with its top 16 bits set: only the low 16 count",
                    [list, person](DatabaseImage& i, const DamageWorld& w) {
                      const std::size_t at = 4 * person(w);
                      PutLe32(i, list + ".MAP", at, Le32(i, list + ".MAP", at) | 0x5A5A0000u);
                    },
                    Ends::InSaneScreens, "", ""});
    // The count promises more horses than the file holds. Reading must stop with an error at the
    // first missing entry.
    rows.push_back({"ListCount running past the end of " + list + ".IDX",
                    [list, listStart, jockeys](DatabaseImage& i, const DamageWorld& w) {
                      PutLe32(i, list + ".IDX", 4 * listStart(i, w), jockeys ? 0xFFFFFFFFu : 1000);
                    },
                    Ends::InACommand, list + ".IDX", "is past the end of the file"});
    // The list itself is sound; the error comes from HORSE.MAP, when the number in the list is
    // looked up there.
    rows.push_back({"Horse in a " + list + " list past the end of HORSE.MAP",
                    [list, listStart, jockeys](DatabaseImage& i, const DamageWorld& w) {
                      PutLe32(i, list + ".IDX", 4 * (listStart(i, w) + 1),
                              jockeys ? 0x7FFFFu : 0xFFFFFFu);
                    },
                    Ends::InACommand, "HORSE.MAP", "is past the end of the file"});
    // Number 0 is left out as no horse, unlike a number past the end of HORSE.MAP, which is an
    // error.
    rows.push_back({"Horse 0 in a " + list + " list: no such horse",
                    [list, listStart](DatabaseImage& i, const DamageWorld& w) {
                      PutLe32(i, list + ".IDX", 4 * (listStart(i, w) + 1), 0);
                    },
                    Ends::InSaneScreens, "", ""});
  }
  // Offset of ALPHA's starter record in race 5 of the card. In that record the horse is at byte 8,
  // the trainer at 12 and the jockey at 14.
  const auto alphaCardStart = [](const DatabaseImage& i, const DamageWorld& w) {
    return StarterOffset(i, w, w.RaceIndex(DamageWorld::kCardDay, 5), w.alpha);
  };
  // An unknown horse only blanks its row of the chart, whereas an unknown trainer or jockey in the
  // same record, as in the next two rows, ends the command.
  rows.push_back({"Horse of a starter past the end of HORSE.MAP: a blank chart row",
                  [alphaCardStart](DatabaseImage& i, const DamageWorld& w) {
                    PutLe32(i, "CHART.IDX", alphaCardStart(i, w) + 8, 0xFFFFF);
                  },
                  Ends::InSaneScreens, "", ""});
  rows.push_back({"Trainer of a starter past the end of trainer.MAP",
                  [alphaCardStart](DatabaseImage& i, const DamageWorld& w) {
                    PutLe16(i, "CHART.IDX", alphaCardStart(i, w) + 12, 0x7FFF);
                  },
                  Ends::InACommand, "trainer.MAP", "record 32767 is past the end"});
  rows.push_back({"Jockey of a starter past the end of jockey.MAP",
                  [alphaCardStart](DatabaseImage& i, const DamageWorld& w) {
                    PutLe16(i, "CHART.IDX", alphaCardStart(i, w) + 14, 0x3FFF);
                  },
                  Ends::InACommand, "jockey.MAP", "record 16383 is past the end"});
  // Byte 24 of a horse record is the trainer and byte 26 the jockey. DELTA's own screen needs the
  // trainer, so the final lookup is ALPHA.
  rows.push_back({"Trainer of a horse record past the end of trainer.MAP",
                  [](DatabaseImage& i, const DamageWorld& w) {
                    PutLe16(i, "HORSE.IDX", HorseIdxOffset(i, w, w.delta) + 24, 0x7FFF);
                  },
                  Ends::InACommand, "trainer.MAP", "record 32767 is past the end", "ALPHA"});
  // DELTA remains the final lookup: its screen still shows although its jockey cannot be found,
  // and the error comes from another command.
  rows.push_back({"Jockey of a horse record past the end of jockey.MAP",
                  [](DatabaseImage& i, const DamageWorld& w) {
                    PutLe16(i, "HORSE.IDX", HorseIdxOffset(i, w, w.delta) + 26, 0x3FFF);
                  },
                  Ends::InACommand, "jockey.MAP", "record 16383 is past the end"});

  // Starters: more than 29, past the end of CHART.IDX, more than the field inside the file.
  rows.push_back({"Starters 30",
                  [](DatabaseImage& i, const DamageWorld& w) {
                    // The whole file has 30 records, so 30 starters after any race's header must
                    // run past its end.
                    const std::size_t race = w.RaceIndex(DamageWorld::kMiddleDay, 7);
                    i.Bytes("CHART.IDX").at(HeaderOffset(i, race) + 28) = 30;
                  },
                  Ends::InACommand, "CHART.IDX", "is past the end of the file"});
  rows.push_back({"Starters 255 in the last race",
                  [](DatabaseImage& i, const DamageWorld&) {
                    i.Bytes("CHART.IDX").at(HeaderOffset(i, LastRace(i)) + 28) = 255;
                  },
                  Ends::InACommand, "CHART.IDX", "is past the end of the file"});
  // The field really has three horses: ALPHA, CHARLIE and ZULU. Twenty records from there still
  // lie inside the file, so no read fails and the screens only have to stay sane.
  rows.push_back({"Starters 20 in a field of 3: the next races read as starters",
                  [](DatabaseImage& i, const DamageWorld& w) {
                    const std::size_t race = w.RaceIndex(DamageWorld::kOldestDay, 3);
                    i.Bytes("CHART.IDX").at(HeaderOffset(i, race) + 28) = 20;
                  },
                  Ends::InSaneScreens, "", ""});
  // An empty field is no error: the race has a header, but none of its starters is read.
  rows.push_back({"Starters 0",
                  [](DatabaseImage& i, const DamageWorld& w) {
                    const std::size_t race = w.RaceIndex(DamageWorld::kCardDay, 5);
                    i.Bytes("CHART.IDX").at(HeaderOffset(i, race) + 28) = 0;
                  },
                  Ends::InSaneScreens, "", ""});

  // EntryIndex values that point before the start of the file.
  rows.push_back({"EntryIndex of a starter before the start of CHART.IDX",
                  [](DatabaseImage& i, const DamageWorld& w) {
                    const std::size_t race = w.RaceIndex(DamageWorld::kOldestDay, 3);
                    SetEntryIndex(i, StarterOffset(i, w, race, w.alpha), 31);
                  },
                  Ends::InACommand, "CHART.IDX", "is before the start of the file"});
  // The class record sits behind the n starters, at header + n + 1. It is met only by stepping
  // left from this race.
  rows.push_back({"EntryIndex of a class record before the start (Left on the card)",
                  [](DatabaseImage& i, const DamageWorld& w) {
                    const std::size_t race = w.RaceIndex(DamageWorld::kCardDay, 4);
                    const std::size_t n = i.Bytes("CHART.IDX").at(HeaderOffset(i, race) + 28);
                    SetEntryIndex(i, HeaderOffset(i, race) + 32 * (n + 1), 31);
                  },
                  Ends::InACommand, "CHART.IDX", "is before the start of the file"});

  // Careers that loop.
  rows.push_back({"PreviousRace loop A to B to A",
                  [alphaCardStart](DatabaseImage& i, const DamageWorld& w) {
                    // The newest start's key, bytes 0 to 3, replaces the link of the middle start,
                    // bytes 4 to 7. The career now runs newest, middle, newest and never reaches
                    // the oldest.
                    const std::size_t newest = alphaCardStart(i, w);
                    const std::size_t middle =
                        StarterOffset(i, w, w.RaceIndex(DamageWorld::kMiddleDay, 7), w.alpha);
                    PutBe32(i, "CHART.IDX", middle + 4, Be32(i, "CHART.IDX", newest));
                  },
                  Ends::InSaneScreens, "", "", "DELTA", true, ExpectThirtyStartsAndEveryChart});
  rows.push_back({"PreviousRace loop A to A",
                  [alphaCardStart](DatabaseImage& i, const DamageWorld& w) {
                    // The shortest loop: the start's link is its own key. The same check applies,
                    // since the length of the loop must not matter.
                    const std::size_t newest = alphaCardStart(i, w);
                    PutBe32(i, "CHART.IDX", newest + 4, Be32(i, "CHART.IDX", newest));
                  },
                  Ends::InSaneScreens, "", "", "DELTA", true, ExpectThirtyStartsAndEveryChart});

  rows.push_back({"A trainer's list naming a horse whose career loops 2000 times",
                  [alphaCardStart](DatabaseImage& i, const DamageWorld& w) {
                    // Joins both damages: each of the 2000 lines leads to a career without an end.
                    // At 30 starts a line that would be 60000 starts.
                    const std::size_t newest = alphaCardStart(i, w);
                    PutBe32(i, "CHART.IDX", newest + 4, Be32(i, "CHART.IDX", newest));
                    ListHorseOver(i, "Barn", w.t1, w.alpha, kLongList);
                  },
                  Ends::InSaneScreens, "", "", "DELTA", true, ExpectCareersWithinTheChartFile});

  // Names of all code 31, and keys out of order.
  rows.push_back({"HORSE.IDX names all code 31",
                  [](DatabaseImage& i, const DamageWorld&) { FillNames(i, "HORSE.IDX", 15); },
                  Ends::InSaneScreens, "", "", "", false, ExpectThePickerOfCode127Names});
  // Names of people take 30 bytes, twice a horse's. Horses are still found by name, so this row
  // does expect charts.
  for (const std::string file : {"jockey.IDX", "trainer.IDX"}) {
    rows.push_back({file + " names all code 31",
                    [file](DatabaseImage& i, const DamageWorld&) { FillNames(i, file, 30); },
                    Ends::InSaneScreens, "", ""});
  }
  rows.push_back({"CHART.MAP keys out of order",
                  [](DatabaseImage& i, const DamageWorld&) {
                    // Swaps the 8-byte records 2 and 4, which breaks the rising order of the keys.
                    // Lookups may then miss a race, but no read leaves the file.
                    auto& b = i.Bytes("CHART.MAP");
                    std::swap_ranges(b.begin() + 16, b.begin() + 24, b.begin() + 32);
                  },
                  Ends::InSaneScreens, "", ""});
  return rows;
}

class DamageTable : public ::testing::TestWithParam<Row> {};

// Damages a fresh image, runs the whole scripted session on it and compares the report with the
// row's ending.
TEST_P(DamageTable, EndsInTheClearErrorOrSaneScreens) {
  const Row& row = GetParam();
  DamageWorld world;
  DatabaseImage image = world.fixture.Build();
  row.damage(image, world);
  fixture::TempDir dir;
  const std::string folder = dir.File("Data");
  // Held in memory, so no row has to write twelve files. The folder's name serves only for the
  // error messages.
  const std::shared_ptr<const DatabaseSource> database = InMemory(image, folder);

  fuzz::SessionOptions options = SessionOver(database, dir.File("Resources"));
  // A row with an empty name still looks up DELTA at the end, but expects that lookup to fail.
  options.finalLookup = row.stillShows.empty() ? "DELTA" : row.stillShows;
  const fuzz::SessionReport report = fuzz::RunSession(options);

  // Faults fail the row whatever its ending, so they are reported before the switch.
  for (const std::string& fault : report.faults) ADD_FAILURE() << "fault: " << fault;
  switch (row.ends) {
    case Ends::AtStartup:
      // ASSERT leaves the test when there is no error, since the lines below read the optional's
      // value.
      ASSERT_TRUE(report.startupError.has_value()) << "the load went through";
      // The message names the folder, then the file.
      EXPECT_EQ(report.startupError->rfind(folder + ": " + row.file + ": ", 0), 0u)
          << *report.startupError;
      EXPECT_NE(report.startupError->find(row.cause), std::string::npos) << *report.startupError;
      break;
    case Ends::InACommand: {
      ASSERT_FALSE(report.startupError.has_value()) << *report.startupError;
      ASSERT_FALSE(report.commandErrors.empty()) << "no command met the damage";
      EXPECT_TRUE(report.CommandErrorMentions(row.file + ": ")) << report.commandErrors[0];
      EXPECT_TRUE(report.CommandErrorMentions(row.cause)) << report.commandErrors[0];
      // Every error has to name the damaged file. An error about another file would mean that the
      // damage had spread.
      for (const std::string& error : report.commandErrors) {
        EXPECT_NE(error.find(row.file + ": "), std::string::npos) << error;
      }
      // Each abandoned command showed its message.
      EXPECT_GE(report.messages.size(), report.commandErrors.size());
      // Either the final lookup meets the damage again and says so with the same folder and file,
      // or it shows the horse's screen.
      if (row.stillShows.empty()) {
        EXPECT_TRUE(
            report.CommandErrorMentions("final lookup: " + folder + ": " + row.file + ": "));
      } else {
        EXPECT_TRUE(report.finalLookupShown) << row.stillShows << " after the failures";
      }
      EXPECT_TRUE(report.historySaved);
      break;
    }
    case Ends::InSaneScreens:
      ASSERT_FALSE(report.startupError.has_value()) << *report.startupError;
      for (const std::string& error : report.commandErrors) ADD_FAILURE() << error;
      // Counts above zero prove that the session really drew something; a session that did nothing
      // would also report no errors.
      EXPECT_GT(report.horseScreens, 0);
      if (row.charts) {
        EXPECT_GT(report.chartScreens, 0);
      }
      EXPECT_GT(report.comboLists, 0);
      EXPECT_GT(report.browserDays, 0);
      EXPECT_TRUE(report.historySaved);
      break;
  }
  // Runs on the same read-only database with a core of its own. A failed ASSERT above has already
  // left the test by then.
  if (row.check) row.check(database);
}

// GoogleTest accepts only letters, digits and underscores, so each run of other characters becomes
// one underscore. "CHART.MAP empty" at index 0 is named 0_CHART_MAP_empty, and the index keeps
// names unique.
std::string RowName(const ::testing::TestParamInfo<Row>& info) {
  std::string name;
  for (const char c : info.param.what) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      name.push_back(c);
    } else if (!name.empty() && name.back() != '_') {
      name.push_back('_');
    }
  }
  return std::to_string(info.index) + "_" + name;
}

INSTANTIATE_TEST_SUITE_P(Corruption, DamageTable, ::testing::ValuesIn(Rows()), RowName);

// The undamaged fixture: the session draws everything and meets no error (the baseline the
// rows above are measured against), and draws the same from the files on disk as from the same
// bytes in memory.
TEST(DamageTableBaseline, TheUndamagedWorldDrawsEverything) {
  DamageWorld world;
  fixture::TempDir dir;
  world.fixture.Write(dir.File("Data"));
  // Without a database object the session reads the folder set in dataFolder, which ends in a
  // slash.
  fuzz::SessionOptions onDisk = SessionOver(nullptr, dir.File("Resources"));
  onDisk.dataFolder = dir.File("Data") + "/";
  // Each session has a resources folder of its own, so nothing saved by the first can change what
  // the second draws.
  fuzz::SessionOptions inMemory =
      SessionOver(InMemory(world.fixture.Build(), dir.File("Data")), dir.File("MemoryResources"));
  std::vector<fuzz::SessionReport> reports;
  for (fuzz::SessionOptions* options : {&onDisk, &inMemory}) {
    options->finalLookup = "DELTA";
    // The reference holds only for this pass, because the next emplace_back may move the vector's
    // elements.
    const fuzz::SessionReport& report = reports.emplace_back(fuzz::RunSession(*options));
    EXPECT_FALSE(report.startupError.has_value());
    // front() is evaluated only when the check fails, and then there is an error to show.
    EXPECT_TRUE(report.commandErrors.empty()) << report.commandErrors.front();
    EXPECT_TRUE(report.faults.empty()) << report.faults.front();
    // Lower limits, well above zero, so that a session which quietly skips part of its script
    // fails here.
    EXPECT_GE(report.chartScreens, 8);
    EXPECT_GE(report.comboLists, 10);
    EXPECT_GE(report.browserDays, 4);
    EXPECT_GE(report.browserTracks, 4);
    EXPECT_TRUE(report.browserRaceChosen);
    EXPECT_TRUE(report.finalLookupShown);
  }
  // Disk and memory must give the same counts and messages; otherwise the rows, which use memory
  // alone, would say little about real files.
  EXPECT_EQ(reports[0].horseScreens, reports[1].horseScreens);
  EXPECT_EQ(reports[0].chartScreens, reports[1].chartScreens);
  EXPECT_EQ(reports[0].comboLines, reports[1].comboLines);
  EXPECT_EQ(reports[0].browserDays, reports[1].browserDays);
  EXPECT_EQ(reports[0].browserTracks, reports[1].browserTracks);
  EXPECT_EQ(reports[0].messages, reports[1].messages);
}

}  // namespace
}  // namespace hoofline::corruption
