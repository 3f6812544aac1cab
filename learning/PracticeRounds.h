#pragma once
// Which countries a practice round asks, and in what order: the countries answered wrong in
// random order, or the countries due for practice, weakest first.
#include <cstdint>
#include <functional>
#include <vector>

#include "learning/Progress.h"

namespace orv {

// A uniformly chosen integer in 0..range-1.
using TRandomInt = std::function<int32_t(int32_t range)>;

// At most this many due countries make one round.
constexpr int kDueRoundSize = 10;

// The elements in uniformly random order (a generator answering out of range is held to it).
void Shuffle(std::vector<int>& items, const TRandomInt& random);

// The countries answered wrong, in random order.
std::vector<int> MistakesRound(std::vector<int> marked, const TRandomInt& random);

// The countries of that kind that are due: the lowest box first, then the longest overdue;
// countries alike in both come in random order. At most kDueRoundSize of them.
std::vector<int> DueRound(const TProgress& progress, TSubject subject, TQuizKind kind, TClockTime now,
                          const TRandomInt& random);
// The same for the subject Countries.
inline std::vector<int> DueRound(const TProgress& progress, TQuizKind kind, TClockTime now, const TRandomInt& random) {
  return DueRound(progress, TSubject::Countries, kind, now, random);
}

}  // namespace orv
