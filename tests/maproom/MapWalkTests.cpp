// Recorded walks over the real map, the way a user and the quiz drive it: slow sweeps of the
// pointer, jumps between the margins, presses, repaints, mode changes and selections from the
// list, with ticks in between. After every tick the view on the screen is exactly what a full
// redraw of the view shows, pixel for pixel, however the shifting, the screen's scrolling and
// the damage went; and a small move sends no more than the strips it uncovers to the screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "IsoCountryNames.h"
#include "MapRoomWorld.h"

namespace orv {
namespace {

using test::MapRoomWorld;
using test::Snapshot;

enum class TDo {
  Sweep,    // pointer moves in 3-pixel steps from (X, Y) to (ToX, ToY), a tick after every Every moves
  Move,     // one pointer move to (X, Y)
  Press,    // a press and release of the left button at (X, Y)
  Tick,
  Paint,    // the platform repaints the part (X, Y) - (ToX, ToY) of the view
  Mode,     // the quiz sets mode X
  Select,   // the quiz selects list index X
  Browsing  // the quiz lets the map follow the pointer (X = 1) or not (X = 0)
};

struct TStep {
  TDo Do;
  int X = 0;
  int Y = 0;
  int ToX = 0;
  int ToY = 0;
  int Every = 1;
};

// What a walk must have done, so that no walk passes for lack of work.
// kJumps: the view moved by a whole view or more, or a selection redrew it elsewhere;
// kEdge: a shift brought the view to the map's right or bottom end; kJoinedMoves: two or more
// moves that scrolled the view were shown by one tick.
enum : unsigned { kHighlights = 1, kJumps = 2, kEdge = 4, kJoinedMoves = 8 };

struct TWalk {
  const char* Name;
  std::vector<TStep> Steps;
  unsigned Covers;
};

const TWalk kWalks[] = {
    {"Explore: a slow sweep down the view and back, a tick every two or three moves",
     {{TDo::Sweep, 60, 50, 340, 250, 2}, {TDo::Sweep, 340, 250, 60, 50, 3}},
     kHighlights | kJoinedMoves},
    {"Explore: into the right margin and the bottom margin (the map's edges), along the bottom and up",
     {{TDo::Move, 200, 150},
      {TDo::Tick},
      {TDo::Sweep, 200, 150, 380, 150, 1},
      {TDo::Sweep, 380, 150, 380, 290, 1},
      {TDo::Sweep, 380, 290, 150, 290, 2},
      {TDo::Sweep, 150, 290, 150, 40, 1}},
     kHighlights | kEdge},
    {"Find: jumps between the margins, alone and with other moves before the tick",
     {{TDo::Mode, 1},
      {TDo::Move, 0, 0},
      {TDo::Tick},
      {TDo::Move, 399, 299},
      {TDo::Tick},
      {TDo::Move, 0, 299},
      {TDo::Press, 0, 299},
      {TDo::Tick},
      {TDo::Move, 200, 150},
      {TDo::Move, 203, 153},
      {TDo::Move, 206, 156},
      {TDo::Tick},
      {TDo::Move, 210, 160},
      {TDo::Move, 0, 0},
      {TDo::Move, 399, 0},
      {TDo::Tick},
      {TDo::Sweep, 300, 200, 200, 100, 4},
      {TDo::Move, 399, 299},
      {TDo::Move, 396, 296},
      {TDo::Tick}},
     kHighlights | kJumps | kEdge | kJoinedMoves},
    {"Identify: no highlight while the quiz runs, then the pointer highlights again",
     {{TDo::Mode, 2},
      {TDo::Browsing, 0},
      {TDo::Sweep, 80, 80, 320, 220, 2},
      {TDo::Press, 320, 220},
      {TDo::Browsing, 1},
      {TDo::Sweep, 320, 220, 80, 120, 2}},
     kHighlights | kJoinedMoves},
    {"Explore: the quiz selects countries between the moves, the platform repaints parts",
     {{TDo::Move, 120, 100},
      {TDo::Select, 12},  // Germany
      {TDo::Tick},
      {TDo::Sweep, 120, 100, 160, 140, 2},
      {TDo::Select, 29},  // Russia, out of view: centred
      {TDo::Move, 163, 143},
      {TDo::Paint, 40, 30, 120, 90},
      {TDo::Tick},
      {TDo::Move, 166, 146},
      {TDo::Select, 13},  // Greece
      {TDo::Move, 169, 149},
      {TDo::Tick},
      {TDo::Paint, 0, 0, 402, 302},
      {TDo::Sweep, 169, 149, 250, 260, 3}},
     kHighlights | kJumps | kJoinedMoves},
    {"Modes change in the middle of sweeps, before the moves are shown",
     {{TDo::Sweep, 100, 100, 250, 180, 2},
      {TDo::Mode, 1},
      {TDo::Sweep, 250, 180, 330, 120, 3},
      {TDo::Mode, 0},
      {TDo::Move, 327, 117},
      {TDo::Mode, 2},
      {TDo::Sweep, 327, 117, 120, 250, 2},
      {TDo::Mode, 0},
      {TDo::Sweep, 120, 250, 200, 200, 1}},
     kHighlights | kJoinedMoves},
    {"Explore: many small moves over central Europe's borders between two ticks",
     {{TDo::Move, 230, 190}, {TDo::Tick}, {TDo::Sweep, 230, 190, 290, 240, 8},
      {TDo::Sweep, 290, 240, 200, 240, 8}},
     kHighlights | kJoinedMoves},
};

class MapWalks : public MapRoomWorld {
 protected:
  // What the walk did so far.
  unsigned Done = 0;
  int MovesSinceTick = 0;

