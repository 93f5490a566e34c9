#pragma once

#include <cstdint>
#include <string>

#include "viewer/database/race_key.h"

namespace hoofline {

// The day-number calendar, race words and short texts (at most 255
// characters; longer results are cut at 255). Texts are CP437 byte strings.

struct CalendarDate {
  unsigned month = 0;  // 1..12
  unsigned day = 0;    // 1..31
  unsigned year = 0;
};
struct RaceWordParts {
  unsigned track = 0;  // TrackNumber 0..127
  unsigned race = 0;   // RaceNumber 0..15
  unsigned entry = 0;  // EntryIndex 0..31
};

// The TrackNumber of a race word's 7-bit track field (the number rotated left by one place).
constexpr unsigned TrackFromField(std::uint8_t field) {
  const unsigned f = field & 0x7Fu;
  return (f >> 1) + 64 * (f & 1u);
}

CalendarDate DecodeDay(DayNumber day);
RaceWordParts SplitRaceWord(std::uint16_t raceWord);
std::string DayText(DayNumber day);               // "Wed 05-Dec-2018", 15 characters
std::string ShortDayText(DayNumber day);          // "05Dec18"
void ShortDayTextInto(DayNumber day, char* out);  // the same 7 characters written at out
std::string RaceText(std::uint16_t raceWord);     // " 5Aqu3 "
std::string UpperText(const std::string& text);
std::string LowerText(const std::string& text);
std::string RepeatChar(unsigned count, char c);
std::string PadText(unsigned width, const std::string& text);
char SignChar(std::int16_t v);

}  // namespace hoofline
