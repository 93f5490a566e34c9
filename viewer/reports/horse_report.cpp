#include "viewer/reports/horse_report.h"

#include <algorithm>

#include "viewer/database/tracks.h"
#include "viewer/database/utilities.h"
#include "viewer/reports/line_templates.h"
#include "viewer/reports/report_helpers.h"

namespace hoofline {
namespace {

constexpr std::size_t kMaxNameLength = 31;
constexpr int kWrittenStarts = 7;
constexpr int kListedStarts = 30;
constexpr std::uint16_t kMileYards = 1760;

// Days between two day numbers as the report shows them: modulo 65536, right-aligned in 3 and
// cut to 3, and the number of rest lines (one per 30 days, at most 3). With no earlier start
// the columns stay blank and there are no rest lines.
struct RestGap {
  std::string text = "   ";
  int restLines = 0;
};

RestGap GapBetween(DayNumber later, RaceKey earlierKey) {
  RestGap gap;
  if (earlierKey == kNoRace) return gap;
  const unsigned days = static_cast<DayNumber>(later - KeyDay(earlierKey));
  gap.text = RightAligned(days, 3).substr(0, 3);
  gap.restLines = static_cast<int>(std::min(days / 30u, 3u));
  return gap;
}

// Whole lengths right-aligned in 2, a point and the quarters: " 2.1".
std::string LengthsText(std::uint8_t margin) {
  return RightAligned(margin >> 2, 2) + "." + static_cast<char>('0' + (margin & 3));
}

std::string PersonColumn(const std::string& name48) {
  return LowerText(name48).substr(0, 14);
}

class HorseReportWriter {
 public:
  explicit HorseReportWriter(HorseReportContext& ctx) : ctx_(ctx) {}

  void Run(const std::string& name);

 private:
  // Looks the name up, offering the picker when it is not found; `shown` becomes the name
  // that was found. False when the picker was cancelled.
  bool FindHorse(std::string& shown, HorseRecord& horse, std::string& key);
  void WriteHeader(const HorseRecord& horse, const std::string& key);
  void WriteRestLines(int count);
  void WriteStart(int slot, const ChartRecord& starter);
  std::string MarginField(const ChartRecord& starter, std::int64_t starterNumber,
                          const ChartRecord& header);

