// The map's hot path with the real library data/orvanto.kv8: one pointer move over the map in
// Explore mode (hover test, highlight off and on with the labels, scroll shift with the
// uncovered strips redrawn) followed by the next tick's screen output to the recording screen
// target, per event; beside it, measured in the same run, a full redraw of the view (Display of
// the whole "WORK") alone and followed by its screen output.
//
// The pointer goes round an ellipse over the view in steps of about 3 pixels, the way a hand
// moves a mouse: most events scroll the map a little, and many cross a border. After the run the
// ratios of the CPU times are printed; the counters give, per event, how often the highlight
// changed and the view scrolled, and how many pixels reached the screen.
//
// The second group sends the screen output to a picture screen target, which does with every
// pixel what the program's view does (converts it through the palette into a 32-bit picture,
// and scrolls by moving the picture's origin): a small move (a step of 3 pixels across and 3
// down inside the scrolling band, over one country, so the highlight stays) plus the next tick,
// a move across a border (the highlight goes off one country and on another) plus the next
// tick, and a full redraw plus tick as their baseline. The paths are found on the map when the
// program starts, so they hold for any map.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "engine/RoomScript.h"
#include "engine/World.h"
#include "images/HotImage.h"
#include "images/KV8Library.h"
#include "maproom/MapRoom.h"
#include "maproom/MapTables.h"
#include "platform/FakeAppServices.h"
#include "platform/FakeDialogs.h"
#include "platform/FakePaintBox.h"
#include "platform/PictureScreenTarget.h"
#include "surface/KV8ImageData.h"

namespace {

using namespace orv;

// The program's world with its map room, on a fake view whose screen is a recording target.
struct TMapWorld {
  TMapWorld() {
    Library.Open(std::string(ORVANTO_SOURCE_DIR) + "/data/orvanto.kv8");
    ImageLibrary = &Library;
    THotImage::SetDefaultLibrary(&Library);
    MaxViewWidth = 400;
    MaxViewHeight = 300;
    WorldObject = std::make_unique<TWorld>(Panel);
    World = WorldObject.get();
    RegisterMapRoomClass();
    World->MakeWorkSurface(ViewWidth, ViewHeight);
    std::ifstream script(std::string(ORVANTO_SOURCE_DIR) + "/data/dat/ovt_init.txt");
    TRoom* current = nullptr;
    for (std::string line; std::getline(script, line);) current = ParseScriptLine(line, current, World);
    World->Start();
    Room = dynamic_cast<TMapRoom*>(World->CurrentRoom);
    if (!Room) {
      std::fprintf(stderr, "bench_maproom: data/dat/ovt_init.txt: no map room to start in\n");
      std::exit(1);
    }
    World->Tick(1);
  }
  ~TMapWorld() {
    WorldObject.reset();
    World = nullptr;
    THotImage::SetDefaultLibrary(nullptr);
    ImageLibrary = nullptr;
  }
  // The fakes record every transfer, frame and cursor; what one event recorded is dropped so
  // that memory stays flat over millions of events.
  int64_t Forget() {
    TFakePaintBox& box = *Panel.Box();
    const int64_t shown = box.Recording().TransferredPixels();
    box.Recording().Transfers.clear();
    box.Recording().Scrolls.clear();
    box.Frames.clear();
    box.CursorHistory.clear();
    Services.ScreenCursorHistory.clear();
    return shown;
  }

  // Moves the pointer to the view point and shows the result; the state the map takes there.
  struct TState {
    Point Scroll;
    bool Found = false;
    int Nation = 0;
  };
  TState MoveAndShow(Point at) {
    Panel.Box()->MouseMove(at.X, at.Y);
    WorldObject->Tick(1);
    Forget();
    return TState{Point{Room->ScrollX, Room->ScrollY}, Room->HasHighlight, Room->Highlighted};
  }

