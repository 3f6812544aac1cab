/*
 * One function-local Mersenne Twister serves every draw; it starts from a fixed seed until the
 * clock reseeds it.
 */
#include "app/Random.h"

#include <chrono>
#include <random>

namespace orv {

namespace {
std::mt19937& Generator() {
  static std::mt19937 generator(5489u);
  return generator;
}
}  // namespace

void SeedRandomFromClock() {
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  // Folds the tick count's high 32 bits into its low ones before narrowing to the seed type.
  Generator().seed(static_cast<std::mt19937::result_type>(static_cast<uint64_t>(now) ^ (static_cast<uint64_t>(now) >> 32)));
}

int32_t RandomInt(int32_t range) {
  if (range <= 0) return 0;
  std::uniform_int_distribution<int32_t> pick(0, range - 1);
  return pick(Generator());
}

}  // namespace orv