  void Move(Point view) {
    const Point before = Scroll();
    const bool had = Room->HasHighlight;
    const int was = Room->Highlighted;
    MapRoomWorld::Move(view);
    const Point now = Scroll();
    if (had != Room->HasHighlight || (had && was != Room->Highlighted)) Done |= kHighlights;
    const Point moved = PointSub(now, before);
    if (std::abs(moved.X) >= ViewWidth || std::abs(moved.Y) >= ViewHeight) Done |= kJumps;
    else if (moved != Point{} && (now.X == 560 - ViewWidth || now.Y == 674 - ViewHeight)) Done |= kEdge;
    if (moved != Point{} && ++MovesSinceTick >= 2) Done |= kJoinedMoves;
  }

  // The tick shows the damage; the view on the screen must then be a full redraw.
  void TickAndCompare(const std::string& where) {
    W().Tick(1);
    MovesSinceTick = 0;
    ASSERT_FALSE(Work().HasDamage()) << where;
    const std::vector<uint8_t> reference = Reference();
    ASSERT_EQ(Snapshot(Work()), reference) << where << ": the view surface is not a full redraw";
    const TRecordingScreenTarget& screen = Harness->Screen();
    int wrong = 0;
    Point first{-1, -1};
    for (int y = 0; y < ViewHeight; ++y)
      for (int x = 0; x < ViewWidth; ++x)
        if (screen.Pixel(x + 1, y + 1) != reference[size_t(y) * ViewWidth + x]) {
          if (wrong++ == 0) first = Point{x, y};
        }
    ASSERT_EQ(wrong, 0) << where << ": the screen differs from a full redraw, first at view pixel " << first.X
                        << ", " << first.Y;
  }

  void Run(const TWalk& walk) {
    int index = 0;
    for (const TStep& step : walk.Steps) {
      const std::string where = "step " + std::to_string(index++);
      switch (step.Do) {
        case TDo::Sweep: {
          const int dx = step.ToX - step.X, dy = step.ToY - step.Y;
          const int steps = (IMax(std::abs(dx), std::abs(dy)) + 2) / 3;
          for (int i = 1; i <= steps; ++i) {
            Move(Point{step.X + dx * i / steps, step.Y + dy * i / steps});
            if (i % step.Every == 0 || i == steps) TickAndCompare(where + ", move " + std::to_string(i));
            if (HasFatalFailure()) return;
          }
          break;
        }
        case TDo::Move:
          Move(Point{step.X, step.Y});
          break;
        case TDo::Press:
          Press(Point{step.X, step.Y});
          break;
        case TDo::Tick:
          TickAndCompare(where);
          break;
        case TDo::Paint:
          Harness->Box().Paint(Rect{step.X, step.Y, step.ToX, step.ToY});
          break;
        case TDo::Mode:
          W().SetQuizMode(step.X);
          break;
        case TDo::Select: {
          const Point before = Scroll();
          W().SelectCountry(step.X);
          if (Scroll() != before) Done |= kJumps;  // the view is redrawn elsewhere
          break;
        }
        case TDo::Browsing:
          Host.Browsing = step.X != 0;
          break;
      }
      if (HasFatalFailure()) return;
    }
    TickAndCompare("the end");
  }


  void RunEveryWalk() {
    for (const TWalk& walk : kWalks) {
      SCOPED_TRACE(walk.Name);
      // Each walk starts from the room as it is entered, in Explore, with a screen that shows it.
      W().SetQuizMode(QuizModeExplore);
      Host.Browsing = true;
      Move(Point{0, 0});
      TickAndCompare("start");
      Done = 0;
      Run(walk);
      EXPECT_EQ(Done & walk.Covers, walk.Covers) << "the walk did not do all it is meant to";
      if (HasFatalFailure()) return;
    }
  }
};

TEST_F(MapWalks, TheScreenIsAlwaysAFullRedrawOfTheView) { RunEveryWalk(); }

// The labels of another language lie elsewhere and reach further than the English ones; the
// highlights and the shifting must bring them back just as whole.
TEST_F(MapWalks, WithGermanLabelsTheScreenIsAlwaysAFullRedrawOfTheView) {
  Room->SetCountryLabels(test::IsoCountryNames().front().Names);
  ASSERT_NE(Room->LabelSheet, nullptr);
  RunEveryWalk();
}

TEST_F(MapWalks, ASmallMoveSendsOnlyAFewThousandPixels) {
  W().SetQuizMode(QuizModeExplore);
  Move(Point{150, 120});
  W().Tick(1);
  TRecordingScreenTarget& screen = Harness->Screen();
  int smallMoves = 0;
  for (int x = 153; x <= 270; x += 3) {
    SCOPED_TRACE("pointer at view x " + std::to_string(x));
    const bool had = Room->HasHighlight;
    const int was = Room->Highlighted;
    const Point before = Scroll();
    screen.Transfers.clear();
    Move(Point{x, 120 + (x - 150) / 6});
    W().Tick(1);
    if (had != Room->HasHighlight || was != Room->Highlighted || Scroll() == before) continue;
    ++smallMoves;
    // The strips the scroll uncovered: a few pixels wide along two edges of the view.
    EXPECT_LE(screen.TransferredPixels(), 6000);
  }
  EXPECT_GE(smallMoves, 20) << "too few moves kept the highlight";
}

}  // namespace
}  // namespace orv
