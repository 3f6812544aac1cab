/*
 * Orders the countries of a practice round using the given random generator. Shuffle is a
 * Fisher–Yates pass, and MistakesRound only shuffles. DueRound shuffles the due countries, sorts
 * them stably by box and then by due time, and keeps the first kDueRoundSize.
 */
#include "learning/PracticeRounds.h"

#include <algorithm>
#include <utility>

namespace orv {

void Shuffle(std::vector<int>& items, const TRandomInt& random) {
  for (int i = static_cast<int>(items.size()) - 1; i >= 1; --i) {
    // The clamp holds j to 0..i: a generator that answers 7 for range 4 gives j = 3.
    const int j = std::clamp(static_cast<int>(random(i + 1)), 0, i);
    std::swap(items[static_cast<size_t>(i)], items[static_cast<size_t>(j)]);
  }
}

std::vector<int> MistakesRound(std::vector<int> marked, const TRandomInt& random) {
  Shuffle(marked, random);
  return marked;
}

std::vector<int> DueRound(const TProgress& progress, TSubject subject, TQuizKind kind, TClockTime now,
                          const TRandomInt& random) {
  std::vector<int> due = progress.DueCountries(subject, kind, now);
  // Shuffled first, so that the stable sort leaves equals in random order.
  Shuffle(due, random);
  std::stable_sort(due.begin(), due.end(), [&](int a, int b) {
    const TLeitnerCard& ca = progress.Card(subject, kind, a);
    const TLeitnerCard& cb = progress.Card(subject, kind, b);
    if (ca.Box != cb.Box) return ca.Box < cb.Box;
    return ca.Due < cb.Due;
  });
  if (due.size() > static_cast<size_t>(kDueRoundSize)) due.resize(static_cast<size_t>(kDueRoundSize));
  return due;
}

}  // namespace orv
