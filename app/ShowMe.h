#pragma once
// Show me: after a miss in Find, the right country is brought into view and flashed in its
// highlight colour three times over a second and a half, while the map holds still; then the
// quiz goes on. The steps are timed by a scheduler the window gives (a timer); without one
// nothing is shown and the quiz goes on at once.
#include <functional>

namespace orv {

class TShowMe {
 public:
  // Runs step once, after that many milliseconds.
  using TScheduler = std::function<void(int milliseconds, std::function<void()> step)>;

  static constexpr int kFlashes = 3;
  static constexpr int kPhaseMilliseconds = 250;  // on, then off, three times: 1.5 s

  TScheduler Schedule;

  // Shows the country (list index), then runs done. A show already running is cancelled.
  void Start(int listIndex, std::function<void()> done);
  // Stops a running show without running its done (a new mode or round began).
  void Cancel();
  bool Running() const { return Country >= 0; }
  // The country being shown, or -1.
  int Shown() const { return Country; }

 private:
  void Phase(int phase, int generation);

  int Country = -1;
  int Generation = 0;
  std::function<void()> Done;
};

}  // namespace orv
