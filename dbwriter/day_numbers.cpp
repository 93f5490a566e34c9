/*
 * Turns calendar dates into the files' day numbers and back by way of a count of days since 1970,
 * from which the constant for day 0 is taken away or to which it is added.
 */
#include "dbwriter/day_numbers.h"

namespace hoofline::dbwriter {

namespace {

// Days since 1 January 1970 in the proleptic Gregorian calendar (H. Hinnant's algorithm).
constexpr long DaysFromCivil(long y, unsigned m, unsigned d) {
  // January and February count as the end of the year before, so the leap day falls last and the
  // month formula needs no leap case.
  y -= m <= 2;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long>(doe) - 719468;
}

Date CivilFromDays(long z) {
  z += 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return Date{static_cast<int>(static_cast<long>(yoe) + era * 400 + (m <= 2)), m, d};
}

constexpr long kDayZero = DaysFromCivil(1973, 11, 28);

}  // namespace

std::optional<std::uint16_t> DayFromDate(int year, unsigned month, unsigned day) {
  if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  const long n = DaysFromCivil(year, month, day) - kDayZero;
  if (n < 0 || n > 0xFFFF) return std::nullopt;
  // Dates such as 30 February pass the range tests above but count on into March, so only a date
  // that survives the round trip is real.
  const Date back = CivilFromDays(DaysFromCivil(year, month, day));
  if (back.year != year || back.month != month || back.day != day) return std::nullopt;
  return static_cast<std::uint16_t>(n);
}

Date DateFromDay(std::uint16_t day) {
  return CivilFromDays(kDayZero + day);
}

}  // namespace hoofline::dbwriter