  TFakeDialogs Dialogs;
  TFakeAppServices Services;
  TKV8Library Library;
  TFakeViewPanel Panel;
  std::unique_ptr<TWorld> WorldObject;
  TMapRoom* Room = nullptr;
};

TMapWorld& MapWorld() {
  static TMapWorld world;
  return world;
}

// Pointer positions round an ellipse over the view, about 3 pixels apart.
std::vector<Point> PointerPath() {
  std::vector<Point> path;
  const double pi = std::acos(-1.0);
  for (int i = 0; i < 480; ++i) {
    const double a = 2 * pi * i / 480;
    path.push_back(Point{200 + static_cast<int>(std::lround(185 * std::cos(a))),
                         150 + static_cast<int>(std::lround(135 * std::sin(a)))});
  }
  return path;
}

void BM_PointerMoveAndTick(benchmark::State& state) {
  TMapWorld& w = MapWorld();
  w.WorldObject->SetQuizMode(QuizModeExplore);
  const std::vector<Point> path = PointerPath();
  size_t next = 0;
  int64_t highlightChanges = 0, scrolls = 0, shown = 0;
  TFakePaintBox& box = *w.Panel.Box();
  for (auto _ : state) {
    const Point at = path[next];
    next = next + 1 == path.size() ? 0 : next + 1;
    const int oldX = w.Room->ScrollX, oldY = w.Room->ScrollY;
    const bool had = w.Room->HasHighlight;
    const int was = w.Room->Highlighted;
    box.MouseMove(at.X, at.Y);
    w.WorldObject->Tick(1);
    highlightChanges += had != w.Room->HasHighlight || was != w.Room->Highlighted;
    scrolls += oldX != w.Room->ScrollX || oldY != w.Room->ScrollY;
    shown += w.Forget();
  }
  const double events = static_cast<double>(state.iterations());
  state.counters["screen_pixels"] = benchmark::Counter(static_cast<double>(shown) / events);
  state.counters["highlight_changes"] = benchmark::Counter(static_cast<double>(highlightChanges) / events);
  state.counters["scrolls"] = benchmark::Counter(static_cast<double>(scrolls) / events);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PointerMoveAndTick);

// The same moves without the screen output: the room's own work (the damage is dropped).
void BM_PointerMove(benchmark::State& state) {
  TMapWorld& w = MapWorld();
  w.WorldObject->SetQuizMode(QuizModeExplore);
  const std::vector<Point> path = PointerPath();
  size_t next = 0;
  TFakePaintBox& box = *w.Panel.Box();
  for (auto _ : state) {
    const Point at = path[next];
    next = next + 1 == path.size() ? 0 : next + 1;
    box.MouseMove(at.X, at.Y);
    w.WorldObject->Work->ClearDamage();
    w.Forget();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PointerMove);

void BM_FullRedraw(benchmark::State& state) {
  TMapWorld& w = MapWorld();
  TKV8ImageData* work = w.WorldObject->Work;
  for (auto _ : state) {
    w.Room->Display(work);
    work->ClearDamage();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FullRedraw);

void BM_FullRedrawAndTick(benchmark::State& state) {
  TMapWorld& w = MapWorld();
  TKV8ImageData* work = w.WorldObject->Work;
  int64_t shown = 0;
  for (auto _ : state) {
    w.Room->Display(work);
    w.WorldObject->Tick(1);
    shown += w.Forget();
  }
  state.counters["screen_pixels"] = benchmark::Counter(static_cast<double>(shown) / static_cast<double>(state.iterations()));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FullRedrawAndTick);

// ---- the same hot path shown on a picture screen target, as the program's view shows it ----

constexpr Point kSmallStep{3, 3};
constexpr int kSmallSteps = 12;

// A screen that does with every received pixel what the program's view does.
TPictureScreenTarget& PictureScreen() {
  static TPictureScreenTarget screen(402, 302);
  return screen;
}

// The program's view draws the world's frame over its picture; the fake view only records it.
void ShowFrames(TMapWorld& w) {
  for (const Rect& frame : w.Panel.Box()->Frames) PictureScreen().FramePicture(frame, 0xFF000000u);
  w.Panel.Box()->Frames.clear();
}

void UsePictureScreen(TMapWorld& w) {
  w.WorldObject->SetQuizMode(QuizModeExplore);
  w.Panel.Box()->UseScreen(&PictureScreen());
  w.Room->Display(w.WorldObject->Work);
  w.WorldObject->Tick(1);
  ShowFrames(w);
}

// The small steps from start out and back again.
std::vector<Point> SmallStepsFrom(Point start) {
  std::vector<Point> path;
  for (int i = 0; i <= kSmallSteps; ++i) path.push_back(Point{start.X + i * kSmallStep.X, start.Y + i * kSmallStep.Y});
  for (int i = kSmallSteps - 1; i > 0; --i) path.push_back(path[static_cast<size_t>(i)]);
  return path;
}

// Whether going round the path, every move scrolls the view and finds a country under the
// pointer, each time another country (crossing) or always the same one. The country found
// depends on where the pointer came from, so the second round is the one that counts.
bool EveryMoveOfTheRound(TMapWorld& w, const std::vector<Point>& path, bool crossing) {
  TMapWorld::TState last;
  for (int round = 0; round < 2; ++round)
    for (const Point& at : path) {
      const TMapWorld::TState now = w.MoveAndShow(at);
      const bool changed = MainNation(now.Nation) != MainNation(last.Nation);
      if (round == 1 && (!now.Found || now.Scroll == last.Scroll || changed != crossing)) return false;
      last = now;
    }
  return true;
}

// Small steps inside the scrolling band over one country: every step scrolls the view and the
// same country stays highlighted. Found once.
const std::vector<Point>& SmallMovePath(TMapWorld& w) {
  static const std::vector<Point> path = [&w] {
    for (int y = 40; y + kSmallSteps * kSmallStep.Y < 260; y += 10)
      for (int x = 50; x + kSmallSteps * kSmallStep.X < 350; x += 10)
        if (std::vector<Point> steps = SmallStepsFrom(Point{x, y}); EveryMoveOfTheRound(w, steps, false)) return steps;
    std::fprintf(stderr, "bench_maproom: no path of small moves over one country in the scrolling band\n");
    std::exit(1);
  }();
  return path;
}

// Border crossings spread down the view: two view points a small step apart, moving between
// which switches the highlight off one country and on another; the first such pair found in
// each stretch of 34 lines of the scrolling band. Found once.
constexpr int kCrossings = 6;
const std::vector<Point>& BorderCrossing(TMapWorld& w, int index) {
  static const std::vector<std::vector<Point>> crossings = [&w] {
    std::vector<std::vector<Point>> found;
    for (int y = 40; y < 266 && found.size() < size_t{kCrossings}; y += 4)
      for (int x = 50; x < 340; x += 4)
        if (std::vector<Point> pair{Point{x, y}, PointAdd(Point{x, y}, kSmallStep)};
            EveryMoveOfTheRound(w, pair, true)) {
          found.push_back(pair);
          y += 30;
          break;
        }
    if (found.size() < size_t{kCrossings}) {
      std::fprintf(stderr, "bench_maproom: only %zu border crossings found in the scrolling band\n", found.size());
      std::exit(1);
    }
    return found;
  }();
  return crossings[static_cast<size_t>(index)];
}

// Pointer moves round the path, each followed by the next tick. A first round, not measured,
// leaves the pointer at the path's last point as the round does.
void MovesAndTicks(benchmark::State& state, TMapWorld& w, const std::vector<Point>& path) {
  for (const Point& at : path) w.MoveAndShow(at);
  const uint64_t convertedBefore = PictureScreen().ConvertedPixels;
  int64_t highlightChanges = 0, scrolls = 0;
  size_t next = path.size() - 1;
  for (auto _ : state) {
    next = next + 1 == path.size() ? 0 : next + 1;
    const int oldX = w.Room->ScrollX, oldY = w.Room->ScrollY;
    const bool had = w.Room->HasHighlight;
    const int was = w.Room->Highlighted;
    w.Panel.Box()->MouseMove(path[next].X, path[next].Y);
    w.WorldObject->Tick(1);
    highlightChanges += had != w.Room->HasHighlight || was != w.Room->Highlighted;
    scrolls += oldX != w.Room->ScrollX || oldY != w.Room->ScrollY;
    ShowFrames(w);
  }
  const double events = static_cast<double>(state.iterations());
  state.counters["screen_pixels"] =
      benchmark::Counter(static_cast<double>(PictureScreen().ConvertedPixels - convertedBefore) / events);
  state.counters["highlight_changes"] = benchmark::Counter(static_cast<double>(highlightChanges) / events);
  state.counters["scrolls"] = benchmark::Counter(static_cast<double>(scrolls) / events);
  state.SetItemsProcessed(state.iterations());
}

void BM_SmallMoveAndTick(benchmark::State& state) {
  TMapWorld& w = MapWorld();
  UsePictureScreen(w);
  MovesAndTicks(state, w, SmallMovePath(w));
  w.Panel.Box()->UseScreen(nullptr);
}
BENCHMARK(BM_SmallMoveAndTick);

void BM_BorderCrossingAndTick(benchmark::State& state) {
  TMapWorld& w = MapWorld();
  UsePictureScreen(w);
  MovesAndTicks(state, w, BorderCrossing(w, static_cast<int>(state.range(0))));
  w.Panel.Box()->UseScreen(nullptr);
}
BENCHMARK(BM_BorderCrossingAndTick)->DenseRange(0, kCrossings - 1);

void BM_FullRedrawAndTickToPicture(benchmark::State& state) {
  TMapWorld& w = MapWorld();
  UsePictureScreen(w);
  TKV8ImageData* work = w.WorldObject->Work;
  const uint64_t convertedBefore = PictureScreen().ConvertedPixels;
  for (auto _ : state) {
    w.Room->Display(work);
    w.WorldObject->Tick(1);
    ShowFrames(w);
  }
  state.counters["screen_pixels"] = benchmark::Counter(
      static_cast<double>(PictureScreen().ConvertedPixels - convertedBefore) / static_cast<double>(state.iterations()));
  state.SetItemsProcessed(state.iterations());
  w.Panel.Box()->UseScreen(nullptr);
}
BENCHMARK(BM_FullRedrawAndTickToPicture);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  MapWorld();
  orv::TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const double move = reporter.Time("BM_PointerMoveAndTick");
  const double redraw = reporter.Time("BM_FullRedraw");
  const double redrawTick = reporter.Time("BM_FullRedrawAndTick");
  const double moveOnly = reporter.Time("BM_PointerMove");
  std::printf("\nview %u x %u over the map %u x %u\n", ViewWidth, ViewHeight, 560u, 674u);
  if (move > 0 && redraw > 0)
    std::printf("CPU time: pointer move + tick / full redraw (Display of WORK) = %.2f\n", move / redraw);
  if (moveOnly > 0 && redraw > 0)
    std::printf("CPU time: pointer move without output / full redraw (Display of WORK) = %.2f\n", moveOnly / redraw);
  if (move > 0 && redrawTick > 0)
    std::printf("CPU time: pointer move + tick / full redraw + tick = %.2f\n", move / redrawTick);
  // On the picture screen target, as the program's view shows it.
  const double small = reporter.Time("BM_SmallMoveAndTick");
  // The crossings of different countries, on average, and the dearest of them.
  double border = 0, dearest = 0;
  for (int i = 0; i < kCrossings; ++i) {
    const double t = reporter.Time("BM_BorderCrossingAndTick/" + std::to_string(i));
    border += t / kCrossings;
    dearest = std::max(dearest, t);
  }
  const double redrawPicture = reporter.Time("BM_FullRedrawAndTickToPicture");
  if (small > 0 && redrawPicture > 0)
    std::printf("CPU time: small move + tick / full redraw + tick = %.2f\n", small / redrawPicture);
  if (border > 0 && redrawPicture > 0) {
    std::printf("CPU time: border crossing + tick / full redraw + tick = %.2f\n", border / redrawPicture);
    std::printf("CPU time: dearest border crossing + tick / full redraw + tick = %.2f\n", dearest / redrawPicture);
  }
  if (const double pixels = reporter.Counter("BM_SmallMoveAndTick", "screen_pixels"); pixels >= 0)
    std::printf("screen pixels per small move = %.0f\n", pixels);
  return 0;
}
