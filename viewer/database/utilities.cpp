#include "viewer/database/utilities.h"

#include "viewer/database/tracks.h"

namespace hoofline {

namespace {

constexpr std::size_t kMaxText = 255;

constexpr char kWeekdayNames[] = "Wed Thu Fri Sat Sun Mon Tue ";
constexpr char kMonthNames[] = "Jan-Feb-Mar-Apr-May-Jun-Jul-Aug-Sep-Oct-Nov-Dec-";

std::string Cut(std::string text) {
  if (text.size() > kMaxText) text.resize(kMaxText);
  return text;
}

}  // namespace

// The integer conversion of a day count from 1 March of year 0 (proleptic Gregorian). Day 0 of
// the database is 720896 days after that origin; starting the year in March puts the leap day
// last, so no month table is needed.
CalendarDate DecodeDay(DayNumber day) {
  std::uint32_t a = std::uint32_t{day} + 720896u;
  std::uint32_t b = 4 * a - 1;
  const std::uint32_t century = b / 146097;
  std::uint32_t d = (b % 146097) / 4;
  b = 4 * d + 3;
  std::uint32_t year = 100 * century + b / 1461;
  d = ((b % 1461) + 4) / 4;
  b = 5 * d - 3;
  std::uint32_t month = b / 153;
  const std::uint32_t dayOfMonth = ((b % 153) + 5) / 5;
  if (month < 10) {
    month += 3;
  } else {
    month -= 9;
    year += 1;
  }
  return CalendarDate{month, dayOfMonth, year};
}

// Bits 15..10 of the word are bits 0..5 of the track, bit 9 is bit 6: the 7-bit field is the
// track number rotated left by one place.
RaceWordParts SplitRaceWord(std::uint16_t raceWord) {
  RaceWordParts parts;
  parts.entry = RaceWordEntryIndex(raceWord);
  parts.race = RaceWordRaceNumber(raceWord);
  parts.track = TrackFromField(RaceWordTrackField(raceWord));
  return parts;
}

std::string DayText(DayNumber day) {
  const CalendarDate date = DecodeDay(day);
  std::string text;
  text.reserve(15);
  text.append(kWeekdayNames + std::size_t{4} * (day % 7), 4);
  text.append(std::to_string(date.day + 100), 1, 2);
  text.push_back('-');
  text.append(kMonthNames + std::size_t{4} * (date.month - 1), 4);
  text.append(std::to_string(date.year));
  return Cut(text);
}

std::string ShortDayText(DayNumber day) {
  std::string text(7, ' ');
  ShortDayTextInto(day, text.data());
  return text;
}

// Characters 5-6 (day), 8-10 (month) and 14-15 (the year's last two digits; every day number
// falls in a four-digit year) of DayText, counted from 1.
void ShortDayTextInto(DayNumber day, char* out) {
  const CalendarDate date = DecodeDay(day);
  out[0] = static_cast<char>('0' + date.day / 10);
  out[1] = static_cast<char>('0' + date.day % 10);
  const char* month = kMonthNames + std::size_t{4} * (date.month - 1);
  out[2] = month[0];
  out[3] = month[1];
  out[4] = month[2];
  out[5] = static_cast<char>('0' + date.year / 10 % 10);
  out[6] = static_cast<char>('0' + date.year % 10);
}

std::string RaceText(std::uint16_t raceWord) {
  const RaceWordParts parts = SplitRaceWord(raceWord);
  std::string text;
  text.reserve(7);
  if (parts.race < 10) text.push_back(' ');
  text.append(std::to_string(parts.race));
  text.append(TrackCode(parts.track));
  std::string entry = std::to_string(parts.entry) + " ";
  text.append(entry, 0, 2);
  return text;
}

std::string UpperText(const std::string& text) {
  std::string result = Cut(text);
  for (char& c : result) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  }
  return result;
}

std::string LowerText(const std::string& text) {
  std::string result = Cut(text);
  for (char& c : result) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return result;
}

std::string RepeatChar(unsigned count, char c) {
  return std::string(count > kMaxText ? kMaxText : count, c);
}

std::string PadText(unsigned width, const std::string& text) {
  std::string result = text;
  if (result.size() < width) result.append(width - result.size(), ' ');
  result.resize(width);
  return Cut(result);
}

char SignChar(std::int16_t v) {
  return v < 0 ? '-' : '+';
}

}  // namespace hoofline
