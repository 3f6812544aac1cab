// The damage list and screen output through the recording screen target.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <stdexcept>
#include <vector>

#include "foundation/Exceptions.h"
#include "images/KV8Image.h"
#include "images/KV8Library.h"
#include "platform/RecordingScreenTarget.h"
#include "surface/KV8ImageData.h"
#include "tests/support/FailureOf.h"

namespace orv {
namespace {

using test::FailureOf;

// Walks from FirstDamage along NextDamage until null, so the tests below check the order of
// entries as well as their content.
std::vector<Rect> Entries(const TDamageList& list) {
  std::vector<Rect> out;
  for (TDamageNode* n = list.FirstDamage(); n; n = TDamageList::NextDamage(n)) out.push_back(n->Rect);
  return out;
}

// Each case adds its rectangles in turn: one inside an entry adds nothing, and one covering an
// entry takes that entry's place (only the first covered one, so {6, 6, 9, 9} survives). Overlaps,
// shared edges and empty rectangles stay separate entries.
TEST(DamageList, CoveringRules) {
  const struct {
    const char* Name;
    std::vector<Rect> Added;
    std::vector<Rect> Expected;
  } cases[] = {
      {"covered rectangle is dropped", {{0, 0, 10, 10}, {2, 2, 5, 5}}, {{0, 0, 10, 10}}},
      {"covering rectangle takes the place", {{2, 2, 5, 5}, {20, 20, 30, 30}, {0, 0, 10, 10}}, {{0, 0, 10, 10}, {20, 20, 30, 30}}},
      {"same rectangle twice", {{1, 1, 4, 4}, {1, 1, 4, 4}}, {{1, 1, 4, 4}}},
      {"partial overlap keeps both", {{0, 0, 10, 10}, {5, 5, 15, 15}}, {{0, 0, 10, 10}, {5, 5, 15, 15}}},
      {"only the first covered entry is replaced", {{0, 0, 4, 4}, {6, 6, 9, 9}, {0, 0, 10, 10}}, {{0, 0, 10, 10}, {6, 6, 9, 9}}},
      {"empty rectangle is its own entry", {{0, 0, 10, 10}, {0, 0, 0, 0}}, {{0, 0, 10, 10}, {0, 0, 0, 0}}},
      {"touching edges do not overlap", {{0, 0, 5, 5}, {5, 0, 10, 5}}, {{0, 0, 5, 5}, {5, 0, 10, 5}}},
  };
  for (const auto& c : cases) {
    TDamageList list;
    for (const Rect& r : c.Added) AddDamageRect(list, r);
    EXPECT_EQ(Entries(list), c.Expected) << c.Name;
  }
}

// Makes a w x h image and its surface, writes Value(x, y) into every pixel through StartLine, then
// unlocks each segment before any test uses it.
struct TView {
  explicit TView(uint16_t w, uint16_t h) {
    Image.Build("", nullptr, w, h);
    Surface.reset(Image.CreateSurface(SharedBitmapInfo()));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) *Surface->StartLine(x, y) = Value(x, y);
    for (auto& s : Image.Segments) s->Unlock();
  }
  // release() gives up ownership, so the unique_ptr does not delete the surface handed to
  // ReleaseSurface.
  ~TView() { Image.ReleaseSurface(Surface.release()); }
  // (x * 3 + y * 5) % 251 + 1 lies in 1..251, so it is never the screen fill 0 or kLost (255); (9,
  // 9) gives 72 + 1 = 73.
  static uint8_t Value(int x, int y) { return static_cast<uint8_t>((x * 3 + y * 5) % 251 + 1); }

