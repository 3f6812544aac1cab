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
#include <benchmark/benchmark.h>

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
#include "platform/FakeAppServices.h"
#include "platform/FakeDialogs.h"
#include "platform/FakePaintBox.h"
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
    for (std::string line; std::getline(script, line);) current = ParseScriptLine(line, current);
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
    int64_t shown = 0;
    for (const auto& t : box.Recording().Transfers) shown += int64_t{RectWidth(t.Dest)} * RectHeight(t.Dest);
    box.Recording().Transfers.clear();
    box.Frames.clear();
    box.CursorHistory.clear();
    Services.ScreenCursorHistory.clear();
    return shown;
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
  w.WorldObject->SetQuizMode(MapModeExplore);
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
  w.WorldObject->SetQuizMode(MapModeExplore);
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
  return 0;
}
