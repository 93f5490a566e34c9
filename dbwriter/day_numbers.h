#pragma once

#include <cstdint>
#include <optional>

namespace hoofline::dbwriter {

// Day numbers as the files count them: day 0 is Wednesday 28 November 1973.
struct Date {
  int year = 0;
  unsigned month = 0;  // 1..12
  unsigned day = 0;    // 1..31
};

// nullopt for a date that does not exist or lies outside day 0..65535.
std::optional<std::uint16_t> DayFromDate(int year, unsigned month, unsigned day);
Date DateFromDay(std::uint16_t day);
// 0 Wednesday .. 6 Tuesday, as the files' calendar counts weekdays.
inline unsigned WeekdayOfDay(std::uint16_t day) {
  return day % 7u;
}

}  // namespace hoofline::dbwriter