  TKV8Image Image;
  std::unique_ptr<TKV8ImageData> Surface;
};

// AddDamage cuts each rectangle to the 20 x 10 bounds and keeps what is left: {-5, -5, 3, 3}
// becomes {0, 0, 3, 3}, {25, 0, 30, 5} becomes an empty entry, and {12, 8, 4, 2} is normalized to
// {4, 2, 12, 8}.
TEST(DamageList, SurfaceAddDamageClampsToTheSurface) {
  TView v(20, 10);
  v.Surface->SetClipRect(Rect{5, 5, 6, 6});  // the clip rectangle does not limit damage
  v.Surface->AddDamage(Rect{-5, -5, 3, 3});
  v.Surface->AddDamage(Rect{25, 0, 30, 5});
  v.Surface->AddDamage(Rect{12, 8, 4, 2});
  const std::vector<Rect> got = Entries(v.Surface->Damage);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0], (Rect{0, 0, 3, 3}));
  EXPECT_TRUE(IsRectEmpty(got[1]));
  EXPECT_EQ(got[2], (Rect{4, 2, 12, 8}));
  EXPECT_TRUE(v.Surface->HasDamage());
  v.Surface->ClearDamage();
  EXPECT_FALSE(v.Surface->HasDamage());
}

// Segment 0 is the bottom band and higher indices go up: 640 x 480 has 96-line segments, and index
// 5 is empty. At 560 x 674 the top segment, index 5, has 109 lines and the next has 113.
TEST(ScreenOutput, SegmentRects) {
  TView v(640, 480);
  EXPECT_EQ(v.Surface->SegmentRect(0), (Rect{0, 384, 640, 480}));
  EXPECT_EQ(v.Surface->SegmentRect(4), (Rect{0, 0, 640, 96}));
  EXPECT_EQ(v.Surface->SegmentRect(5), Rect{});
  TView odd(560, 674);
  EXPECT_EQ(odd.Surface->SegmentRect(0).Bottom, 674);
  EXPECT_EQ(odd.Surface->SegmentRect(5), (Rect{0, 0, 560, 109}));
  EXPECT_EQ(odd.Surface->SegmentRect(4), (Rect{0, 109, 560, 222}));
}

// Every shown pixel equals the surface pixel it stands for.
void ExpectShown(const TRecordingScreenTarget& screen, const Rect& rect, Point at) {
  // Surface pixel (x, y) of rect is looked for at at + (x - rect.Left, y - rect.Top); the ASSERT
  // leaves this function at the first mismatch.
  for (int y = rect.Top; y < rect.Bottom; ++y)
    for (int x = rect.Left; x < rect.Right; ++x)
      ASSERT_EQ(screen.Pixel(at.X + x - rect.Left, at.Y + y - rect.Top), TView::Value(x, y)) << x << "," << y;
}

// Five transfers go out, bottom segment first: transfer 0 lands at rows 391..487 and transfer 4 at
// rows 7..103. Each sends its whole 640 x 96 segment straight from the segment's bytes and leaves
// that segment unlocked.
TEST(ScreenOutput, WholeSurfaceGoesBottomSegmentFirst) {
  TView v(640, 480);
  TRecordingScreenTarget screen(700, 520, 0);
  v.Surface->AddDamage(v.Surface->GetBounds());
  v.Surface->DisplayDamage(screen, Point{3, 7});
  ASSERT_EQ(screen.Transfers.size(), 5u);
  EXPECT_EQ(screen.Transfers[0].Dest, (Rect{3, 7 + 384, 643, 7 + 480}));
  EXPECT_EQ(screen.Transfers[4].Dest, (Rect{3, 7, 643, 7 + 96}));
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(screen.Transfers[i].BitmapWidth, 640);
    EXPECT_EQ(screen.Transfers[i].BitmapHeight, 96);
    EXPECT_EQ(screen.Transfers[i].SizeImage, 640u * 96u);
    EXPECT_EQ(screen.Transfers[i].Bits, v.Image.Segments[i]->Handle->Bytes.data()) << "sent straight from the segment";
    EXPECT_FALSE(v.Image.Segments[i]->IsLocked());
  }
  ExpectShown(screen, v.Surface->GetBounds(), Point{3, 7});
  EXPECT_FALSE(v.Surface->HasDamage());
}

