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
constexpr std::int64_t kBlockRecords = 32;  // a race block: header, 29 starters at most, 2 more

// Days between two day numbers as the report shows them: modulo 65536, right-aligned in 3 and
// cut to 3, and the number of rest lines (one per 30 days, at most 3). With no earlier start
// the columns stay blank and there are no rest lines.
struct RestGap {
  ShortText text = ShortText{{' ', ' ', ' '}, 3};
  int restLines = 0;
};

RestGap GapBetween(DayNumber later, RaceKey earlierKey) {
  RestGap gap;
  if (earlierKey == kNoRace) return gap;
  const unsigned days = static_cast<DayNumber>(later - KeyDay(earlierKey));
  gap.text = DecimalText(days, 3);
  gap.text.size = std::min<std::size_t>(gap.text.size, 3);
  gap.restLines = static_cast<int>(std::min(days / 30u, 3u));
  return gap;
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
  void PutMargin(ReportLine& line, const ChartRecord& starter, std::int64_t starterNumber,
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
  // Every report reads the people's small MAP files: from the disk while the name is searched.
  ctx_.db.trainers.PrefetchMap();
  ctx_.db.jockeys.PrefetchMap();
  if (!FindHorse(shown, horse, key)) return;

  // The horse is now the one shown: the history, the current horse and people, the title.
  if (!nav.BrowsingHistory) nav.HistoryPos = 0;
  nav.HorseShown = true;
  ctx_.globals.CurrentHorse = horse.Horse();
  // The people as numbers, without the flag bits above their masks: the pickers look them up
  // in the MAP files, where a flagged number lies past the end.
  ctx_.globals.CurrentTrainer = horse.TrainerNumber();
  ctx_.globals.CurrentJockey = horse.JockeyNumber();
  if (!nav.BrowsingHistory && ctx_.recordHistoryName) ctx_.recordHistoryName(shown);
  if (ctx_.horseFound) ctx_.horseFound(shown);
  report.ReportTitle = key;

  // No start is listed until its record is found: a report abandoned on a store error from
  // here on leaves no count or selection pointing at slots it has reset.
  report.RaceCount = 0;
  report.SelectedRace = 0;
  // The search of the newest start waits for the memory while the header is written.
  ctx_.db.charts.PrefetchFind(horse.LastRace());
  WriteHeader(horse, key);

  // The horse's starts, newest first: each start found in the charts names the one before it.
  nav.ChartStepped = false;
  nav.ChartSameCard = false;
  for (int i = 1; i <= kListedStarts; ++i) {
    const RaceKey raceKey = report.RaceKeys[i];
    if (raceKey == kNoRace || KeyDay(raceKey) < ctx_.globals.FirstChartDay) break;
    const ChartFound found = ctx_.db.charts.ChartFind(raceKey);
    if (!found.Found()) break;
    report.RaceEntries[i] = static_cast<std::int32_t>(found.record);
    report.RaceKeys[i + 1] = found.chart.PreviousRace();
    ++report.RaceCount;
    if (i <= kWrittenStarts) {
      // The start line reads the header, the runner-up and the class record of this race
      // block, the name of its jockey and, on a trainer line, of its trainer: asked for
      // together, they cost one wait instead of one each.
      ctx_.db.charts.PrefetchRecords(std::int64_t{found.record} - KeyEntryIndex(raceKey),
                                     kBlockRecords);
      ctx_.db.jockeys.PrefetchName(found.chart.JockeyNumber());
      if (found.chart.TrainerNumber() != lastTrainer_) {
        ctx_.db.trainers.PrefetchName(found.chart.TrainerNumber());
      }
      // The next start's key is known: its search waits for the memory while this line is
      // written, and raises nothing (a store error still ends the report at that start).
      if (i < kListedStarts) ctx_.db.charts.PrefetchFind(report.RaceKeys[i + 1]);
      WriteStart(i, found.chart);
    }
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
    const HorseFound found = ctx_.db.horses.HorseFind(key);
    if (found.record > 0) {
      horse = found.horse;
      report.RaceKeys[0] = static_cast<RaceKey>(horse.Horse());
      report.RaceEntries[0] = found.record;
      return true;
    }
    std::string chosen;
    const int outcome = ctx_.openHorsePicker ? ctx_.openHorsePicker(found.nearest, chosen) : 2;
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

  ReportLine line(HeaderTemplate());
  const RestGap gap = GapBetween(globals.Today, horse.LastRace());
  line.Put(1, gap.text.View());

  // The age right-aligned in 2, the mark and the search key; its first 23 characters.
  const int age = static_cast<int>(globals.CurrentYear) - 1980 - horse.FoalingOffsetSixBits();
  const std::uint8_t ageByte = static_cast<std::uint8_t>(age);
  const int indent = ageByte < 3 ? 6 : ageByte == 3 ? 4 : ageByte == 4 ? 2 : 0;
  const ShortText ageText = DecimalText(age, 2);
  constexpr std::size_t kNameBlock = 23;
  const int at = 6 + indent;
  const std::size_t ageChars = std::min(ageText.size, kNameBlock);
  line.Put(at, ageText.View().substr(0, ageChars));
  if (ageChars < kNameBlock) {
    line.Put(at + static_cast<int>(ageChars), horse.AgeMark() ? '+' : '^');
    line.Put(at + static_cast<int>(ageChars) + 1,
             std::string_view(key).substr(0, kNameBlock - ageChars - 1));
  }

  lastTrainer_ = horse.TrainerNumber();
  PutPerson(line, 55, [&](char* out) {
    ctx_.db.trainers.TrainerNameInto(lastTrainer_, kPersonColumns, out);
  });
  screen.WriteLine(line.Text());
  WriteRestLines(gap.restLines);
}

void HorseReportWriter::WriteRestLines(int count) {
  for (int n = 0; n < count; ++n) ctx_.screen.WriteLine(RestTemplate());
}

// Columns 32..36: "-" and the lengths behind the winner, or "+" and a winner's margin over the
// runner-up.
void HorseReportWriter::PutMargin(ReportLine& line, const ChartRecord& starter,
                                  std::int64_t starterNumber, const ChartRecord& header) {
  constexpr int kColumn = 32;
  if (starter.FinishPlace() != 1) {
    line.Put(kColumn, '-');
    line.Put(kColumn + 1, MarginDigits(starter.Margin()).View());
    return;
  }
  // A winner shows its winning margin: the runner-up's. A winner that is the race's only (or
  // last) starter has no runner-up; the record after it is the class record.
  if (starter.EntryIndex() >= header.Starters()) {
    line.Put(kColumn, "+60.0");
    return;
  }
  const std::uint8_t m = ctx_.db.charts.ChartRead(starterNumber + 1).Margin();
  if (m > 240) {
    line.Put(kColumn, "+60.0");
  } else {
    PutLengths(line, kColumn, '+', m);
  }
}

void HorseReportWriter::WriteStart(int slot, const ChartRecord& starter) {
  ScreenLines& screen = ctx_.screen;
  ReportState& report = ctx_.report;
  Charts& charts = ctx_.db.charts;
  const std::int64_t starterNumber = report.RaceEntries[slot];
  const RaceKey raceKey = report.RaceKeys[slot];
  const DayNumber day = KeyDay(raceKey);

  // A trainer line above the start when the trainer differs from the one listed last.
  const std::uint16_t trainer = starter.TrainerNumber();
  if (trainer != lastTrainer_) {
    ReportLine trainerLine(StartTemplate());
    trainerLine.Put(3, ' ');
    trainerLine.Put(8, '-');
    PutPerson(trainerLine, 55,
              [&](char* out) { ctx_.db.trainers.TrainerNameInto(trainer, kPersonColumns, out); });
    screen.WriteLine(trainerLine.Text());
    lastTrainer_ = trainer;
  }

  ReportLine line(StartTemplate());
  const RestGap gap = GapBetween(day, report.RaceKeys[slot + 1]);
  line.Put(1, gap.text.View());

  // Columns 5..17: the short day, "-", the race number in 2 and the track code.
  std::array<char, 7> dayText;
  ShortDayTextInto(day, dayText.data());
  line.Put(5, std::string_view(dayText.data(), dayText.size()));
  line.Put(12, '-');
  const RaceWordParts parts = SplitRaceWord(KeyRaceWord(raceKey));
  line.Put(13, DecimalText(parts.race, 2).View());
  line.Put(15, std::string_view(TrackEntry(parts.track)).substr(0, 3));

  const std::uint16_t jockey = starter.JockeyNumber();
  PutPerson(line, 61,
            [&](char* out) { ctx_.db.jockeys.JockeyNameInto(jockey, kPersonColumns, out); });
  if (slot == 1) ctx_.globals.CurrentJockey = jockey;

  const unsigned finish = starter.FinishPlace();
  if (finish >= 1 && finish <= 30) {
    line.Put(30, DecimalText(finish, 2).View());
  } else {
    line.Put(30, " -");
  }

  const std::int64_t headerNumber = starterNumber - starter.EntryIndex();
  const ChartRecord header = charts.ChartRead(headerNumber);
  PutMargin(line, starter, starterNumber, header);

  // Columns 19..: the condition word, a blank, the furlongs and the surface mark.
  const std::uint16_t distance = header.Distance();
  const std::uint8_t surface = header.SurfaceCondition();
  if (slot == 1) report.NewestDistance = distance;
  const unsigned conditionIndex = (surface >> 2) & 7;
  line.Put(19, ConditionWord(surface & 1, conditionIndex));
  line.Put(23, ' ');
  const ShortText furlongs = FurlongDigits(distance);
  line.Put(24, furlongs.View());
  line.Put(24 + static_cast<int>(furlongs.size), SurfaceChar(surface & 0x23));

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
  // The four-character field: a mark, the figure in two digits, a mark.
  ReportLine field(std::string_view{});
  field.Put(1, firstMark);
  const ShortText figureDigits = TwoDigitDigits(figure);
  field.Put(2, figureDigits.View());
  field.Put(2 + static_cast<int>(figureDigits.size), secondMark);
  const std::string_view fieldText = field.Text().substr(0, 2 + figureDigits.size);
  const int column = std::clamp(figure - report.NewestBase + 46, 39, 56);
  line.Put(column, fieldText);
  if (line.At(47) == ' ') line.Put(47, '|');

  // The other figure views replace the inside of the box, columns 39..59.
  constexpr int kInside = 39;
  switch (ctx_.figureView) {
    case 1: {
      ReportLine inside(std::string_view{});  // blanks
      const auto figureOf = [&](std::uint8_t b) {
        return TwoDigitDigits(Figure60(base + FigureByte(b)));
      };
      const ShortText a = figureOf(starter.FigureA());
      const ShortText b = figureOf(starter.FigureB());
      const ShortText c = figureOf(starter.FigureC());
      inside.Put(1, a.View());
      inside.Put(4, b.View());
      inside.Put(7, c.View());
      inside.Put(std::clamp(column - 32, 10, 18), fieldText);
      line.Put(kInside, inside.Text().substr(0, 21));
      break;
    }
    case 2:
    case 3: {
      const int x = base + FigureByte(starter.FigureD());
      ReportLine inside(std::string_view{});
      inside.Put(4, DecimalText(ctx_.figureView == 2 ? Figure120(x) : Figure240(x), 3).View());
      inside.Put(10, "~~~~~~~~~~~~");
      line.Put(kInside, inside.Text().substr(0, 21));
      break;
    }
    default:
      break;
  }

  const ChartRecord classRecord = charts.ChartRead(headerNumber + header.Starters() + 1);
  line.Put(77, RaceClassDigits(classRecord.RaceClass()).View());

  screen.WriteLine(line.Text());
  WriteRestLines(gap.restLines);
}

}  // namespace

void HorseReport(HorseReportContext& ctx, const std::string& name) {
  HorseReportWriter(ctx).Run(name);
}

}  // namespace hoofline
