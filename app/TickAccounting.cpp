/*
 * Counts whole timer intervals between wrapping millisecond tick counts, rounded to the nearest
 * interval, and reads the steady clock as such a count.
 */
#include "app/TickAccounting.h"

#include <chrono>

namespace orv {

int32_t ElapsedPeriods(uint32_t now, uint32_t& last, int32_t interval) {
  if (interval <= 0) return 0;
  if (last == 0) last = now;
  // With interval 100, last 1000 and now 1260: 310 div 100 gives 3, and last becomes 1300.
  const auto difference = static_cast<int32_t>(now + static_cast<uint32_t>(interval / 2) - last);
  const int32_t n = difference / interval;
  last += static_cast<uint32_t>(n) * static_cast<uint32_t>(interval);
  return n;
}

uint32_t SystemTickCount() {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
  return static_cast<uint32_t>(static_cast<uint64_t>(ms.count()));
}

}  // namespace orv
