/*
 * Converts between system-clock points, local calendar days, and the ISO 8601 text kept in files.
 * Local fields come from the POSIX localtime_r, and local midnights go back to the clock through
 * mktime. TimeText writes the offset that tm_gmtoff reports. ParseTimeText reads that text back
 * with std::chrono calendar types, applying the written offset rather than the machine's time
 * zone.
 */
#include "learning/LocalTime.h"

#include <cstdio>
#include <ctime>

namespace orv {

namespace {

std::tm LocalParts(TClockTime t) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
  std::tm parts{};
  // localtime_r fills the caller's struct instead of a shared static one.
  localtime_r(&seconds, &parts);
  return parts;
}

// Two decimal digits at text[at]; -1 when they are not digits.
int TwoDigits(std::string_view text, size_t at) {
  if (at + 2 > text.size()) return -1;
  const char a = text[at];
  const char b = text[at + 1];
  if (a < '0' || a > '9' || b < '0' || b > '9') return -1;
  return (a - '0') * 10 + (b - '0');
}

}  // namespace

TClockTime LocalDayStart(TClockTime t, int days) {
  std::tm parts = LocalParts(t);
  parts.tm_hour = 0;
  parts.tm_min = 0;
  parts.tm_sec = 0;
  // mktime normalizes a day beyond the month: March 31 plus one day gives tm_mday 32, which
  // becomes April 1.
  parts.tm_mday += days;
  // Whether that midnight falls in summer time is for mktime to find out.
  parts.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&parts));
}

std::string TimeText(TClockTime t) {
  const std::tm parts = LocalParts(t);
  // tm_gmtoff is in seconds east of UTC. For example, -12600 gives 210 minutes, written as
  // "-03:30".
  const long offset = parts.tm_gmtoff;
  const long offsetMinutes = (offset < 0 ? -offset : offset) / 60;
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02ld:%02ld", parts.tm_year + 1900,
                parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec, offset < 0 ? '-' : '+',
                offsetMinutes / 60, offsetMinutes % 60);
  return text;
}

bool ParseTimeText(std::string_view text, TClockTime& t) {
  // YYYY-MM-DDTHH:MM:SS, then Z or +HH:MM / -HH:MM.
  if (text.size() < 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':')
    return false;
  // The year is read as two pairs of digits: "2025" gives century 20 and yearInCentury 25. The
  // range check on century limits years to 1900..2199.
  const int century = TwoDigits(text, 0);
  const int yearInCentury = TwoDigits(text, 2);
  const int monthNumber = TwoDigits(text, 5);
  const int dayNumber = TwoDigits(text, 8);
  const int hourNumber = TwoDigits(text, 11);
  const int minuteNumber = TwoDigits(text, 14);
  const int secondNumber = TwoDigits(text, 17);
  // Years the clock can hold (it counts nanoseconds from 1970 in 64 bits) with room to spare.
  if (century < 19 || century > 21 || yearInCentury < 0 || monthNumber < 0 || dayNumber < 0 || hourNumber < 0 || hourNumber > 23 ||
      minuteNumber < 0 || minuteNumber > 59 || secondNumber < 0 || secondNumber > 59)
    return false;
  int offsetMinutes = 0;
  // Only the exact lengths 20 (ending in Z) and 25 (ending in an offset) are accepted, so
  // fractions of a second are refused.
  if (text.size() == 20 && text[19] == 'Z') {
    offsetMinutes = 0;
  } else if (text.size() == 25 && (text[19] == '+' || text[19] == '-') && text[22] == ':') {
    const int offsetHours = TwoDigits(text, 20);
    const int offsetRest = TwoDigits(text, 23);
    if (offsetHours < 0 || offsetHours > 23 || offsetRest < 0 || offsetRest > 59) return false;
    offsetMinutes = (offsetHours * 60 + offsetRest) * (text[19] == '-' ? -1 : 1);
  } else {
    return false;
  }
  using namespace std::chrono;
  const year_month_day date{year{century * 100 + yearInCentury}, month{static_cast<unsigned>(monthNumber)},
                            day{static_cast<unsigned>(dayNumber)}};
  // Month and day are range-checked here, so "2025-02-29" and month 00 both fail.
  if (!date.ok()) return false;
  // The offset is subtracted to reach UTC: "10:00:00+01:00" gives 09:00:00 UTC.
  const sys_seconds utc = sys_days{date} + hours{hourNumber} + minutes{minuteNumber} + seconds{secondNumber} -
                          minutes{offsetMinutes};
  t = time_point_cast<system_clock::duration>(utc);
  return true;
}

}  // namespace orv
