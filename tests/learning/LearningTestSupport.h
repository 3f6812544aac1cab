#pragma once
// Shared pieces of the learning tests: a local time zone set for the length of a test, and
// moments written as UTC dates.
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

#include "learning/LocalTime.h"

namespace orv::test {

// Central European time, with summer time from the last Sunday of March to the last Sunday of
// October, written as a POSIX rule so that no time zone database is needed.
inline constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

// Sets the process's local time zone (TZ) and puts the old one back at the end.
class TLocalZone {
 public:
  explicit TLocalZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) {
      Had = true;
      Old = old;
    }
    setenv("TZ", zone, 1);
    tzset();
  }
  ~TLocalZone() {
    if (Had)
      setenv("TZ", Old.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  TLocalZone(const TLocalZone&) = delete;
  TLocalZone& operator=(const TLocalZone&) = delete;

 private:
  bool Had = false;
  std::string Old;
};

inline TClockTime Utc(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0) {
  using namespace std::chrono;
  const sys_days date = year_month_day{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
  return time_point_cast<system_clock::duration>(date + hours{hour} + minutes{minute} + seconds{second});
}

}  // namespace orv::test
