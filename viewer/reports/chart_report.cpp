/*
 * Draws the chart of one race as fixed text columns and steps it to the neighbouring race of the
 * same card. A race is stored as a header record, its starters and a class record, and an entry
 * index gives a record's distance from its header. Slot 0 of RaceKeys and RaceEntries holds the
 * race on screen. A card step moves slot 0 and sets two flags in the navigation state; ChartReport
 * must run next, as it reads and clears them.
 */
#include "viewer/reports/chart_report.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "viewer/database/tracks.h"
#include "viewer/database/utilities.h"
#include "viewer/reports/report_helpers.h"

namespace hoofline {
namespace {

// Fourteen starters from row 10 fill rows 10 to 23, which leaves row 24 for the full count of a
// larger field.
constexpr int kShownStarters = 14;
constexpr int kFirstStarterRow = 10;
const std::string kHeading =
    "   last race      horse               finish  ##  trainer         jockey        ";

// Both forms must fill the 15 columns before the horse text, which starts at column 16.
std::string PreviousStartText(RaceKey previous) {
  if (previous == kNoRace) return "       -       ";
  return ShortDayText(KeyDay(previous)) + "-" + RaceText(KeyRaceWord(previous));
}

std::string SurfaceSuffix(std::uint8_t surfaceCondition) {
  // Only bits 0, 1 and 5 take part in the choice. Each suffix is four characters wide, so the text
  // keeps its length whatever the surface.
  switch (SurfaceChar(surfaceCondition & 0x23)) {
    case 'T':
      return " (T)";
    case 'i':
      return " [i]";
    case 't':
      return " (t)";
    case '*':
      return " -*-";
    default:
      return "    ";
  }
}

std::string TrackConditionText(const ChartRecord& header) {
  // The variant is stored with a bias of 120 and read as a signed 8-bit value.
  int v = (header.Variant() - 120) & 0xFF;
  if (v > 127) v -= 256;
  const std::uint8_t surface = header.SurfaceCondition();
  return RightAligned(std::abs(v) / 4, 2) + SignChar(static_cast<std::int16_t>(v)) +
         ConditionWord(surface & 1, (surface >> 2) & 7);
}

// Age, mark and the first 20 name characters (23 columns); blank when the horse number has
// no HORSE.IDX record (number 0, a HORSE.MAP entry of 0 or below, or past HORSE.MAP's end).
std::string HorseColumns(Horses& horses, std::uint32_t horseNumber, unsigned chartYear) {
  std::string none(23, ' ');
  if (horseNumber == 0 || horseNumber >= horses.MapFile().RecordCount()) return none;
  const std::int32_t record = horses.HorseMapRead(horseNumber);
  if (record <= 0) return none;
  const HorseRecord horse = horses.HorseRead(record);
  // The age is that in the year of the chart, not today's: a chart of 2005 and an offset of 20
  // give 5.
  const int age = static_cast<int>(chartYear) - 1980 - horse.FoalingOffset();
  return RightAligned(age, 2) + (horse.AgeMark() ? "+" : "^") +
         UnpackName(horse.PackedName(), 16, 20, 20);
}

void WriteStarterRow(ChartReportContext& ctx, int row, const ChartRecord& starter, int base,
                     unsigned chartYear) {
  ScreenLines& screen = ctx.screen;
  screen.WriteAt(row, 1, PreviousStartText(starter.PreviousRace()));
  screen.WriteAt(row, 16, HorseColumns(ctx.db.horses, starter.HorseNumber(), chartYear));
  screen.WriteAt(row, 51, PersonColumn(ctx.db.trainers.TrainerName(starter.TrainerNumber())));
  screen.WriteAt(row, 67, PersonColumn(ctx.db.jockeys.JockeyName(starter.JockeyNumber())));
  screen.WriteAt(row, 45,
                 "  " + TwoDigitText(Figure60(base + FigureByte(starter.FigureD()))) + "  ");
  const unsigned finish = starter.FinishPlace();
  // Written after the horse text, which covers columns 16 to 38, because the finish starts at
  // column 37 and takes over its last two columns. A place of 0 or above 30 shows only the dash.
  screen.WriteAt(row, 37,
                 finish >= 1 && finish <= 30 ? RightAligned(finish, 3) + "-" : std::string("   -"));
  screen.WriteAt(row, 41, MarginText(starter.Margin()));
}

// Reads the header number of the race whose record is `recordNumber`.
std::int64_t HeaderNumberOf(Charts& charts, std::int64_t recordNumber) {
  return recordNumber - charts.ChartRead(recordNumber).EntryIndex();
}

// The race number is left out of the comparison, so different races of one day at one track match.
bool SameCard(RaceKey a, RaceKey b) {
  return KeyDay(a) == KeyDay(b) && KeyTrackField(a) == KeyTrackField(b);
}

}  // namespace

bool ChartReport(ChartReportContext& ctx) {
  ReportState& report = ctx.report;
  NavigationState& nav = ctx.nav;
  ScreenLines& screen = ctx.screen;

  // Without a card step the selection moves on by one before drawing, up to RaceCount: a call with
  // 3 of 8 selected draws slot 4.
  if (!nav.ChartStepped && report.SelectedRace < report.RaceCount) ++report.SelectedRace;
  const bool sameCard = nav.ChartSameCard;
  const unsigned slot = sameCard ? 0u : report.SelectedRace;
  // Cleared before the checks below, so a call that draws nothing does not leave a step pending
  // for the next one.
  nav.ChartStepped = false;
  nav.ChartSameCard = false;
  // Slot 0 is accepted only after a card step; otherwise it means that nothing is selected.
  if ((slot == 0 && !sameCard) || slot >= report.RaceKeys.size()) return false;

  const RaceKey key = report.RaceKeys[slot];
  const DayNumber day = KeyDay(key);
  if (day < ctx.globals.FirstChartDay || day > ctx.globals.Today || day == 0xFFFF) return false;
  nav.HorseShown = false;
  // From here slot 0 is the race on screen, where PreviousCardRace and NextCardRace start.
  report.RaceKeys[0] = key;
  report.RaceEntries[0] = report.RaceEntries[slot];

  const unsigned chartYear = DecodeDay(day).year;
  screen.BlankScreen();
  screen.WriteAt(2, 1, "  Date: ");
  screen.WriteAt(3, 1, " Track: ");
  screen.WriteAt(4, 1, " Race#: ");
  screen.WriteAt(2, 29, "   Race Conditions: ");
  screen.WriteAt(3, 29, "  Distance-Surface: ");
  screen.WriteAt(4, 29, "   Track Condition: ");
  screen.WriteAt(5, 29, "        Final Time: ");
  screen.WriteAt(7, 1, std::string(80, '\xC4'));
  screen.WriteAt(9, 1, std::string(80, '\xC4'));
  screen.WriteAt(8, 1, kHeading);

  screen.WriteAt(2, 9, DayText(day));
  const RaceWordParts race = SplitRaceWord(KeyRaceWord(key));
  screen.WriteAt(3, 9, TrackName(race.track));
  screen.WriteAt(4, 9, RightAligned(race.race, 2));

  Charts& charts = ctx.db.charts;
  // The listed record may be any entry of the race, so its entry index is taken off: record 5007
  // with entry 7 has its header at 5000.
  const std::int64_t headerNumber = report.RaceEntries[0] - static_cast<std::int64_t>(race.entry);
  const ChartRecord header = charts.ChartRead(headerNumber);
  const int starters = header.Starters();

  screen.WriteAt(3, 49,
                 FurlongText(header.Distance()) + "f" + SurfaceSuffix(header.SurfaceCondition()));
  screen.WriteAt(4, 49, TrackConditionText(header));
  screen.WriteAt(5, 49, RaceTimeText(header.WinningTime()));

  const int base = FigureByte(header.BaseFigure());
  for (int i = 1; i <= std::min(starters, kShownStarters); ++i) {
    const ChartRecord starter = charts.ChartRead(headerNumber + i);
    WriteStarterRow(ctx, kFirstStarterRow - 1 + i, starter, base, chartYear);
    // The winner's row shows the winning margin: the runner-up's.
    if (i == 2) screen.WriteAt(kFirstStarterRow, 40, "+" + MarginText(starter.Margin()));
  }
  if (starters > kShownStarters) screen.WriteAt(24, 37, "(" + RightAligned(starters, 2) + ")");

  // Found from the full number of starters, not the number shown: with 16 starters it is 17
  // records after the header.
  const ChartRecord classRecord = charts.ChartRead(headerNumber + starters + 1);
  screen.WriteAt(2, 49, RaceClassText(classRecord.RaceClass()));
  return true;
}

bool PreviousCardRace(ChartReportContext& ctx) {
  ReportState& report = ctx.report;
  Charts& charts = ctx.db.charts;
  const std::int64_t header = HeaderNumberOf(charts, report.RaceEntries[0]);
  // The class record of the race before lies two records ahead of this header. If that race has
  // its header at 100 and 8 starters, its class record is 109 and this header 111.
  const std::int64_t previousClass = header - 2;
  if (previousClass < 1) return false;
  const ChartRecord classRecord = charts.ChartRead(previousClass);
  if (!SameCard(classRecord.Key(), report.RaceKeys[0])) return false;
  // Class record 109 with entry index 9 leads to 109 - 9 + 1 = 101, the first starter. Slot 0 may
  // hold a starter, since the header is worked out from the entry index.
  const std::int64_t firstStarter = previousClass - classRecord.EntryIndex() + 1;
  const ChartRecord starter = charts.ChartRead(firstStarter);
  report.RaceKeys[0] = starter.Key();
  report.RaceEntries[0] = static_cast<std::int32_t>(firstStarter);
  // Set only once the step has succeeded; a refused step leaves slot 0 and both flags untouched.
  ctx.nav.ChartStepped = true;
  ctx.nav.ChartSameCard = true;
  return true;
}

bool NextCardRace(ChartReportContext& ctx) {
  ReportState& report = ctx.report;
  Charts& charts = ctx.db.charts;
  const std::int64_t header = HeaderNumberOf(charts, report.RaceEntries[0]);
  // Header 100 with 8 starters puts the next header at 111. The range is checked before that
  // record is read, as the last race has none after it.
  const std::int64_t next = header + charts.ChartRead(header).Starters() + 3;
  if (next < 1 || static_cast<std::uint64_t>(next) >= charts.IdxFile().RecordCount()) return false;
  const ChartRecord nextHeader = charts.ChartRead(next);
  if (!SameCard(nextHeader.Key(), report.RaceKeys[0])) return false;
  report.RaceKeys[0] = nextHeader.Key();
  report.RaceEntries[0] = static_cast<std::int32_t>(next);
  ctx.nav.ChartStepped = true;
  ctx.nav.ChartSameCard = true;
  return true;
}

}  // namespace hoofline
