/*
 * Runs the flashing of one country as a chain of timed steps. Start cancels any show already
 * running, reveals the country on the map and runs step 0. Each step asks the scheduler to run the
 * next one until 2*kFlashes steps are done, and then runs the done callback. Every show has a
 * generation number, and Cancel raises it, so steps still waiting from an older show do nothing.
 */
#include "app/ShowMe.h"

#include <utility>

#include "engine/World.h"
#include "maproom/MapTeaching.h"

namespace orv {

void TShowMe::Start(int listIndex, std::function<void()> done) {
  Cancel();
  if (!Schedule || !World) {
    if (done) done();
    return;
  }
  Country = listIndex;
  Done = std::move(done);
  if (TMapTeaching* map = CurrentMapTeaching()) map->RevealCountry(TWorld::NationFromListIndex(listIndex));
  Phase(0, Generation);
}

void TShowMe::Phase(int phase, int generation) {
  // A step of a show that was cancelled (or replaced) meanwhile does nothing.
  if (generation != Generation || Country < 0 || !World) return;
  TMapTeaching* map = CurrentMapTeaching();
  // After six steps of 250 ms (on, off, three times), the flashing ends. Done is moved out before
  // it runs, so a callback that starts a new show does not have its callback erased.
  if (phase == 2 * kFlashes) {
    if (map) map->EndFlash();
    Country = -1;
    std::function<void()> done = std::move(Done);
    Done = nullptr;
    if (done) done();
    return;
  }
  // Even steps turn the highlight on and odd steps turn it off.
  if (map) map->Flash(TWorld::NationFromListIndex(Country), phase % 2 == 0);
  Schedule(kPhaseMilliseconds, [this, phase, generation] { Phase(phase + 1, generation); });
}

void TShowMe::Cancel() {
  ++Generation;
  if (Country >= 0)
    if (TMapTeaching* map = CurrentMapTeaching()) map->EndFlash();
  Country = -1;
  Done = nullptr;
}

}  // namespace orv
