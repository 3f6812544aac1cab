#pragma once
// How many whole timer intervals have passed since the last accounted time. The accounted time
// only ever moves by whole intervals, so no time is lost or gained whatever the timer's real
// rhythm; a tick that comes early or late by less than half an interval is rounded to the
// nearest whole count.
#include <cstdint>

namespace orv {

// now and last are millisecond tick counts (they wrap at 2^32). A last of 0 means "never
// accounted": it becomes now and the result is 0. Returns n = (now + interval div 2 - last)
// div interval in signed 32-bit arithmetic and advances last by n intervals.
int32_t ElapsedPeriods(uint32_t now, uint32_t& last, int32_t interval);

// The system's millisecond tick count (a steady clock, wrapping at 2^32).
uint32_t SystemTickCount();

}  // namespace orv