  HorseReportContext& ctx_;
  std::uint16_t lastTrainer_ = 0;
};

void HorseReportWriter::Run(const std::string& name) {
  ScreenLines& screen = ctx_.screen;
  ReportState& report = ctx_.report;
  NavigationState& nav = ctx_.nav;

  screen.ClearScreen();
  screen.BlankScreen();

  std::string shown = report.NameFromCombos ? report.ChosenHorseName : name;
  if (shown.size() > kMaxNameLength) shown.resize(kMaxNameLength);
  report.NameFromCombos = false;
  if (shown.empty()) {
    screen.WriteLine("");
    return;
  }

  HorseRecord horse;
  std::string key;
  if (!FindHorse(shown, horse, key)) return;

  // The horse is now the one shown: the history, the current horse and people, the title.
  if (!nav.BrowsingHistory) nav.HistoryPos = 0;
  nav.HorseShown = true;
  ctx_.globals.CurrentHorse = horse.Horse();
  // The people as numbers, without the flag bits above their masks: the pickers look them up
  // in the MAP files, where a flagged number lies past the end.
  ctx_.globals.CurrentTrainer = horse.Trainer() & 0x7FFF;
  ctx_.globals.CurrentJockey = horse.Jockey() & 0x3FFF;
  if (!nav.BrowsingHistory && ctx_.recordHistoryName) ctx_.recordHistoryName(shown);
  if (ctx_.horseFound) ctx_.horseFound(shown);
  report.ReportTitle = key;

  // No start is listed until its record is found: a report abandoned on a store error from
  // here on leaves no count or selection pointing at slots it has reset.
  report.RaceCount = 0;
  report.SelectedRace = 0;
  WriteHeader(horse, key);

  // The horse's starts, newest first: each start found in the charts names the one before it.
  nav.ChartStepped = false;
  nav.ChartSameCard = false;
  for (int i = 1; i <= kListedStarts; ++i) {
    const RaceKey raceKey = report.RaceKeys[i];
    if (raceKey == kNoRace || KeyDay(raceKey) < ctx_.globals.FirstChartDay) break;
    ChartRecord starter;
    const std::int32_t found = ctx_.db.charts.ChartFind(raceKey, starter);
    if (found < 1) break;
    report.RaceEntries[i] = found;
    report.RaceKeys[i + 1] = starter.PreviousRace();
    ++report.RaceCount;
    if (i <= kWrittenStarts) WriteStart(i, starter);
  }
  screen.WriteLine(BottomTemplate());
  report.SelectedRace = 0;
  screen.WriteLine("");
}

bool HorseReportWriter::FindHorse(std::string& shown, HorseRecord& horse, std::string& key) {
  ReportState& report = ctx_.report;
  for (;;) {
    report.RaceKeys.fill(kNoRace);
    report.RaceEntries.fill(0);
    key = PadText(24, shown);
    const std::int32_t found = ctx_.db.horses.HorseFind(key, horse);
    if (found > 0) {
      report.RaceKeys[0] = static_cast<RaceKey>(horse.Horse());
      report.RaceEntries[0] = found;
      return true;
    }
    std::string chosen;
    const int outcome = ctx_.openHorsePicker ? ctx_.openHorsePicker(found, chosen) : 2;
    if (outcome == 2) return false;
    shown = outcome == 1 ? chosen.substr(0, kMaxNameLength) : std::string();
  }
}

void HorseReportWriter::WriteHeader(const HorseRecord& horse, const std::string& key) {
  ScreenLines& screen = ctx_.screen;
  StartupGlobals& globals = ctx_.globals;
  screen.WriteLine("");
  screen.WriteLine("");
  ctx_.report.RaceKeys[1] = horse.LastRace();

  std::string line = HeaderTemplate();
  const RestGap gap = GapBetween(globals.Today, horse.LastRace());
  PutText(line, 1, gap.text);

  const int age = static_cast<int>(globals.CurrentYear) - 1980 - (horse.Foaled() & 63);
  const std::uint8_t ageByte = static_cast<std::uint8_t>(age);
  const int indent = ageByte < 3 ? 6 : ageByte == 3 ? 4 : ageByte == 4 ? 2 : 0;
  const std::string nameBlock = RightAligned(age, 2) + (horse.AgeMark() ? "+" : "^") + key;
  PutText(line, 6 + indent, nameBlock.substr(0, 23));

  globals.CurrentTrainer = horse.Trainer() & 32767;
  lastTrainer_ = globals.CurrentTrainer;
  PutText(line, 55, PersonColumn(ctx_.db.trainers.TrainerName(lastTrainer_)));
  screen.WriteLine(line);
  WriteRestLines(gap.restLines);
}

void HorseReportWriter::WriteRestLines(int count) {
  for (int n = 0; n < count; ++n) ctx_.screen.WriteLine(RestTemplate());
}

std::string HorseReportWriter::MarginField(const ChartRecord& starter, std::int64_t starterNumber,
                                           const ChartRecord& header) {
  if ((starter.Finish() & 31) != 1) {
    const std::uint8_t m = starter.Margin();
    return "-" + (m > 240 ? std::string("  - ") : LengthsText(m));
  }
  // A winner shows its winning margin: the runner-up's. A winner that is the race's only (or
  // last) starter has no runner-up; the record after it is the class record.
  if (KeyEntryIndex(starter.Key()) >= header.Starters()) return "+60.0";
  const std::uint8_t m = ctx_.db.charts.ChartRead(starterNumber + 1).Margin();
  return "+" + (m > 240 ? std::string("60.0") : LengthsText(m));
}

void HorseReportWriter::WriteStart(int slot, const ChartRecord& starter) {
  ScreenLines& screen = ctx_.screen;
  ReportState& report = ctx_.report;
  Charts& charts = ctx_.db.charts;
  const std::int64_t starterNumber = report.RaceEntries[slot];
  const RaceKey raceKey = report.RaceKeys[slot];
  const DayNumber day = KeyDay(raceKey);

  // A trainer line above the start when the trainer differs from the one listed last.
  const std::uint16_t trainer = starter.Trainer() & 32767;
  if (trainer != lastTrainer_) {
    std::string line = StartTemplate();
    line[2] = ' ';
    line[7] = '-';
    PutText(line, 55, PersonColumn(ctx_.db.trainers.TrainerName(trainer)));
    screen.WriteLine(line);
    lastTrainer_ = trainer;
  }

  std::string line = StartTemplate();
  const RestGap gap = GapBetween(day, report.RaceKeys[slot + 1]);
  PutText(line, 1, gap.text);
  PutText(line, 5, ShortDayText(day) + "-" + RaceText(KeyRaceWord(raceKey)).substr(0, 5));

  const std::uint16_t jockey = starter.Jockey() & 16383;
  PutText(line, 61, PersonColumn(ctx_.db.jockeys.JockeyName(jockey)));
  if (slot == 1) ctx_.globals.CurrentJockey = jockey;

  const unsigned finish = starter.Finish() & 31;
  PutText(line, 30, finish >= 1 && finish <= 30 ? RightAligned(finish, 2) : std::string(" -"));

  const std::int64_t headerNumber = starterNumber - KeyEntryIndex(starter.Key());
  const ChartRecord header = charts.ChartRead(headerNumber);
  PutText(line, 32, MarginField(starter, starterNumber, header));

  const std::uint16_t distance = header.Distance();
  const std::uint8_t surface = header.SurfaceCondition();
  if (slot == 1) report.NewestDistance = distance;
  const unsigned conditionIndex = (surface >> 2) & 7;
  PutText(line, 19,
          ConditionWord(surface & 1, conditionIndex) + " " + FurlongText(distance) +
              SurfaceChar(surface & 0x23));

  // The figure, placed against the newest start's base figure.
  const int base = FigureByte(header.BaseFigure());
  const int figure = Figure60(base + FigureByte(starter.FigureD()));
  if (slot == 1) report.NewestBase = static_cast<std::int16_t>(Figure60(base));
  char firstMark = ' ';
  if (conditionIndex == 2 || conditionIndex == 3) firstMark = '.';
  if ((surface & 3) == 2) firstMark = '\'';
  if (surface & 1) firstMark = '-';
  const bool mileOrMore = distance >= kMileYards;
  const bool newestMileOrMore = report.NewestDistance >= kMileYards;
  const char secondMark = mileOrMore != newestMileOrMore ? '~' : ' ';
  const std::string field = firstMark + TwoDigitText(figure) + secondMark;
  const int column = std::clamp(figure - report.NewestBase + 46, 39, 56);
  PutText(line, column, field);
  if (line[46] == ' ') line[46] = '|';

  // The other figure views replace the inside of the box.
  std::string inside;
  switch (ctx_.figureView) {
    case 1: {
      inside = TwoDigitText(Figure60(base + FigureByte(starter.FigureA()))) + " " +
               TwoDigitText(Figure60(base + FigureByte(starter.FigureB()))) + " " +
               TwoDigitText(Figure60(base + FigureByte(starter.FigureC())));
      inside.resize(21, ' ');
      PutText(inside, std::clamp(column - 32, 10, 18), field);
      break;
    }
    case 2:
      inside = "   " + ThreeWideText(Figure120(base + FigureByte(starter.FigureD()))) + "   " +
               std::string(12, '~');
      break;
    case 3:
      inside = "   " + ThreeWideText(Figure240(base + FigureByte(starter.FigureD()))) + "   " +
               std::string(12, '~');
      break;
    default:
      break;
  }
  if (!inside.empty()) PutText(line, 39, inside.substr(0, 21));

  const ChartRecord classRecord = charts.ChartRead(headerNumber + header.Starters() + 1);
  PutText(line, 77, RaceClassText(classRecord.RaceClass()));

  screen.WriteLine(line);
  WriteRestLines(gap.restLines);
}

}  // namespace

void HorseReport(HorseReportContext& ctx, const std::string& name) {
  HorseReportWriter(ctx).Run(name);
}

}  // namespace hoofline
