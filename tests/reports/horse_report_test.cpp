// The horse report's edge cases: rest lines, margins, finishes, figure columns, age indents,
// trainer lines, long careers, the picker and the bookkeeping.

#include "viewer/reports/horse_report.h"

#include <gtest/gtest.h>

#include "common/cp437.h"
#include "dbwriter/race_fields.h"
#include "dbwriter/race_word.h"
#include "tests/reports/loaded_reports.h"
#include "viewer/database/utilities.h"
#include "viewer/reports/line_templates.h"

namespace hoofline::testing {
namespace {

using fixture::Day;
using fixture::FixtureDatabase;
using fixture::HorseOptions;
using fixture::Start;

// The default newest race day, 5 January 2024. The date texts and the ages expected below are
// worked out from it, so changing it means changing them too.
const std::uint16_t kNewest = Day(2024, 1, 5);

// A database with people, so that every record file has records.
struct People {
  // The numbers handed out here go into horse records and starts, so a test creates its People
  // before it adds any horse that uses them.
  explicit People(FixtureDatabase& db)
      : trainer(db.AddTrainer("TRAINER ONE")), jockey(db.AddJockey("JOCKEY ONE")) {}
  std::uint16_t trainer, jockey;
};

// The foaling year 2020 makes a four-year-old on kNewest, shown as " 4^"; with ageMark set the ^
// becomes a +. The two people also serve for starts that name no trainer or jockey of their own.
HorseOptions Options(const People& people, int foaledYear = 2020, bool ageMark = false) {
  HorseOptions o;
  o.foaledYear = foaledYear;
  o.ageMark = ageMark;
  o.trainer = people.trainer;
  o.jockey = people.jockey;
  return o;
}

// Finish 3 puts the horse at index 2 of the race's starters, which matters to tests that patch a
// starter after AddHorse. The race is at track 2.
Start At(std::uint16_t day, unsigned race = 1, unsigned finish = 3) {
  Start s;
  s.day = day;
  s.race = race;
  s.finish = finish;
  return s;
}

// Returns the header, row 3. Later rows are read from loaded.screen, which the next call on the
// same object writes afresh.
std::string Report(LoadedReports& loaded, const std::string& name, std::uint8_t view = 0) {
  loaded.ShowHorse(name, view);
  return loaded.screen.row(3);
}

// The number of rest lines is the days divided by 30, at most three: 59 / 30 gives 1, 60 / 30
// gives 2, and 400 / 30 = 13 is held at 3. The days column has three characters, so 1234 shows its
// first three digits while its rest lines still follow from the full number.
TEST(HorseReport, RestLinesUnderTheHeaderFollowTheDaysSinceTheNewestStart) {
  const struct {
    int days;
    const char* shown;
    int restLines;
  } cases[] = {{0, "  0", 0},  {29, " 29", 0}, {30, " 30", 1},  {59, " 59", 1},
               {60, " 60", 2}, {95, " 95", 3}, {400, "400", 3}, {1234, "123", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.days);
    FixtureDatabase db;
    const People people(db);
    db.AddHorse("RESTED", Options(people), {At(kNewest)});
    // Only today moves between the cases. The newest start stays on kNewest, so the gap under the
    // header is exactly c.days.
    LoadedReports loaded(db, static_cast<DayNumber>(kNewest + c.days));
    const std::string header = Report(loaded, "RESTED");
    EXPECT_EQ(Columns(header, 1, 3), c.shown);
    for (int r = 0; r < c.restLines; ++r) EXPECT_EQ(loaded.screen.row(4 + r), RestTemplate());
    // Then the start line (its start has no earlier start: columns 1..3 blank) and the bottom.
    const std::string start = loaded.screen.row(4 + c.restLines);
    EXPECT_EQ(Columns(start, 1, 17), "    05Jan24- 1Aqu");
    EXPECT_EQ(loaded.screen.row(5 + c.restLines), BottomTemplate());
    EXPECT_EQ(loaded.screen.row(6 + c.restLines), std::string(80, ' '));
  }
}

TEST(HorseReport, RestLinesBetweenStartsFollowTheDaysBeforeEachStart) {
  FixtureDatabase db;
  const People people(db);
  // A gap is printed on the newer start's line and its rest lines come below that line. 65 days
  // give 65 / 30 = 2 rest lines on rows 5 and 6, and 29 days give none, so the last two starts
  // stand on adjacent rows 7 and 8.
  db.AddHorse("TRAVELLER", Options(people),
              {At(kNewest), At(static_cast<std::uint16_t>(kNewest - 65)),
               At(static_cast<std::uint16_t>(kNewest - 65 - 29))});
  LoadedReports loaded(db, kNewest);
  Report(loaded, "TRAVELLER");
  EXPECT_EQ(Columns(loaded.screen.row(3), 1, 3), "  0");
  EXPECT_EQ(Columns(loaded.screen.row(4), 1, 3), " 65");
  EXPECT_EQ(loaded.screen.row(5), RestTemplate());
  EXPECT_EQ(loaded.screen.row(6), RestTemplate());
  EXPECT_EQ(Columns(loaded.screen.row(7), 1, 3), " 29");
  EXPECT_EQ(Columns(loaded.screen.row(8), 1, 3), "   ");  // the first start: no earlier one
  EXPECT_EQ(loaded.screen.row(9), BottomTemplate());
  EXPECT_EQ(loaded.report.RaceCount, 3);
}

TEST(HorseReport, HorseWithoutStartsGetsHeaderAndBottomOnly) {
  FixtureDatabase db;
  const People people(db);
  db.AddHorse("NEVER RAN", Options(people));
  db.AddHorse("OTHER", Options(people), {At(kNewest)});
  // Today is 200 days after the only race, which would give three rest lines if the gap were
  // counted from another horse's start. Without a start of its own the horse gets a blank days
  // column and no rest lines.
  LoadedReports loaded(db, static_cast<DayNumber>(kNewest + 200));
  const std::string header = Report(loaded, "NEVER RAN");
  EXPECT_EQ(Columns(header, 1, 3), "   ");
  EXPECT_EQ(Columns(header, 8, 12), " 4^NEVER RAN");
  EXPECT_EQ(loaded.screen.row(4), BottomTemplate());
  EXPECT_EQ(loaded.screen.row(5), std::string(80, ' '));
  EXPECT_EQ(loaded.report.RaceCount, 0);
  EXPECT_EQ(loaded.report.RaceKeys[1], kNoRace);
  EXPECT_EQ(loaded.report.SelectedRace, 0);
}

// The finish and margin columns (30..36) of the newest start.
TEST(HorseReport, FinishAndMarginColumns) {
  // Margins are quarter lengths printed as lengths and quarters: 9 is 2.1, 13 is 3.1 and 203 is
  // 50.3. A winner's margin is held at 240, or 60.0, and a winner with no runner-up shows the
  // same. A loser's margin over 240 shows a dash instead.
  const struct {
    const char* what;
    unsigned finish;      // place in the quick form (the record's finish byte below)
    std::uint8_t margin;  // loser: its own; winner: the runner-up's
    unsigned fieldSize;
    // The low five bits of the byte are the place: 0xE3 leaves 3. The values 0 and 31 print as two
    // dashes, and 30 is still printed as a number.
    int finishByte;  // -1: as placed
    const char* columns;
  } cases[] = {
      {"winner", 1, 9, 8, -1, " 1+ 2.1"},
      {"winner by a nose", 1, 0, 2, -1, " 1+ 0.0"},
      {"winner, runner-up margin 240", 1, 240, 2, -1, " 1+60.0"},
      {"winner, runner-up margin over 240", 1, 241, 2, -1, " 1+60.0"},
      {"winner, runner-up margin 255", 1, 255, 5, -1, " 1+60.0"},
      {"lone winner", 1, 9, 1, -1, " 1+60.0"},
      {"loser", 4, 13, 8, -1, " 4- 3.1"},
      {"loser far back", 12, 203, 12, -1, "12-50.3"},
      {"loser margin 240", 2, 240, 8, -1, " 2-60.0"},
      {"loser margin over 240", 2, 241, 8, -1, " 2-  - "},
      {"finish 0", 3, 8, 8, 0, " -- 2.0"},
      {"finish 31", 3, 8, 8, 31, " -- 2.0"},
      {"finish 30", 3, 8, 8, 30, "30- 2.0"},
      {"finish bits above 4 ignored", 3, 8, 8, 0xE3, " 3- 2.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FixtureDatabase db;
    const People people(db);
    Start s = At(kNewest, 1, c.finish);
    // The same field serves both roles: for a loser it is the horse's own margin, while for finish
    // 1 the expected text comes from the runner-up's.
    s.margin = c.margin;
    s.fieldSize = c.fieldSize;
    db.AddHorse("PLACED", Options(people), {s});
    // Patched after AddHorse, which has already placed the horse by c.finish, and before loaded is
    // built from db. The horse therefore stays at index c.finish - 1 and just the stored byte
    // changes.
    if (c.finishByte >= 0)
      db.FindRace(kNewest, 2, 1)->starters[c.finish - 1].finish =
          static_cast<std::uint8_t>(c.finishByte);
    LoadedReports loaded(db, kNewest);
    Report(loaded, "PLACED");
    EXPECT_EQ(Columns(loaded.screen.row(4), 30, 7), c.columns);
  }
}

// A winner stored as its race's last starter has no runner-up record after it (the class
// record follows): it shows as a runner-up margin over 240 would.
TEST(HorseReport, WinnerStoredLastShowsNoRunnerUpMargin) {
  FixtureDatabase db;
  const People people(db);
  // Adds the horse record alone, so that the race can be laid out by hand below. As the first
  // horse it has number 1, the number used in the starter list.
  db.AddHorseRecord("LAST WINNER", Options(people));
  dbwriter::Race race;
  race.day = kNewest;
  race.track = 2;
  race.number = 4;
  race.raceClass = dbwriter::StakesClass(1);
  // Horse 1 comes last although it finished first, so the record after its own belongs to no
  // starter.
  for (std::uint32_t h : {50u, 51u, 1u}) {
    dbwriter::Starter s;
    s.horse = h;
    s.finish = h == 1 ? 1 : 2;
    // All three starters carry 7 quarters. If a starter's margin were taken by mistake, the column
    // would read 1.3 instead of 60.0.
    s.margin = 7;
    s.trainer = people.trainer;
    s.jockey = people.jockey;
    race.starters.push_back(s);
  }
  db.AddRace(race);
  LoadedReports loaded(db, kNewest);
  Report(loaded, "LAST WINNER");
  EXPECT_EQ(Columns(loaded.screen.row(4), 30, 7), " 1+60.0");
  EXPECT_EQ(Columns(loaded.screen.row(4), 77, 4), "S1  ");  // the class record still found
}

// Columns 19..28 and the figure field's marks, for a start after a newest start at 6 furlongs
// on fast dirt. Every figure equals the newest base, so the field stands at columns 46..49.
TEST(HorseReport, ConditionDistanceSurfaceAndFigureMarks) {
  using dbwriter::MakeSurfaceCondition;
  using dbwriter::Surface;
  // The condition word depends on the surface as well as the code: code 2 is slop on dirt but yldg
  // on turf. The field's first mark is a quote for artificial, a dash for both turf courses, and a
  // dot for the slop and mud cases on dirt and the starred surface; fast, good and wfst dirt leave
  // it blank.
  const struct {
    std::uint8_t surface;
    // Yards, at 220 to the furlong. The closing ~ marks a start of 1760 yards or more after this
    // 1320-yard newest one. It goes by the yards and not the printed text: 1759 and 1760 both
    // print 8.0, but 1759 has no mark.
    std::uint16_t distance;
    const char* conditions;
    const char* field;
  } cases[] = {
      {MakeSurfaceCondition(Surface::Dirt, 0), 1320, "fast  6.0 ", " 20 "},
      {MakeSurfaceCondition(Surface::Dirt, 2), 1320, "slop  6.0 ", ".20 "},
      {MakeSurfaceCondition(Surface::Dirt, 3), 1870, "mud   8.5 ", ".20~"},
      {MakeSurfaceCondition(Surface::Dirt, 7), 1759, "wfst  8.0 ", " 20 "},
      {MakeSurfaceCondition(Surface::Dirt, 1), 1760, "good  8.0 ", " 20~"},
      {MakeSurfaceCondition(Surface::Artificial, 0), 2200, "fast 10.0i", "'20~"},
      {MakeSurfaceCondition(Surface::Artificial, 3), 1320, "mud   6.0i", "'20 "},
      {MakeSurfaceCondition(Surface::Turf, 2), 1650, "yldg  7.5T", "-20 "},
      {MakeSurfaceCondition(Surface::InnerTurf, 0), 1650, "firm  7.5t", "-20 "},
      {MakeSurfaceCondition(Surface::Starred, 2), 1100, "slop  5.0*", ".20 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.conditions);
    FixtureDatabase db;
    const People people(db);
    // Ten days apart means no rest line, so the newest start is on row 4 and this one on row 5.
    // Its figures stay at their defaults, which give (0 + 80) / 4 = 20, equal to the base.
    Start older = At(static_cast<std::uint16_t>(kNewest - 10));
    older.surfaceCondition = c.surface;
    older.distance = c.distance;
    db.AddHorse("SURFACES", Options(people), {At(kNewest), older});
    LoadedReports loaded(db, kNewest);
    Report(loaded, "SURFACES");
    const std::string row = loaded.screen.row(5);
    EXPECT_EQ(Columns(row, 19, 10), c.conditions);
    EXPECT_EQ(Columns(row, 46, 4), c.field);
  }
}

// The figure field moves with the figure against the newest base (20 here) and stays within
// columns 39..56; column 47 shows the bar when the field leaves it blank.
TEST(HorseReport, FigureColumnIsLimitedToThirtyNineAndFiftySix) {
  // The column is 46 plus the figure minus the base of 20, held between 39 and 56. Figure 13 gives
  // 39 exactly and 12 would give 38; figure 30 gives 56 and 31 would give 57. From 56 the four
  // characters end at column 59, the last one inside the box.
  const struct {
    int figure;
    int column;
  } cases[] = {{0, 39},  {12, 39}, {13, 39}, {14, 40}, {19, 45}, {20, 46},
               {21, 47}, {28, 54}, {30, 56}, {31, 56}, {50, 56}, {60, 56}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.figure);
    FixtureDatabase db;
    const People people(db);
    Start older = At(static_cast<std::uint16_t>(kNewest - 10));
    // Figure60(base + D) = (base + D + 80) / 4.
    const int sum = 4 * c.figure - 80;
    // The bytes store a value plus 120, so one byte cannot carry the largest sum. For figure 60
    // the sum is 160: D takes 120 as byte 240 and the base the other 40 as byte 160. For figure 0
    // the sum is -80, which D holds alone as byte 40.
    older.baseFigure = static_cast<std::uint8_t>(120 + std::max(0, sum - 120));
    older.figureD = static_cast<std::uint8_t>(120 + std::min(sum, 120));
    db.AddHorse("FIGURES", Options(people), {At(kNewest), older});
    LoadedReports loaded(db, kNewest);
    Report(loaded, "FIGURES");
    EXPECT_EQ(loaded.report.NewestBase, 20);
    const std::string row = loaded.screen.row(5);
    // Figures below ten are written with a leading zero, so the field always has two digits and
    // four characters.
    const std::string two =
        c.figure < 10 ? "0" + std::to_string(c.figure) : std::to_string(c.figure);
    std::string field = " " + two + " ";
    // A blank of the field that lands on column 47 shows the bar.
    if (c.column <= 47 && c.column + 3 >= 47 && field[47 - c.column] == ' ')
      field[47 - c.column] = '|';
    EXPECT_EQ(Columns(row, c.column, 4), field);
    // The bar is checked apart from the field when the field does not reach column 47. When a
    // digit lands there, as with figure 19 whose digits take columns 46 and 47, the digit hides
    // the bar.
    if (c.column + 3 < 47 || c.column > 47) {
      EXPECT_EQ(row[46], '|');
    }
    EXPECT_EQ(row[37], '\xB3');
    EXPECT_EQ(row[59], '\xB3');

    // View 1 puts the field at position column - 32, limited to 10..18, of the inside.
    Report(loaded, "FIGURES", 1);
    // The 21 characters between the box edges, columns 39 to 59, so position 1 is column 39.
    const std::string inside = Columns(loaded.screen.row(5), 39, 21);
    // The lower limit 10 keeps the field clear of the three figures in positions 1 to 8, and the
    // upper limit 18 ends it at position 21. Column 39 would give 7 and becomes 10; column 56
    // would give 24 and becomes 18.
    const int position = std::clamp(c.column - 32, 10, 18);
    EXPECT_EQ(inside.substr(static_cast<std::size_t>(position - 1), 4), " " + two + " ");
    // Column 47 is position 9, between the three figures and the field. This view leaves it blank
    // where view 0 draws the bar.
    EXPECT_EQ(loaded.screen.row(5)[46], ' ');
  }
}

TEST(HorseReport, AgeIndentsTheNameBlock) {
  // The age starts at column 16 minus twice the age, held between 6 and 12: a three-year-old
  // starts at 10, and ages 0 to 2 all start at 12. From five years up it stays at 6, and the
  // two-character age leaves room for 10.
  const struct {
    int foaledYear;
    int column;        // where the two age characters start
    const char* text;  // age, mark and name
  } cases[] = {
      {2022, 12, " 2^AGED"}, {2021, 10, " 3^AGED"}, {2020, 8, " 4^AGED"},  {2019, 6, " 5^AGED"},
      {2014, 6, "10^AGED"},  {2023, 12, " 1^AGED"}, {2024, 12, " 0^AGED"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.foaledYear);
    FixtureDatabase db;
    const People people(db);
    db.AddHorse("AGED", Options(people, c.foaledYear), {At(kNewest)});
    LoadedReports loaded(db, kNewest);
    const std::string header = Report(loaded, "AGED");
    // The age is the current year less the foaling year, and that year comes from the day given to
    // LoadedReports.
    EXPECT_EQ(loaded.globals.CurrentYear, 2024);
    EXPECT_EQ(Columns(header, 4, c.column - 4),
              std::string(static_cast<std::size_t>(c.column - 4), ' '));
    EXPECT_EQ(Columns(header, c.column, 7), c.text);
  }
}

TEST(HorseReport, NameShowsTwentyCharactersAndTheTitleAllTwentyFour) {
  FixtureDatabase db;
  const People people(db);
  db.AddHorse("ABCDEFGHIJKLMNOPQRSTUVWX", Options(people, 2019, true), {At(kNewest)});
  LoadedReports loaded(db, kNewest);
  const std::string header = Report(loaded, "ABCDEFGHIJKLMNOPQRSTUVWX");
  // A five-year-old starts at column 6: two characters of age, the mark, twenty of the name and a
  // closing blank fill the 24 compared here. The last four letters, UVWX, are dropped from the
  // header but kept in the title.
  EXPECT_EQ(Columns(header, 6, 24), " 5+ABCDEFGHIJKLMNOPQRST ");
  EXPECT_EQ(loaded.report.ReportTitle, "ABCDEFGHIJKLMNOPQRSTUVWX");
}

// Each start's trainer is compared with the one named last above it, beginning with the header's.
// A difference puts a trainer line above the start, so three changes here give three extra lines
// and the starts fall on rows 5, 7 and 9.
TEST(HorseReport, TrainerLinesMarkEachChangeOfTrainer) {
  FixtureDatabase db;
  const People people(db);
  const std::uint16_t second = db.AddTrainer("SECOND BARN");
  const std::uint16_t third = db.AddTrainer("A VERY LONG TRAINER NAME");
  Start newest = At(kNewest);
  newest.trainer = third;
  Start middle = At(static_cast<std::uint16_t>(kNewest - 10));
  middle.trainer = second;
  db.AddHorse("MOVER", Options(people),
              {newest, middle, At(static_cast<std::uint16_t>(kNewest - 20))});
  // The horse record names the trainer of record, not the newest start's.
  db.World().horses.front().trainer = people.trainer;
  LoadedReports loaded(db, kNewest);
  Report(loaded, "MOVER");
  EXPECT_EQ(Columns(loaded.screen.row(3), 55, 14), "trainer one   ");
  EXPECT_EQ(loaded.globals.CurrentTrainer, people.trainer);
  const std::vector<std::string> rows = loaded.Rows(4, 9);
  // The name is shown in lower case and cut to the fourteen characters of columns 55 to 68.
  EXPECT_EQ(rows[0], "       -                             │        |       a very long tr");
  EXPECT_EQ(rows[1].substr(0, 17), " 10 05Jan24- 1Aqu");
  EXPECT_EQ(rows[2], "       -                             │        |       second barn");
  EXPECT_EQ(rows[3].substr(0, 17), " 10 26Dec23- 1Aqu");
  EXPECT_EQ(rows[4], "       -                             │        |       trainer one");
  EXPECT_EQ(rows[5].substr(0, 17), "    16Dec23- 1Aqu");
  EXPECT_EQ(loaded.screen.row(10), BottomTemplate());
}

TEST(HorseReport, UnknownPeopleShowTheirFillerCharacters) {
  FixtureDatabase db;
  const People people(db);
  // Numbers inside the MAP files whose entries are 0.
  db.AddTrainer("FAR TRAINER", false, 1000);
  // As with the trainer above, the high number stretches the file past 777, so the lookup finds an
  // empty entry rather than running off the end.
  db.AddJockey("FAR JOCKEY", false, 1000);
  Start s = At(kNewest);
  s.trainer = 999;
  s.jockey = 777;
  db.AddHorse("LONER", Options(people), {s});
  // The header's trainer is the start's as well, so no trainer line comes between them and the
  // start stays on row 4.
  db.World().horses.front().trainer = 999;
  LoadedReports loaded(db, kNewest);
  Report(loaded, "LONER");
  EXPECT_EQ(Columns(loaded.screen.row(3), 55, 14), std::string(14, '\x7F'));
  EXPECT_EQ(Columns(loaded.screen.row(4), 61, 14), std::string(14, '\x7F'));
  EXPECT_NE(loaded.Row(4).find("│⌂⌂⌂⌂⌂⌂⌂⌂⌂⌂⌂⌂⌂⌂  C25"), std::string::npos);
  // The start's jockey number is kept as the current jockey even though no name was found for it.
  EXPECT_EQ(loaded.globals.CurrentJockey, 777);
}

TEST(HorseReport, ShowsSevenStartsButListsThirty) {
  FixtureDatabase db;
  const People people(db);
  std::vector<Start> starts;
  starts.reserve(32);
  // Starts seven days apart get no rest lines, so the seven shown fill rows 4 to 10 and the bottom
  // follows on row 11.
  for (int i = 0; i < 32; ++i) starts.push_back(At(static_cast<std::uint16_t>(kNewest - 7 * i)));
  db.AddHorse("IRONHORSE", Options(people), starts);
  LoadedReports loaded(db, kNewest);
  Report(loaded, "IRONHORSE");
  for (int r = 4; r <= 10; ++r) EXPECT_EQ(Columns(loaded.screen.row(r), 1, 3), "  7") << r;
  EXPECT_EQ(loaded.screen.row(11), BottomTemplate());
  EXPECT_EQ(loaded.screen.row(12), std::string(80, ' '));
  // The list has its own limit: slots 1 to 30 hold starts and slot 31 the key that follows, which
  // uses up the array. The 31st and 32nd starts are not counted.
  EXPECT_EQ(loaded.report.RaceCount, 30);
  for (int i = 1; i <= 30; ++i) {
    EXPECT_EQ(KeyDay(loaded.report.RaceKeys[i]), kNewest - 7 * (i - 1)) << i;
    EXPECT_GT(loaded.report.RaceEntries[i], 0) << i;
  }
  // Slot 31 holds the 30th start's previous start; it is not followed.
  EXPECT_EQ(KeyDay(loaded.report.RaceKeys[31]), kNewest - 7 * 30);
  EXPECT_EQ(loaded.report.RaceEntries[31], 0);
}

// Seven starts with trainer lines and three rest lines each run to row 42; row 25 still holds
// its line (for the hard copy), rows from 26 on stay empty.
TEST(HorseReport, LinesPastRowTwentyFiveAppearNowhere) {
  FixtureDatabase db;
  const People people(db);
  const std::uint16_t other = db.AddTrainer("OTHER BARN");
  std::vector<Start> starts;
  for (int i = 0; i < 8; ++i) {
    // A gap of 100 days gives the full three rest lines, and the alternating trainers below give
    // each start a trainer line, so a start takes five rows.
    Start s = At(static_cast<std::uint16_t>(kNewest - 100 * i));
    s.trainer = i % 2 ? people.trainer : other;
    starts.push_back(s);
  }
  db.AddHorse("WANDERER", Options(people), starts);
  db.World().horses.front().trainer = people.trainer;  // so the newest start has a line too
  LoadedReports loaded(db, static_cast<DayNumber>(kNewest + 100));
  Report(loaded, "WANDERER");
  EXPECT_EQ(loaded.screen.ScreenRow, 44);  // header 3, 3 rests, 7 x 5 lines, bottom 42, blank
  // The eighth start gets no line but is still listed, because the list does not stop at the seven
  // starts shown.
  EXPECT_EQ(loaded.report.RaceCount, 8);
  // Rows 22..26 are the fourth start's five lines: trainer, start and three rests.
  EXPECT_EQ(Columns(loaded.screen.row(22), 55, 14), "trainer one   ");
  EXPECT_EQ(Columns(loaded.screen.row(23), 1, 17), "100 11Mar23- 1Aqu");
  EXPECT_EQ(loaded.screen.row(25), RestTemplate());
  // Row 26 would be the fourth start's third rest line. The row counter still runs on to 44, but
  // these rows are not written and not even padded.
  for (int r = 26; r < ScreenLines::kRows; ++r) EXPECT_EQ(loaded.screen.row(r), "") << r;
}

TEST(HorseReport, ChainEndsAtAStartTheChartsDoNotHold) {
  FixtureDatabase db;
  const People people(db);
  // This start makes the charts begin on 1 January 2023, so the day of the made-up previous race
  // lies inside the charted span and just the race itself is not found.
  db.AddHorse("EARLY", Options(people), {At(Day(2023, 1, 1))});  // the first chart day
  db.AddHorse("GAPPY", Options(people),
              {At(kNewest), At(static_cast<std::uint16_t>(kNewest - 40))});
  // The older start's previous start: a race on a charted day that is not in the charts.
  db.FindRace(static_cast<std::uint16_t>(kNewest - 40), 2, 1)->starters[2].previousRace =
      dbwriter::MakeKey(static_cast<std::uint16_t>(kNewest - 100), 2, 9, 3);
  LoadedReports loaded(db, kNewest);
  Report(loaded, "GAPPY");
  // The key that leads nowhere ends the list at two starts, but its day still counts: 100 - 40 =
  // 60 days on the last line, with 60 / 30 = 2 rest lines under it.
  EXPECT_EQ(loaded.report.RaceCount, 2);
  EXPECT_EQ(Columns(loaded.screen.row(4), 1, 3), " 40");
  EXPECT_EQ(loaded.screen.row(5), RestTemplate());
  EXPECT_EQ(Columns(loaded.screen.row(6), 1, 3), " 60");  // the gap is still shown
  EXPECT_EQ(loaded.screen.row(7), RestTemplate());
  EXPECT_EQ(loaded.screen.row(8), RestTemplate());
  EXPECT_EQ(loaded.screen.row(9), BottomTemplate());
}

TEST(HorseReport, LowerCaseNameIsSearchedAsGiven) {
  FixtureDatabase db;
  const People people(db);
  db.AddHorse("SAMPLE", Options(people), {At(kNewest)});
  LoadedReports loaded(db, kNewest);
  Report(loaded, "sample");  // the store raises the case for the search
  EXPECT_EQ(loaded.report.RaceCount, 1);
  // The name stays as typed in the history and the title. Neither takes the spelling of the record
  // that was found.
  EXPECT_EQ(loaded.historyNames, std::vector<std::string>{"sample"});
  EXPECT_EQ(loaded.report.ReportTitle, "sample                  ");
}

class HorseReportLookup : public ::testing::Test {
 protected:
  // people is built from db, so db must stay declared before it. The horses are added in the body,
  // once both members exist.
  HorseReportLookup() : people(db) {
    db.AddHorse("ALPHA", Options(people), {At(kNewest)});
    db.AddHorse("BRAVO", Options(people), {At(static_cast<std::uint16_t>(kNewest - 3), 2)});
  }
  FixtureDatabase db;
  People people;
};

TEST_F(HorseReportLookup, EmptyNameLeavesABlankScreenAndTheStateAlone) {
  LoadedReports loaded(db, kNewest);
  // Values no report would produce here, set to show that an empty name returns before the slots
  // are reset. The cancelled picker in the next test does find them reset.
  loaded.report.RaceKeys[1] = 1234;
  loaded.report.RaceCount = 4;
  loaded.nav.HorseShown = false;
  Report(loaded, "");
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(loaded.screen.row(r), std::string(80, ' ')) << r;
  EXPECT_EQ(loaded.screen.ScreenRow, 2);
  EXPECT_EQ(loaded.report.RaceKeys[1], 1234u);
  EXPECT_EQ(loaded.report.RaceCount, 4);
  EXPECT_FALSE(loaded.nav.HorseShown);
  EXPECT_TRUE(loaded.pickerCalls.empty());
  EXPECT_TRUE(loaded.historyNames.empty());
}

TEST_F(HorseReportLookup, CancelledPickerLeavesABlankScreenAndResetSlots) {
  LoadedReports loaded(db, kNewest);
  // A first report fills the slots, so the check for empty ones below proves a reset and not just
  // a fresh object. The history is cleared for the same reason, as ALPHA went into it.
  Report(loaded, "ALPHA");
  loaded.historyNames.clear();
  // Result 2 means the picker was cancelled. No horse is called BETA, so the search fails and the
  // picker opens once, with a record number near the name.
  loaded.pickerResult = 2;
  Report(loaded, "BETA");
  ASSERT_EQ(loaded.pickerCalls.size(), 1u);
  EXPECT_GE(loaded.pickerCalls[0], 0);
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(loaded.screen.row(r), std::string(80, ' ')) << r;
  for (int i = 0; i < 32; ++i) {
    EXPECT_EQ(loaded.report.RaceKeys[i], kNoRace) << i;
    EXPECT_EQ(loaded.report.RaceEntries[i], 0) << i;
  }
  EXPECT_TRUE(loaded.historyNames.empty());
}

TEST_F(HorseReportLookup, ChosenPickerRowIsShown) {
  LoadedReports loaded(db, kNewest);
  // Result 1 accepts the row. The chosen name then replaces BETA throughout, in the header, the
  // history and the title.
  loaded.pickerResult = 1;
  loaded.pickerRow = "BRAVO";
  Report(loaded, "BETA");
  EXPECT_EQ(loaded.pickerCalls.size(), 1u);
  EXPECT_EQ(Columns(loaded.screen.row(3), 8, 8), " 4^BRAVO");
  EXPECT_EQ(loaded.historyNames, std::vector<std::string>{"BRAVO"});
  EXPECT_EQ(loaded.report.ReportTitle, "BRAVO                   ");
}

// Any outcome but 1 and 2 drops the picker's row and searches for an empty name (24 blanks).
TEST_F(HorseReportLookup, OtherPickerOutcomeDropsTheRowAndSearchesAnEmptyName) {
  LoadedReports loaded(db, kNewest);
  HorseReportContext ctx = loaded.HorseContext();
  std::vector<std::int32_t> calls;
  // Replaces the fixture's picker for this call alone. It offers ALPHA each time but answers 0
  // first and 2 after that, so a second opening caused by the empty search ends in a cancel
  // instead of repeating.
  ctx.openHorsePicker = [&](std::int32_t nearest, std::string& chosen) {
    calls.push_back(nearest);
    chosen = "ALPHA";
    return calls.size() == 1 ? 0 : 2;
  };
  HorseReport(ctx, "BETA");
  // At least one call, since the test leaves open whether the search for an empty name opens the
  // picker again.
  ASSERT_GE(calls.size(), 1u);
  EXPECT_NE(loaded.report.ReportTitle, PadText(24, "ALPHA"));
  for (const std::string& name : loaded.historyNames) EXPECT_EQ(name, "");
  EXPECT_EQ(Columns(loaded.screen.row(3), 8, 8).find("ALPHA"), std::string::npos);
}

TEST_F(HorseReportLookup, NameFromCombosShowsTheChosenHorse) {
  LoadedReports loaded(db, kNewest);
  // With the flag set, ChosenHorseName wins over the name passed in, so ALPHA is ignored. The
  // report clears the flag; left set, it would override the next name as well.
  loaded.report.NameFromCombos = true;
  loaded.report.ChosenHorseName = "BRAVO";
  Report(loaded, "ALPHA");
  EXPECT_FALSE(loaded.report.NameFromCombos);
  EXPECT_EQ(Columns(loaded.screen.row(3), 8, 8), " 4^BRAVO");
}

TEST_F(HorseReportLookup, BrowsingHistoryKeepsTheHistoryAndItsPosition) {
  LoadedReports loaded(db, kNewest);
  // While the history is being browsed, a report neither adds its name nor resets the position to
  // 0 as an ordinary one does. Otherwise each step through the history would change the list being
  // stepped through.
  loaded.nav.BrowsingHistory = true;
  loaded.nav.HistoryPos = 7;
  Report(loaded, "BRAVO");
  EXPECT_EQ(loaded.nav.HistoryPos, 7);
  EXPECT_TRUE(loaded.historyNames.empty());
  EXPECT_EQ(loaded.report.RaceCount, 1);
}

}  // namespace
}  // namespace hoofline::testing
