// Due dates at the start of local days, and the time text of the learner's files.
#include <gtest/gtest.h>

#include "LearningTestSupport.h"
#include "learning/LocalTime.h"

namespace orv::test {
namespace {

TEST(LocalTime, DayStartsFollowTheLocalCalendarAcrossSummerTime) {
  TLocalZone zone(kCentralEurope);
  const struct {
    TClockTime From;
    int Days;
    TClockTime Expected;
  } kCases[] = {
      // 21:30 in Berlin winter time on 5 March is 20:30 UTC; the next local midnight is 23:00 UTC.
      {Utc(2025, 3, 5, 20, 30), 1, Utc(2025, 3, 5, 23)},
      {Utc(2025, 3, 5, 20, 30), 0, Utc(2025, 3, 4, 23)},
      // 00:30 local on 6 March (23:30 UTC on the 5th) already belongs to the 6th.
      {Utc(2025, 3, 5, 23, 30), 1, Utc(2025, 3, 6, 23)},
      // Summer time starts on 30 March: midnight of the 31st is 22:00 UTC.
      {Utc(2025, 3, 29, 12), 2, Utc(2025, 3, 30, 22)},
      // Sixteen days from late October run into winter time again.
      {Utc(2025, 10, 20, 8), 16, Utc(2025, 11, 4, 23)},
      // Across the end of a leap February.
      {Utc(2024, 2, 28, 12), 1, Utc(2024, 2, 28, 23)},
      {Utc(2024, 2, 28, 12), 2, Utc(2024, 2, 29, 23)},
  };
  for (const auto& c : kCases) EXPECT_EQ(LocalDayStart(c.From, c.Days), c.Expected) << TimeText(c.From) << " +" << c.Days;
}

TEST(LocalTime, TextCarriesTheLocalOffsetAndReadsBack) {
  TLocalZone zone(kCentralEurope);
  EXPECT_EQ(TimeText(Utc(2025, 3, 5, 23)), "2025-03-06T00:00:00+01:00");
  EXPECT_EQ(TimeText(Utc(2025, 7, 1, 9, 5, 7)), "2025-07-01T11:05:07+02:00");
  {
    TLocalZone west("NST+3:30");
    EXPECT_EQ(TimeText(Utc(2025, 1, 2, 3, 4, 5)), "2025-01-01T23:34:05-03:30");
  }
  for (const TClockTime t : {Utc(2025, 3, 5, 23), Utc(2025, 7, 1, 9, 5, 7), Utc(1999, 12, 31, 23, 59, 59)}) {
    TClockTime back;
    ASSERT_TRUE(ParseTimeText(TimeText(t), back)) << TimeText(t);
    EXPECT_EQ(back, t) << TimeText(t);
  }
}

TEST(LocalTime, ReadsOnlyWholeIsoTimesThatExist) {
  const struct {
    const char* Text;
    bool Ok;
    TClockTime Expected;
  } kCases[] = {
      {"2025-03-06T00:00:00+01:00", true, Utc(2025, 3, 5, 23)},
      {"2025-03-06T00:00:00Z", true, Utc(2025, 3, 6)},
      {"2025-03-06T00:00:00-05:30", true, Utc(2025, 3, 6, 5, 30)},
      {"2024-02-29T12:00:00Z", true, Utc(2024, 2, 29, 12)},
      {"2025-02-29T12:00:00Z", false, {}},
      {"2025-13-01T00:00:00Z", false, {}},
      {"2025-00-01T00:00:00Z", false, {}},
      {"2025-04-31T00:00:00Z", false, {}},
      {"2025-03-06T24:00:00Z", false, {}},
      {"2025-03-06T23:60:00Z", false, {}},
      {"2025-03-06T23:59:60Z", false, {}},
      {"2025-03-06 00:00:00Z", false, {}},
      {"2025-03-06T00:00:00", false, {}},
      {"2025-03-06T00:00:00+0100", false, {}},
      {"2025-03-06T00:00:00+01:00x", false, {}},
      {"2025-3-06T00:00:00Z", false, {}},
      {"+025-03-06T00:00:00Z", false, {}},
      {"1900-01-01T00:00:00Z", true, Utc(1900, 1, 1)},
      {"2199-12-31T23:59:59Z", true, Utc(2199, 12, 31, 23, 59, 59)},
      {"1899-12-31T23:59:59Z", false, {}},
      {"2200-01-01T00:00:00Z", false, {}},
      // Far beyond what the clock holds in nanoseconds.
      {"0262-03-06T00:00:00Z", false, {}},
      {"9999-03-06T00:00:00Z", false, {}},
      {"", false, {}},
  };
  for (const auto& c : kCases) {
    TClockTime t{};
    EXPECT_EQ(ParseTimeText(c.Text, t), c.Ok) << c.Text;
    if (c.Ok) {
      EXPECT_EQ(t, c.Expected) << c.Text;
    }
  }
}

}  // namespace
}  // namespace orv::test