TEST(ScreenOutput, PartsMeetWithoutGapOrOverlap) {
  TView v(640, 480);
  const struct { Rect Damage; size_t Transfers; } cases[] = {
      {{10, 20, 50, 60}, 1},
      {{10, 90, 50, 100}, 2},   // across the boundary at line 96
      {{0, 0, 1, 480}, 5},
      {{600, 300, 640, 380}, 1},
      {{600, 380, 640, 390}, 2},
      {{5, 5, 5, 50}, 0},       // empty
  };
  for (const auto& c : cases) {
    // All cases share one surface, so each DisplayDamage must clear its damage or the next case
    // would send it again.
    TRecordingScreenTarget screen(700, 500, 0);
    v.Surface->AddDamage(c.Damage);
    v.Surface->DisplayDamage(screen, Point{1, 1});
    EXPECT_EQ(screen.Transfers.size(), c.Transfers);
    EXPECT_FALSE(v.Surface->HasDamage());
    if (c.Transfers) ExpectShown(screen, c.Damage, Point{1 + c.Damage.Left, 1 + c.Damage.Top});
    int covered = 0;
    for (const auto& t : screen.Transfers) covered += RectWidth(t.Dest) * RectHeight(t.Dest);
    EXPECT_EQ(covered, RectWidth(c.Damage) * RectHeight(c.Damage));
  }
}

TEST(ScreenOutput, OriginOffsetsEveryEntry) {
  TView v(20, 20);
  TRecordingScreenTarget screen(40, 40, 0);
  v.Surface->AddDamage(Rect{0, 0, 10, 10});
  v.Surface->DisplayDamage(screen, Point{1, 1});
  ASSERT_EQ(screen.Transfers.size(), 1u);
  EXPECT_EQ(screen.Transfers[0].Dest, (Rect{1, 1, 11, 11}));
  EXPECT_EQ(screen.Pixel(0, 0), 0);
  EXPECT_EQ(screen.Pixel(11, 11), 0);
  EXPECT_EQ(screen.Pixel(1, 1), TView::Value(0, 0));
  EXPECT_EQ(screen.Pixel(10, 10), TView::Value(9, 9));
}

TEST(ScreenOutput, DisplayPlacesARectangleAtAPoint) {
  TView v(300, 400);  // two segments
  TRecordingScreenTarget screen(300, 400, 0);
  v.Surface->Display(screen, Point{0, 0}, Rect{100, 150, 200, 260});
  ExpectShown(screen, Rect{100, 150, 200, 260}, Point{0, 0});
}

// A target that refuses transfers, to see that segments are unlocked anyway.
class TFailingTarget : public TScreenTarget {
 public:
  const TPalette* SelectPalette(const TPalette*) override { return nullptr; }
  void TransferSegment(const TSegmentTransfer&) override { throw std::runtime_error("device lost"); }
  void ScrollArea(const Rect&, int, int) override { throw std::runtime_error("device lost"); }
};

// A throwing transfer must still leave segment 0 unlocked and keep the damage for the next
// showing.
TEST(ScreenOutput, Failures) {
  TView v(20, 10);
  v.Surface->AddDamage(Rect{0, 0, 5, 5});
  TFailingTarget failing;
  EXPECT_THROW(v.Surface->DisplayDamage(failing, Point{0, 0}), std::runtime_error);
  EXPECT_FALSE(v.Image.Segments[0]->IsLocked());
  EXPECT_TRUE(v.Surface->HasDamage()) << "shown again next time";

  TRecordingScreenTarget screen(20, 10);
  TKV8ImageData* s = v.Surface.get();
  // Without PBMInfo, DisplayDamage fails before sending anything; PBMInfo is set back at the end
  // of this block.
  s->PBMInfo = nullptr;
  EXPECT_EQ(FailureOf<KV8Exception>([&] { s->DisplayDamage(screen, Point{0, 0}); }),
            "PBMInfo not initialized for Display");
  EXPECT_TRUE(screen.Transfers.empty());
  s->PBMInfo = SharedBitmapInfo();

  // A freed buffer makes the segment lock fail, and the damage again stays.
  v.Image.Segments[0]->FreeBuffer();
  EXPECT_EQ(FailureOf<KV8Exception>([&] { s->DisplayDamage(screen, Point{0, 0}); }),
            "Segment Lock: segment buffer not allocated");
  EXPECT_TRUE(v.Surface->HasDamage());
}

