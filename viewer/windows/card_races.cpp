/*
 * Builds the list of races run at one track on one day and resolves track codes to numbers.
 * CardRaces makes a key for each possible race number, looks it up in the chart store, and has
 * RaceLine format the header together with the class and winner records stored near it. The
 * winner's name takes a further lookup through the horse map.
 */
#include "viewer/windows/card_races.h"

#include <algorithm>

#include "common/fixed_text.h"
#include "viewer/database/database_load.h"
#include "viewer/database/horses.h"
#include "viewer/database/tracks.h"
#include "viewer/database/utilities.h"
#include "viewer/reports/report_helpers.h"

namespace hoofline {
namespace {

constexpr unsigned kLastRaceNumber = 15;  // the RaceWord's four bits
constexpr std::size_t kWinnerChars = 24;

// Column writes into a line of blanks, growing it as needed.
void WriteColumn(std::string& line, std::size_t column, const std::string& text) {
  // Growing with blanks fills the gap up to the column, so a short field before it still leaves
  // the next one aligned.
  if (line.size() < column + text.size()) line.resize(column + text.size(), ' ');
  line.replace(column, text.size(), text);
}

std::string Folded(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

std::string WinnerName(Horses& horses, std::uint32_t horseNumber) {
  // Zero and numbers beyond the map would have no entry to read; they give an empty name, and the
  // race line is still built.
  if (horseNumber == 0 || horseNumber >= horses.MapFile().RecordCount()) return {};
  const std::int32_t record = horses.HorseMapRead(horseNumber);
  if (record <= 0) return {};
  const HorseRecord horse = horses.HorseRead(record);
  return RightTrimmed(UnpackName(horse.PackedName(), 16, kWinnerChars, kWinnerChars));
}

std::string RaceLine(Database& db, unsigned race, std::int32_t headerNumber,
                     const ChartRecord& header) {
  const int starters = header.Starters();
  std::string line;
  WriteColumn(line, 0, RightAligned(race, 2));
  WriteColumn(line, 3, FurlongText(header.Distance()) + "f");
  WriteColumn(line, 9, std::string(1, SurfaceChar(header.SurfaceCondition() & 0x23)));
  // A race's records lie in a row: header, starters, then the class record. With the header at 100
  // and 8 starters, the class record is 109 and the winner 101.
  const ChartRecord classRecord = db.charts.ChartRead(std::int64_t{headerNumber} + starters + 1);
  WriteColumn(line, 11, RaceClassText(classRecord.RaceClass()));
  WriteColumn(line, 16, RightAligned(starters, 2));
  if (starters >= 1) {
    const ChartRecord winner = db.charts.ChartRead(std::int64_t{headerNumber} + 1);
    WriteColumn(line, 20, WinnerName(db.horses, winner.HorseNumber()));
  }
  return RightTrimmed(line);
}

}  // namespace

// Bit 6 of the track moves to the bottom and the lower six bits move up one: track 5 becomes 10,
// track 65 becomes 3. Keys built without this rotation would not match.
std::uint16_t CardRaceWord(unsigned track, unsigned race, unsigned entry) {
  const unsigned field = ((track & 0x3Fu) << 1) | ((track >> 6) & 1u);
  return MakeRaceWord(field, race, entry);
}

std::vector<CardRace> CardRaces(Database& db, DayNumber day, unsigned track) {
  std::vector<CardRace> races;
  for (unsigned n = 1; n <= kLastRaceNumber; ++n) {
    const RaceKey key = MakeRaceKey(day, CardRaceWord(track, n));
    const ChartFound found = db.charts.ChartFind(key);
    // A race number with no chart is skipped rather than ending the search, so gaps in the
    // numbering do not hide later races.
    if (!found.Found()) continue;
    const auto record = static_cast<std::int32_t>(found.record);
    races.push_back({key, record, RaceLine(db, n, record, found.chart)});
  }
  return races;
}

std::optional<unsigned> TrackNumberOfCode(const std::string& code,
                                          const std::vector<unsigned>& preferred) {
  const std::size_t firstChar = code.find_first_not_of(' ');
  // A blank code stops here; otherwise it would match a track whose own code is blank.
  if (firstChar == std::string::npos) return std::nullopt;
  const std::string wanted = Folded(RightTrimmed(code.substr(firstChar)));
  std::optional<unsigned> first;
  for (unsigned t = 0; t < 128; ++t) {
    const std::string entry = Folded(RightTrimmed(TrackCode(t)));
    if (entry != wanted) continue;
    if (std::find(preferred.begin(), preferred.end(), t) != preferred.end()) return t;
    // The lowest matching number is kept as the fallback while the search goes on for a preferred
    // one.
    if (!first) first = t;
  }
  return first;
}

}  // namespace hoofline
