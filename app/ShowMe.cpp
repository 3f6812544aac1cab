#include "app/ShowMe.h"

#include <utility>

#include "engine/World.h"

namespace orv {

void TShowMe::Start(int listIndex, std::function<void()> done) {
  Cancel();
  if (!Schedule || !World) {
    if (done) done();
    return;
  }
  Country = listIndex;
  Done = std::move(done);
  World->RevealCountry(listIndex);
  Phase(0, Generation);
}

void TShowMe::Phase(int phase, int generation) {
  // A step of a show that was cancelled (or replaced) meanwhile does nothing.
  if (generation != Generation || Country < 0 || !World) return;
  if (phase == 2 * kFlashes) {
    World->EndFlash();
    Country = -1;
    std::function<void()> done = std::move(Done);
    Done = nullptr;
    if (done) done();
    return;
  }
  World->FlashCountry(Country, phase % 2 == 0);
  Schedule(kPhaseMilliseconds, [this, phase, generation] { Phase(phase + 1, generation); });
}

void TShowMe::Cancel() {
  ++Generation;
  if (Country >= 0 && World) World->EndFlash();
  Country = -1;
  Done = nullptr;
}

}  // namespace orv
