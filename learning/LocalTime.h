#pragma once
// Times of the learner's record: a point on the system clock, the start of a local calendar
// day (due dates fall there, so that what was learnt yesterday evening is due this morning),
// and the text form kept in files, ISO 8601 with the local offset ("2025-03-06T00:00:00+01:00").
#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace orv {

using TClockTime = std::chrono::system_clock::time_point;
// The clock the learner's record reads; tests give their own.
using TClock = std::function<TClockTime()>;

// The start of the local calendar day that lies `days` days after the day of t.
TClockTime LocalDayStart(TClockTime t, int days);
// t, in whole seconds, with the local offset of that moment.
std::string TimeText(TClockTime t);
// Reads "YYYY-MM-DDTHH:MM:SS" followed by "Z" or an offset "+HH:MM"/"-HH:MM"; false for any
// other text, an impossible date or time, or a year outside 1900..2199.
bool ParseTimeText(std::string_view text, TClockTime& t);

}  // namespace orv