TEST(RecordingScreenTarget, RecordsPaletteSelections) {
  // The third argument fills every screen pixel; SelectPalette returns the palette selected before
  // (nullptr at first) and logs each selection in order.
  TRecordingScreenTarget screen(4, 4, 9);
  TPalette a, b;
  EXPECT_EQ(screen.SelectPalette(&a), nullptr);
  EXPECT_EQ(screen.SelectPalette(&b), &a);
  EXPECT_EQ(screen.Selected, &b);
  EXPECT_EQ(screen.Selections, (std::vector<const TPalette*>{&a, &b}));
  EXPECT_EQ(screen.Pixel(3, 3), 9);
  EXPECT_THROW(screen.Pixel(4, 0), std::out_of_range);
}

// ---- the pending scroll ----

TEST(DamageScroll, Rules) {
  // A scroll of this 100 x 80 area by (-3, 2) shifts pixels left 3 and down 2, uncovering x
  // 97..100 and y 0..2. Those two strips become its entries while the scroll itself stays pending.
  const Rect area{0, 0, 100, 80};
  struct TStep {
    bool Scroll;  // a scroll of Area by Delta, else the rectangle Area
    Rect Area;
    Point Delta;
  };
  // In the second case the earlier rectangles move by (-3, -4): {10, 10, 20, 20} becomes {7, 6,
  // 17, 16}, and {0, 0, 2, 2} leaves the area and is dropped. In the third case the inside part of
  // {0, 0, 20, 20} moves by (5, 5), so the entry grows to {0, 0, 25, 25}.
  const struct {
    const char* Name;
    std::vector<TStep> Steps;
    bool Pending;
    TPendingScroll Scroll;
    // Joined scrolls add their deltas, so (-3, 0) and (-2, 1) make (-5, 1), and the first strip
    // moves to {95, 1, 98, 80}. Deltas that cancel leave no pending scroll, and a total as tall as
    // the area (80, or 50 + 40) becomes one whole-area entry.
    std::vector<Rect> Expected;
  } cases[] = {
      {"a scroll alone: its uncovered strips", {{true, area, {-3, 2}}}, true, {area, {-3, 2}},
       {{97, 0, 100, 80}, {0, 0, 100, 2}}},
      {"rectangles move with the pixels and are cut at the area",
       {{false, {10, 10, 20, 20}, {}}, {false, {95, 70, 100, 80}, {}}, {false, {0, 0, 2, 2}, {}}, {true, area, {-3, -4}}},
       true, {area, {-3, -4}},
       {{7, 6, 17, 16}, {92, 66, 97, 76}, {97, 0, 100, 80}, {0, 76, 100, 80}}},
      {"a rectangle reaching outside the area grows to take in its moved part",
       {{false, {0, 0, 20, 20}, {}}, {true, {10, 10, 60, 60}, {5, 5}}}, true, {{10, 10, 60, 60}, {5, 5}},
       {{0, 0, 25, 25}, {10, 10, 15, 60}, {10, 10, 60, 15}}},
      {"two scrolls of one area join", {{true, area, {-3, 0}}, {true, area, {-2, 1}}}, true, {area, {-5, 1}},
       {{95, 1, 98, 80}, {98, 0, 100, 80}, {0, 0, 100, 1}}},
      {"scrolls that cancel leave none", {{true, area, {4, 0}}, {true, area, {-4, 0}}}, false, {},
       {{96, 0, 100, 80}}},
      {"a scroll by the whole area is the whole area", {{true, area, {0, 80}}}, false, {}, {area}},
      {"joined scrolls that reach the whole area are the whole area",
       {{true, area, {0, 50}}, {true, area, {0, 40}}}, false, {}, {area}},
      {"a scroll of another area while one is pending is sent as that area",
       {{true, area, {1, 0}}, {true, {0, 0, 50, 50}, {1, 1}}}, true, {area, {1, 0}},
       {{0, 0, 1, 80}, {0, 0, 50, 50}}},
      {"no move records nothing", {{true, area, {0, 0}}}, false, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TDamageList list;
    for (const TStep& step : c.Steps) {
      if (step.Scroll)
        AddDamageScroll(list, step.Area, step.Delta);
      else
        AddDamageRect(list, step.Area);
    }
    EXPECT_EQ(Entries(list), c.Expected);
    ASSERT_EQ(list.ScrollPending, c.Pending);
    if (c.Pending) {
      EXPECT_EQ(list.Scroll.Area, c.Scroll.Area);
      EXPECT_EQ(list.Scroll.Delta, c.Scroll.Delta);
    }
    // Clearing must drop the pending scroll along with the entries.
    ClearDamageList(list);
    EXPECT_FALSE(list.ScrollPending);
    EXPECT_TRUE(list.IsEmpty());
  }
}

// The pixels of the view on the screen at origin (1, 1 unless given) that differ from the surface's.
int WrongPixels(const TRecordingScreenTarget& screen, TKV8ImageData& surface, Point origin = Point{1, 1}) {
  // Counts rather than asserting, so a failure reports how many pixels differ.
  int wrong = 0;
  for (int y = 0; y < surface.Height; ++y)
    for (int x = 0; x < surface.Width; ++x)
      wrong += screen.Pixel(x + origin.X, y + origin.Y) != surface.GetPixel(Point{x, y});
  return wrong;
}

// What a room does when the view follows the pointer: what stays visible moves, the strips
// it uncovers are drawn anew.
void ShiftAndRedraw(TKV8ImageData& s, Point delta, uint8_t fresh) {
  // keep is the part still visible after the shift, and MoveRect puts it at (max(0, dx), max(0,
  // dy)). For 400 x 300 and (-2, 5), keep is {2, 0, 400, 295}, moved to (0, 5). Pixels outside
  // {-2, 5, 398, 305}, which are columns 398..399 and rows 0..4, get fresh + x + y.
  const Rect bounds = s.GetBounds();
  Rect keep = RectAdd(bounds, PointSub(Point{}, delta));
  IntersectRect(keep, keep, bounds);
  s.MoveRect(keep, Point{IMax(0, delta.X), IMax(0, delta.Y)});
  for (int y = 0; y < s.Height; ++y)
    for (int x = 0; x < s.Width; ++x)
      if (!PtInRect(RectAdd(bounds, delta), Point{x, y})) *s.StartLine(x, y) = static_cast<uint8_t>(fresh + x + y);
}

TEST(ScreenOutput, TheScreenScrollsFirstAndIsSentOnlyWhatTheScrollUncoveredOrWasDrawn) {
  TView v(400, 300);  // two segments
  TRecordingScreenTarget screen(402, 302, 0);
  v.Surface->AddDamage(v.Surface->GetBounds());
  v.Surface->DisplayDamage(screen, Point{1, 1});
  // Cleared so that only the next showing's transfers are counted.
  screen.Transfers.clear();

  // A drawing before the move (it moves with the pixels), the move, a drawing after it.
  v.Surface->FillRect(Rect{100, 100, 140, 120}, 7);
  ShiftAndRedraw(*v.Surface, Point{-2, 5}, 50);
  v.Surface->FillRect(Rect{10, 200, 30, 210}, 9);
  v.Surface->DisplayDamage(screen, Point{1, 1});
  using TScroll = TRecordingScreenTarget::TRecordedScroll;
  // The shift becomes one screen scroll of the view at origin (1, 1) by (-2, 5). At most the
  // uncovered strips (2 x 300 and 5 x 400) and the two fills (40 x 20 and 20 x 10) are sent.
  EXPECT_EQ(screen.Scrolls, (std::vector<TScroll>{{Rect{1, 1, 401, 301}, -2, 5}}));
  EXPECT_EQ(WrongPixels(screen, *v.Surface), 0);
  EXPECT_LE(screen.TransferredPixels(), 2 * 300 + 5 * 400 + 40 * 20 + 20 * 10);
  EXPECT_FALSE(v.Surface->HasDamage());

  // Several moves before the screen is shown again: one scroll by their sum.
  screen.Scrolls.clear();
  ShiftAndRedraw(*v.Surface, Point{3, 0}, 60);
  ShiftAndRedraw(*v.Surface, Point{4, -6}, 70);
  ShiftAndRedraw(*v.Surface, Point{0, -1}, 80);
  EXPECT_TRUE(v.Surface->HasDamage());
  v.Surface->DisplayDamage(screen, Point{1, 1});
  // (3, 0) + (4, -6) + (0, -1) is (7, -7), sent as one scroll.
  EXPECT_EQ(screen.Scrolls, (std::vector<TScroll>{{Rect{1, 1, 401, 301}, 7, -7}}));
  EXPECT_EQ(WrongPixels(screen, *v.Surface), 0);
}

// What the screen shows where it lost pixels (an expose): a value no surface here holds.
constexpr uint8_t kLost = 255;

// The screen loses the pixels of rect (screen co-ordinates), as a window uncovered by another.
void Lose(TRecordingScreenTarget& screen, const Rect& rect) {
  // Rows are padded to a multiple of 4 bytes (50 becomes 52) and every byte is kLost; one transfer
  // writes them at rect.
  TBitmapInfo info;
  info.bmiHeader.biWidth = RectWidth(rect);
  info.bmiHeader.biHeight = RectHeight(rect);
  const std::vector<uint8_t> bits(static_cast<size_t>((RectWidth(rect) + 3) & ~3) * RectHeight(rect), kLost);
  screen.TransferSegment(
      TSegmentTransfer{rect.Left, rect.Top, RectWidth(rect), RectHeight(rect), 0, 0, bits.data(), &info});
}

// With a scroll by (-3, 2) pending, AddExposedRect also adds the exposed part inside the area,
// moved by the delta to where the scroll carries the lost pixels. {10, 10, 20, 20} adds {7, 12,
// 17, 22}, {90, 70, 110, 90} adds {87, 72, 97, 80} after two cuts, and a rectangle outside the
// area adds nothing.
TEST(DamageList, AnExposeMeetingAPendingScrollAlsoDamagesWhereTheScrollTakesIt) {
  const Rect area{0, 0, 100, 80};
  const struct {
    const char* Name;
    bool Scroll;
    Rect Exposed;
    std::vector<Rect> Expected;
  } cases[] = {
      {"no scroll pending: the rectangle alone", false, {10, 10, 20, 20}, {{10, 10, 20, 20}}},
      {"inside the area: also its moved place", true, {10, 10, 20, 20}, {{97, 0, 100, 80}, {0, 0, 100, 2}, {10, 10, 20, 20}, {7, 12, 17, 22}}},
      {"across the edge: the inside part moves, cut at the area", true, {90, 70, 110, 90},
       {{97, 0, 100, 80}, {0, 0, 100, 2}, {90, 70, 110, 90}, {87, 72, 97, 80}}},
      {"outside the area: nothing moves", true, {100, 0, 120, 10}, {{97, 0, 100, 80}, {0, 0, 100, 2}, {100, 0, 120, 10}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TDamageList list;
    if (c.Scroll) AddDamageScroll(list, area, Point{-3, 2});
    AddExposedRect(list, c.Exposed);
    EXPECT_EQ(Entries(list), c.Expected);
    EXPECT_EQ(list.ScrollPending, c.Scroll);
    ClearDamageList(list);
  }
}

// A move of 20 pixels waits to be shown when the screen loses (100, 100)-(150, 150): the scroll
// carries the lost pixels 20 to the right, so sending the rectangle alone left a 20 x 50 band.
TEST(ScreenOutput, AnExposeWhileAScrollIsPendingLeavesNoStaleBand) {
  TView v(400, 300);
  TRecordingScreenTarget screen(402, 302, 0);
  v.Surface->AddDamage(v.Surface->GetBounds());
  v.Surface->DisplayDamage(screen, Point{1, 1});
  v.Surface->MoveRect(Rect{0, 0, 380, 300}, Point{20, 0});
  ASSERT_TRUE(v.Surface->Damage.ScrollPending);
  Lose(screen, Rect{101, 101, 151, 151});
  v.Surface->AddExposed(Rect{100, 100, 150, 150});
  v.Surface->DisplayDamage(screen, Point{1, 1});
  EXPECT_EQ(WrongPixels(screen, *v.Surface), 0);
  // Screen (160, 120) lies in the band 121..171 that the scroll carries the lost pixels into.
  EXPECT_EQ(screen.Pixel(160, 120), v.Surface->GetPixel(Point{159, 119}));
}

// Any mix of drawing, moving, losing screen pixels and showing: after the last showing the
// screen equals the surface. Seeded, so a failure repeats.
TEST(ScreenOutput, AfterAnyMixOfDrawingMovesExposesAndShowingTheScreenEqualsTheSurface) {
  constexpr int kRuns = 60, kSteps = 40;
  for (int run = 0; run < kRuns; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    // Each run has a fixed seed, run * 7919 + 17, so a failing run repeats exactly.
    std::mt19937 random(static_cast<uint32_t>(run) * 7919u + 17u);
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const uint16_t w = static_cast<uint16_t>(pick(8, 300)), h = static_cast<uint16_t>(pick(8, 400));
    TView v(w, h);
    TView brush(40, 30);
    brush.Surface->SetTransparent(pick(1, 250), pick(0, 1) == 1);
    const Point origin{pick(0, 3), pick(0, 3)};
    TRecordingScreenTarget screen(w + 6, h + 6, 0);
    v.Surface->AddDamage(v.Surface->GetBounds());
    v.Surface->DisplayDamage(screen, origin);
    // Rectangles may start up to 10 outside the top-left corner, reach past the far edges, or be
    // empty, since width and height may be 0.
    const auto anyRect = [&] {
      const int left = pick(-10, w), top = pick(-10, h);
      return Rect{left, top, left + pick(0, w), top + pick(0, h)};
    };
    std::string steps;
    for (int step = 0; step < kSteps; ++step) {
      switch (pick(0, 5)) {
        case 0:
          steps += " fill";
          v.Surface->FillRect(anyRect(), static_cast<uint8_t>(pick(1, 250)));
          break;
        case 1:
          steps += " draw";
          brush.Surface->FlipHorizontal = pick(0, 1) == 1;
          brush.Surface->FlipVertical = pick(0, 1) == 1;
          v.Surface->Draw(Point{pick(-20, w), pick(-20, h)}, *brush.Surface, Rect{pick(0, 20), pick(0, 15), 40, 30});
          break;
        case 2:
        case 3: {
          // Mostly small moves, which are kept as scrolls.
          const Rect from = pick(0, 2) ? Rect{0, 0, w, h} : anyRect();
          const Point by = pick(0, 3) ? Point{pick(-6, 6), pick(-6, 6)} : Point{pick(-w, w), pick(-h, h)};
          steps += " move";
          v.Surface->MoveRect(from, PointAdd(Point{IMax(from.Left, 0), IMax(from.Top, 0)}, by));
          break;
        }
        case 4: {
          steps += " expose";
          Rect lost = anyRect();
          v.Surface->NormalizeRect(lost);
          // The screen loses only a non-empty rectangle, but AddExposed is given the rectangle
          // either way.
          if (!IsRectEmpty(lost)) Lose(screen, RectAdd(lost, origin));
          v.Surface->AddExposed(lost);
          break;
        }
        default:
          steps += " show";
          v.Surface->DisplayDamage(screen, origin);
          ASSERT_EQ(WrongPixels(screen, *v.Surface, origin), 0) << steps;
          break;
      }
    }
    v.Surface->DisplayDamage(screen, origin);
    ASSERT_EQ(WrongPixels(screen, *v.Surface, origin), 0) << steps;
  }
}

// A screen that takes the scroll but fails the first transfer after it.
class TFailingAfterScroll : public TRecordingScreenTarget {
 public:
  TFailingAfterScroll() : TRecordingScreenTarget(402, 302) {}
  // Throws once and resets, so only the first transfer after Fail is set fails.
  void TransferSegment(const TSegmentTransfer& t) override {
    if (Fail) {
      Fail = false;
      throw std::runtime_error("device lost");
    }
    TRecordingScreenTarget::TransferSegment(t);
  }
  bool Fail = false;
};

TEST(ScreenOutput, AFailedTransferAfterAScrollDoesNotScrollTwice) {
  TView v(400, 300);
  TFailingAfterScroll screen;
  v.Surface->AddDamage(v.Surface->GetBounds());
  v.Surface->DisplayDamage(screen, Point{1, 1});
  ShiftAndRedraw(*v.Surface, Point{5, 3}, 90);
  screen.Fail = true;
  EXPECT_THROW(v.Surface->DisplayDamage(screen, Point{1, 1}), std::runtime_error);
  // The scroll reached the screen before the failure. The retry must send only the rectangles,
  // since scrolling again would shift the screen twice and leave it unlike the surface.
  EXPECT_EQ(screen.Scrolls.size(), 1u);
  EXPECT_TRUE(v.Surface->HasDamage()) << "the rectangles are shown next time";
  v.Surface->DisplayDamage(screen, Point{1, 1});
  EXPECT_EQ(screen.Scrolls.size(), 1u) << "the scroll was shown already";
  EXPECT_EQ(WrongPixels(screen, *v.Surface), 0);
}

// Each case scrolls a 6 x 4 screen inside Area cut to the screen, so {2, 1, 9, 9} acts as {2, 1,
// 6, 4}.
TEST(RecordingScreenTarget, ScrollsExactlyInsideTheArea) {
  const struct {
    Rect Area;
    int DX, DY;
  } kCases[] = {
      {{1, 1, 5, 4}, 1, -1}, {{0, 0, 6, 4}, 2, 1},  {{0, 0, 6, 4}, -3, 2}, {{1, 0, 6, 4}, 0, -2},
      {{0, 1, 6, 4}, 0, 1},  {{2, 1, 9, 9}, -1, 1}, {{0, 0, 6, 4}, 6, 0},  {{0, 0, 6, 4}, 0, -4},
  };
  // Every pixel its own value, from one transfer of a 6 x 4 segment (stored bottom-up).
  TBitmapInfo info;
  info.bmiHeader.biWidth = 6;
  info.bmiHeader.biHeight = 4;
  // Rows are 8 bytes (6 padded to a multiple of 4) stored bottom-up, so row y sits at (3 - y) * 8;
  // each pixel holds 10 * y + x.
  std::vector<uint8_t> bits(8 * 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) bits[size_t(3 - y) * 8 + x] = static_cast<uint8_t>(10 * y + x);
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.DX) + "," + std::to_string(c.DY));
    TRecordingScreenTarget screen(6, 4);
    screen.TransferSegment(TSegmentTransfer{0, 0, 6, 4, 0, 0, bits.data(), &info});
    screen.ScrollArea(c.Area, c.DX, c.DY);
    Rect cut;
    IntersectRect(cut, c.Area, Rect{0, 0, 6, 4});
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 6; ++x) {
        // A pixel of the area that something moved onto shows it; every other keeps its own.
        const Point from{x - c.DX, y - c.DY};
        // Only pixels whose source also lies in the cut area change. Area {1, 1, 5, 4} scrolled by
        // (1, -1) gives (2, 1) the value of (1, 2), which is 21, while a delta of 6 or -4 moves
        // every source out.
        const bool moved = PtInRect(cut, Point{x, y}) && PtInRect(cut, from);
        EXPECT_EQ(screen.Pixel(x, y), moved ? 10 * from.Y + from.X : 10 * y + x) << x << "," << y;
      }
  }
}

}  // namespace
}  // namespace orv
