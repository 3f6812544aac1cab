// Which countries a practice round asks and in what order.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "LearningTestSupport.h"
#include "learning/PracticeRounds.h"

namespace orv::test {
namespace {

TRandomInt Seeded(std::mt19937& generator) {
  return [&generator](int32_t range) { return std::uniform_int_distribution<int32_t>(0, range - 1)(generator); };
}

TEST(PracticeRounds, AMistakesRoundAsksEveryMarkedCountryOnceInEveryOrderAlike) {
  const std::vector<int> marked{3, 17, 22};
  std::mt19937 generator(7);
  std::map<std::vector<int>, int> orders;
  for (int run = 0; run < 6000; ++run) {
    std::vector<int> round = MistakesRound(marked, Seeded(generator));
    std::vector<int> sorted = round;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, marked);
    ++orders[round];
  }
  // All six orders, each about a thousand times.
  ASSERT_EQ(orders.size(), 6u);
  for (const auto& [order, count] : orders) EXPECT_NEAR(count, 1000, 150);
  EXPECT_TRUE(MistakesRound({}, Seeded(generator)).empty());
  // A generator that answers out of range still gives every country once.
  std::vector<int> wild = MistakesRound({1, 2, 3, 4}, [](int32_t) { return 99; });
  std::sort(wild.begin(), wild.end());
  EXPECT_EQ(wild, (std::vector<int>{1, 2, 3, 4}));
}

TEST(PracticeRounds, ADueRoundAsksTheWeakestFirstAndAtMostTen) {
  TLocalZone zone(kCentralEurope);
  TProgress progress;
  const TClockTime start = Utc(2025, 3, 1, 12);
  // Countries 0..13 climb to box 1 + (i % 4) over several days; 14 is never due in time; 15..38
  // are never asked; 5 and 6 were missed last (box 1, due at once).
  for (int i = 0; i < 15; ++i)
    for (int step = 0; step < i % 4; ++step)
      progress.Record(TQuizKind::Find, i, true, start + std::chrono::hours(24 * step));
  for (int i = 0; i < 15; ++i)
    if (i % 4 == 0) progress.Record(TQuizKind::Find, i, false, start + std::chrono::minutes(i));
  progress.Record(TQuizKind::Find, 14, true, Utc(2025, 3, 9, 12));
  const TClockTime now = Utc(2025, 3, 9, 12);

  std::mt19937 generator(11);
  std::set<std::vector<int>> rounds;
  for (int run = 0; run < 200; ++run) {
    const std::vector<int> round = DueRound(progress, TQuizKind::Find, now, Seeded(generator));
    ASSERT_EQ(round.size(), 10u);
    for (size_t k = 0; k + 1 < round.size(); ++k) {
      const TLeitnerCard& a = progress.Card(TQuizKind::Find, round[k]);
      const TLeitnerCard& b = progress.Card(TQuizKind::Find, round[k + 1]);
      ASSERT_TRUE(a.Box < b.Box || (a.Box == b.Box && a.Due <= b.Due)) << "weakest first";
    }
    for (const int country : round) {
      EXPECT_LE(progress.Card(TQuizKind::Find, country).Due, now);
      EXPECT_NE(country, 14);
    }
    rounds.insert(round);
  }
  // The four missed ones come first, oldest miss first.
  const std::vector<int> first = DueRound(progress, TQuizKind::Find, now, Seeded(generator));
  EXPECT_EQ(std::vector<int>(first.begin(), first.begin() + 4), (std::vector<int>{0, 4, 8, 12}));
  // Countries alike in box and due time are asked in varying order.
  EXPECT_GT(rounds.size(), 1u);
  EXPECT_TRUE(DueRound(progress, TQuizKind::Identify, now, Seeded(generator)).empty());
}

}  // namespace
}  // namespace orv::test
