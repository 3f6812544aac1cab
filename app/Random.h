#pragma once
// The program's pseudo-random numbers: one uniform generator, seeded from the clock at start-up
// and again when the About box is made.
#include <cstdint>

namespace orv {

void SeedRandomFromClock();
// A uniformly chosen integer in 0..range-1 (0 when range is not positive).
int32_t RandomInt(int32_t range);

}  // namespace orv
