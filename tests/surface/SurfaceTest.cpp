// The drawing surface: addressing, line walks, fill, draw with clipping, mirroring and
// transparency.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Exceptions.h"
#include "images/KV8Image.h"
#include "images/KV8Library.h"
#include "surface/KV8ImageData.h"
#include "tests/support/FailureOf.h"

namespace orv {
namespace {

using test::FailureOf;

// A blank picture with its surface; pixels set from a function of (x, y).
struct TPicture {
  // Builds a w x h picture whose pixels come from f, or zeros without it. StartLine locks the
  // segment it reaches, so every segment is unlocked at the end, and the damage from filling is
  // cleared. Tests can then count locks and damage entries that come only from the call they
  // check.
  TPicture(uint16_t w, uint16_t h, const std::function<uint8_t(int, int)>& f = nullptr) {
    Image.Build("", nullptr, w, h);
    Surface.reset(Image.CreateSurface(SharedBitmapInfo()));
    if (f) {
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) *Surface->StartLine(x, y) = f(x, y);
    } else {
      Surface->FillRect(Surface->GetBounds(), 0);
    }
    Surface->ClearDamage();
    UnlockAll();
  }
  // Segments are unlocked before the surface goes back to the image, so a test that stopped part
  // way through a walk does not hand back a surface with segments still locked.
  ~TPicture() {
    UnlockAll();
    Image.ReleaseSurface(Surface.release());
  }
  void UnlockAll() {
    for (auto& s : Image.Segments) s->Unlock();
  }
  // Used after Draw, DrawMasked and MoveRect to check that every segment lock those calls took was
  // released again.
  int LockedSegments() const {
    int n = 0;
    for (auto& s : Image.Segments) n += s->IsLocked() ? 1 : 0;
    return n;
  }
  // Reads through GetPixel, which fails with StartLine's message outside the picture, so a test
  // that reads past the edge fails loudly instead of reading stray memory.
  uint8_t At(int x, int y) { return Surface->GetPixel(Point{x, y}); }

  TKV8Image Image;
  std::unique_ptr<TKV8ImageData> Surface;
};

// Values wrap modulo 256, so they are not unique over a large picture, but neighbours differ. For
// example (3, 96) gives 21 + 1248 + 1 = 1270, which is 246.
uint8_t Pattern(int x, int y) { return static_cast<uint8_t>(x * 7 + y * 13 + 1); }

TEST(Surface, SetupAndGeometry) {
  TPicture p(10, 3);
  TKV8ImageData& s = *p.Surface;
  // A width of 10 rounds up to a 12-byte line, the next multiple of 4.
  EXPECT_EQ(s.LineStride, 12);
  EXPECT_EQ(s.SegmentCount, 1);
  EXPECT_EQ(s.ClipRect, (Rect{0, 0, 10, 3}));
  EXPECT_FALSE(s.FlipVertical);
  EXPECT_FALSE(s.FlipHorizontal);
  EXPECT_EQ(s.TransparentColor(), -1);
  // Picture line 0 is the third stored line.
  uint8_t* base = p.Image.Segments[0]->Lock();
  EXPECT_EQ(s.StartLine(4, 0), base + 2 * 12 + 4);
  EXPECT_EQ(s.StartLine(9, 2), base + 9);
  // When no transparent colour is set, the index is 255 and TransparentColor reports -1.
  s.SetTransparent(-1, false);
  EXPECT_EQ(s.TransparentIndex, 255);
  s.SetTransparent(3, true);
  EXPECT_EQ(s.TransparentColor(), 3);
}

TEST(Surface, AddressingAcrossSegments) {
  TPicture p(640, 480);
  TKV8ImageData& s = *p.Surface;
  ASSERT_EQ(s.SegmentCount, 5);
  EXPECT_EQ(s.StartLine(17, 0), p.Image.Segments[4]->Lock() + 95 * 640 + 17);
  EXPECT_EQ(s.StartLine(17, 479), p.Image.Segments[0]->Lock() + 17);
  EXPECT_EQ(s.StartLine(639, 479), p.Image.Segments[0]->Lock() + 639);

  // A tall picture whose last segment is a single line: the top line lies there.
  TPicture tall(4, 65281);
  ASSERT_EQ(tall.Surface->SegmentCount, 6);
  EXPECT_EQ(tall.Surface->StartLine(2, 0), tall.Image.Segments[5]->Lock() + 2);
  EXPECT_EQ(tall.Surface->StartLine(2, 1), tall.Image.Segments[4]->Lock() + 13055 * 4 + 2);
  EXPECT_EQ(tall.Surface->SegmentRect(5), (Rect{0, 0, 4, 1}));
}

TEST(Surface, LineAccessFailures) {
  TPicture p(8, 4);
  TKV8ImageData& s = *p.Surface;
  const struct { std::function<void()> F; const char* Text; } cases[] = {
      {[&] { s.StartLine(8, 0); }, "StartLine: co-ordinates outside drawing area"},
      {[&] { s.StartLine(0, -1); }, "StartLine: co-ordinates outside drawing area"},
      {[&] { s.StartLine(-1, 0); }, "StartLine: co-ordinates outside drawing area"},
      {[&] { s.StartLine(0, 4); }, "StartLine: co-ordinates outside drawing area"},
      {[&] { s.GetPixel(Point{0, 4}); }, "StartLine: co-ordinates outside drawing area"},
      {[&] { int y = 0; s.PrevStartLine(s.StartLine(0, 0), 0, y); }, "PrevStartLine: co-ordinates outside drawing area"},
      {[&] { int y = 3; s.NextStartLine(s.StartLine(0, 3), 0, y); }, "NextStartLine: co-ordinates outside drawing area"},
      {[&] { s.UnlockSegment(0, 9); }, "UnlockSegment: co-ordinates outside drawing area"},
  };
  for (const auto& c : cases) EXPECT_EQ(FailureOf(c.F), c.Text);
  // y is decremented before the check that throws, so after the exception it reads -1, not 0.
  int y = 0;
  EXPECT_THROW(s.PrevStartLine(nullptr, 0, y), KV8Exception);
  EXPECT_EQ(y, -1) << "y stays decremented";

  // A segment without a block cannot be locked.
  p.Image.Segments[0]->FreeBuffer();
  // Once the segment's buffer is freed, StartLine's lock fails and it reports that, not a range
  // error.
  EXPECT_EQ(FailureOf([&] { s.StartLine(0, 0); }), "StartLine: Lock failed");
}

TEST(Surface, LineWalksUnlockTheSegmentTheyLeave) {
  TPicture p(640, 480, Pattern);
  TKV8ImageData& s = *p.Surface;
  int y = 95;
  uint8_t* q = s.StartLine(3, y);  // last line of segment 4
  EXPECT_TRUE(p.Image.Segments[4]->IsLocked());
  q = s.NextStartLine(q, 3, y);
  EXPECT_EQ(y, 96);
  EXPECT_EQ(q, p.Image.Segments[3]->Data + 95 * 640 + 3);
  EXPECT_FALSE(p.Image.Segments[4]->IsLocked());
  EXPECT_EQ(*q, Pattern(3, 96));
  q = s.NextStartLine(q, 3, y);
  EXPECT_EQ(*q, Pattern(3, 97));
  q = s.PrevStartLine(q, 3, y);
  q = s.PrevStartLine(q, 3, y);
  EXPECT_EQ(y, 95);
  EXPECT_EQ(*q, Pattern(3, 95));
  // Walking back up into segment 4 releases segment 3 in the same way. The lock still held is
  // segment 4's, which UnlockSegment releases through the point (3, 95).
  EXPECT_FALSE(p.Image.Segments[3]->IsLocked());
  s.UnlockSegment(3, y);
  EXPECT_EQ(p.LockedSegments(), 0);
}

TEST(Surface, FillRectOrdersClipsAndRecordsDamage) {
  TPicture a(20, 10), b(20, 10);
  a.Surface->FillRect(Rect{2, 3, 7, 5}, 9);
  // The corners are given reversed. FillRect orders them, so both pictures must end up with the
  // same pixels.
  b.Surface->FillRect(Rect{7, 5, 2, 3}, 9);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) {
      ASSERT_EQ(a.At(x, y), (x >= 2 && x < 7 && y >= 3 && y < 5) ? 9 : 0) << x << "," << y;
      ASSERT_EQ(b.At(x, y), a.At(x, y));
    }
  ASSERT_TRUE(a.Surface->HasDamage());
  EXPECT_EQ(a.Surface->Damage.FirstDamage()->Rect, (Rect{2, 3, 7, 5}));

  TPicture c(20, 10);
  // The clip rectangle is cut to the surface bounds, so a right edge of 100 becomes 20. The damage
  // then records the filled area after clipping, not the rectangle asked for.
  c.Surface->SetClipRect(Rect{5, 0, 100, 4});
  EXPECT_EQ(c.Surface->ClipRect, (Rect{5, 0, 20, 4}));
  c.Surface->FillRect(Rect{-10, -10, 30, 30}, 4);
  EXPECT_EQ(c.At(4, 0), 0);
  EXPECT_EQ(c.At(5, 3), 4);
  EXPECT_EQ(c.At(19, 4), 0);
  EXPECT_EQ(c.Surface->Damage.FirstDamage()->Rect, (Rect{5, 0, 20, 4}));

  // Outside the clip rectangle: nothing drawn, an empty rectangle recorded.
  c.Surface->ClearDamage();
  // A clip rectangle wholly outside becomes empty. FillRect then draws nothing but still adds one
  // damage entry, an empty one. Draw, further down, adds none in the same case.
  c.Surface->SetClipRect(Rect{30, 30, 40, 40});
  EXPECT_EQ(c.Surface->ClipRect, Rect{});
  c.Surface->FillRect(Rect{0, 0, 20, 10}, 8);
  EXPECT_EQ(c.At(10, 2), 4);
  ASSERT_EQ(c.Surface->Damage.Count(), 1);
  EXPECT_TRUE(IsRectEmpty(c.Surface->Damage.FirstDamage()->Rect));
  c.Surface->ResetClipRect();
  c.Surface->FillRect(Rect{0, 0, 1, 1}, 8);
  EXPECT_EQ(c.At(0, 0), 8);
}

// Draw cases: a 6 x 4 source with distinct pixels into a 10 x 8 destination of zeros.
struct TDrawCase {
  // Source is in source coordinates and may be negative, reversed or partly outside the source.
  // Damage is both the one expected damage entry and the only area allowed to change.
  const char* Name;
  Point At;
  Rect Source;
  bool FlipH = false;
  bool FlipV = false;
  int Transparent = -1;
  Rect Clip{0, 0, 10, 8};
  Rect Damage;  // expected destination rectangle
  // Expected source pixel for destination (x, y) inside Damage.
  std::function<Point(int, int)> From;
};

// Values run from 1 to 36 over the 6 x 4 source, all distinct and none zero, so a copied pixel can
// never look like the destination's untouched zeros.
uint8_t Src(int x, int y) { return static_cast<uint8_t>(10 * y + x + 1); }

// In the left-clipped flip, the mirrored row would land at x -2..3. Columns -2 and -1 would get
// source columns 5 and 4 and are clipped away, so x = 0 takes column 3. With both flips at (3, 3),
// the clip keeps x 4..8 and y 4..6, and (4, 4) takes source (4, 2).
std::vector<TDrawCase> DrawCases() {
  return {
      {"plain", {2, 1}, {0, 0, 6, 4}, false, false, -1, {0, 0, 10, 8}, {2, 1, 8, 5},
       [](int x, int y) { return Point{x - 2, y - 1}; }},
      {"negative source left", {0, 0}, {-5, 0, 3, 2}, false, false, -1, {0, 0, 10, 8}, {5, 0, 8, 2},
       [](int x, int y) { return Point{x - 5, y}; }},
      {"negative source top", {1, 0}, {1, -2, 3, 2}, false, false, -1, {0, 0, 10, 8}, {1, 2, 3, 4},
       [](int x, int y) { return Point{x, y - 2}; }},
      {"clipped on the left and bottom", {-2, 6}, {0, 0, 6, 4}, false, false, -1, {0, 0, 10, 8}, {0, 6, 4, 8},
       [](int x, int y) { return Point{x + 2, y - 6}; }},
      {"horizontal flip", {1, 1}, {1, 1, 4, 3}, true, false, -1, {0, 0, 10, 8}, {1, 1, 4, 3},
       [](int x, int y) { return Point{1 + (3 - x), y}; }},
      {"horizontal flip clipped on the left loses right columns", {-2, 0}, {0, 0, 6, 1}, true, false, -1,
       {0, 0, 10, 8}, {0, 0, 4, 1}, [](int x, int) { return Point{3 - x, 0}; }},
      {"vertical flip", {0, 2}, {0, 0, 2, 4}, false, true, -1, {0, 0, 10, 8}, {0, 2, 2, 6},
       [](int x, int y) { return Point{x, 3 - (y - 2)}; }},
      {"both flips with clip rect", {3, 3}, {0, 0, 6, 4}, true, true, -1, {4, 4, 10, 8}, {4, 4, 9, 7},
       [](int x, int y) { return Point{8 - x, 6 - y}; }},
      {"transparent source pixel skipped", {0, 0}, {0, 0, 6, 4}, false, false, Src(2, 1), {0, 0, 10, 8},
       {0, 0, 6, 4}, [](int x, int y) { return Point{x, y}; }},
      {"source rect reversed", {0, 0}, {6, 4, 0, 0}, false, false, -1, {0, 0, 10, 8}, {0, 0, 6, 4},
       [](int x, int y) { return Point{x, y}; }},
  };
}

TEST(SurfaceDraw, Cases) {
  for (const TDrawCase& c : DrawCases()) {
    SCOPED_TRACE(c.Name);
    TPicture src(6, 4, Src), dst(10, 8);
    // Mirroring and transparency are set on the source surface: they belong to what is drawn, not
    // to the destination.
    src.Surface->FlipHorizontal = c.FlipH;
    src.Surface->FlipVertical = c.FlipV;
    if (c.Transparent >= 0) src.Surface->SetTransparent(c.Transparent, true);
    dst.Surface->SetClipRect(c.Clip);
    dst.Surface->Draw(c.At, *src.Surface, c.Source);
    EXPECT_EQ(src.LockedSegments(), 0);
    EXPECT_EQ(dst.LockedSegments(), 0);
    ASSERT_EQ(dst.Surface->Damage.Count(), 1);
    EXPECT_EQ(dst.Surface->Damage.FirstDamage()->Rect, c.Damage);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 10; ++x) {
        uint8_t want = 0;
        if (PtInRect(c.Damage, Point{x, y})) {
          const Point from = c.From(x, y);
          want = Src(from.X, from.Y);
          // A source pixel equal to the transparent colour leaves the destination's zero, even
          // inside the damage rectangle.
          if (c.Transparent >= 0 && want == c.Transparent) want = 0;
        }
        ASSERT_EQ(dst.At(x, y), want) << "pixel " << x << "," << y;
      }
  }
}

// Without a transparent colour, a zero in the source is copied over the 9. Once 0 is the
// transparent colour, those same pixels leave the 9.
TEST(SurfaceDraw, OpaqueCopyTakesEveryValueAndTransparentZeroKeepsDestination) {
  TPicture src(4, 1, [](int x, int) { return static_cast<uint8_t>(x % 2 ? 0 : 5); });
  TPicture dst(4, 1, [](int, int) { return uint8_t{9}; });
  dst.Surface->Draw(Point{0, 0}, *src.Surface, Rect{0, 0, 4, 1});
  EXPECT_EQ(dst.At(1, 0), 0);
  TPicture dst2(4, 1, [](int, int) { return uint8_t{9}; });
  src.Surface->SetTransparent(0, true);
  dst2.Surface->Draw(Point{0, 0}, *src.Surface, Rect{0, 0, 4, 1});
  EXPECT_EQ(dst2.At(0, 0), 5);
  EXPECT_EQ(dst2.At(1, 0), 9);
}

// The destination far outside, a source rectangle beyond the 6-wide source, and a clip rectangle
// off the surface each draw nothing and, unlike FillRect, add no damage entry at all.
TEST(SurfaceDraw, FarOutsideDrawsNothingAndRecordsNothing) {
  TPicture src(6, 4, Src), dst(10, 8);
  dst.Surface->Draw(Point{500, -300}, *src.Surface, Rect{0, 0, 6, 4});
  EXPECT_FALSE(dst.Surface->HasDamage());
  dst.Surface->Draw(Point{0, 0}, *src.Surface, Rect{7, 0, 9, 4});  // outside the source
  EXPECT_FALSE(dst.Surface->HasDamage());
  dst.Surface->SetClipRect(Rect{20, 20, 30, 30});
  dst.Surface->Draw(Point{0, 0}, *src.Surface, Rect{0, 0, 6, 4});
  EXPECT_FALSE(dst.Surface->HasDamage());
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 10; ++x) ASSERT_EQ(dst.At(x, y), 0);
}

// Destinations at the ends of int: adding the rectangle's size or taking off its negative corner
// must not overflow (the sanitizer build stops at a signed overflow), and nothing out there lands
// on the surface.
TEST(SurfaceDraw, DestinationsAtTheEndsOfIntDrawNothingAndDoNotOverflow) {
  const struct {
    Point At;
    Rect Source;
  } kFar[] = {
      {{INT_MAX - 3, 0}, {0, 0, 6, 4}},   {{0, INT_MAX - 2}, {0, 0, 6, 4}},  {{INT_MAX, INT_MAX}, {0, 0, 6, 4}},
      {{INT_MAX - 5, 0}, {-10, 0, 6, 4}}, {{0, INT_MAX}, {0, INT_MIN, 6, 4}}, {{INT_MIN, INT_MIN}, {0, 0, 6, 4}},
  };
  for (const auto& c : kFar) {
    SCOPED_TRACE(std::to_string(c.At.X) + "," + std::to_string(c.At.Y));
    for (const bool flip : {false, true}) {
      TPicture src(6, 4, Src), dst(10, 8);
      src.Surface->FlipHorizontal = src.Surface->FlipVertical = flip;
      dst.Surface->Draw(c.At, *src.Surface, c.Source);
      // The source serves as its own mask, with index 1 and the mask point at the destination
      // point, so the masked path meets the same extreme coordinates.
      dst.Surface->DrawMasked(c.At, *src.Surface, c.Source, *src.Surface, c.At, 1);
      EXPECT_FALSE(dst.Surface->HasDamage());
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x) ASSERT_EQ(dst.At(x, y), 0);
    }
  }
  // A source rectangle reaching far left of the picture meets a destination as far left exactly.
  TPicture src(6, 4, Src), dst(10, 8);
  // The source is clipped to column 0, which is INT_MIN + 0 away from the rectangle's left. The
  // destination left moves by the same amount: INT_MIN + 4 - INT_MIN = 4. That gives {4, 2, 10,
  // 6}.
  dst.Surface->Draw(Point{INT_MIN + 4, 2}, *src.Surface, Rect{INT_MIN, 0, 6, 4});
  ASSERT_EQ(dst.Surface->Damage.Count(), 1);
  EXPECT_EQ(dst.Surface->Damage.FirstDamage()->Rect, (Rect{4, 2, 10, 6}));
  EXPECT_EQ(dst.At(4, 2), Src(0, 0));
  EXPECT_EQ(dst.At(9, 5), Src(5, 3));
}

TEST(SurfaceDraw, AcrossSegmentsOfBothSurfaces) {
  TPicture src(640, 480, Pattern), dst(700, 500);
  src.Surface->FlipVertical = true;
  dst.Surface->Draw(Point{30, 10}, *src.Surface, Rect{100, 50, 400, 450});
  EXPECT_EQ(src.LockedSegments(), 0);
  EXPECT_EQ(dst.LockedSegments(), 0);
  for (int y = 10; y < 410; y += 7)
    for (int x = 30; x < 330; x += 11) ASSERT_EQ(dst.At(x, y), Pattern(x - 30 + 100, 449 - (y - 10))) << x << "," << y;
}

// ---- MoveRect: a rectangle moved in place, and what it records ----

// Marks the pixels of the rectangles on a width x height grid.
std::vector<bool> Covered(const std::vector<Rect>& rects, int width, int height) {
  // Each rectangle is clamped to the grid, so rectangles reaching past its edges only mark the
  // part inside.
  std::vector<bool> covered(size_t(width) * height, false);
  for (const Rect& r : rects)
    for (int y = IMax(r.Top, 0); y < IMin(r.Bottom, height); ++y)
      for (int x = IMax(r.Left, 0); x < IMin(r.Right, width); ++x) covered[size_t(y) * width + x] = true;
  return covered;
}

std::vector<Rect> DamageEntries(const TKV8ImageData& s) {
  std::vector<Rect> out;
  // The damage list is walked node by node until NextDamage returns null, keeping its order.
  for (TDamageNode* n = s.Damage.FirstDamage(); n; n = TDamageList::NextDamage(n)) out.push_back(n->Rect);
  return out;
}

TEST(SurfaceMove, MovesInPlaceInEveryDirectionAcrossSegments) {
  // 640 x 480: five segments of 96 lines, so most moves cross segment boundaries.
  const struct {
    const char* Name;
    Rect Source;
    Point At;
    Rect Clip;
    Rect Dest;    // where the pixels land
    Point Shift;  // how far they moved
    bool Scroll;  // recorded as a scroll of Area (else the destination is the damage)
    Rect Area;
  } kCases[] = {
      {"up by five lines", {0, 5, 640, 480}, {0, 0}, {0, 0, 640, 480}, {0, 0, 640, 475}, {0, -5}, true,
       {0, 0, 640, 480}},
      {"down by a hundred lines, overlapping", {0, 0, 640, 380}, {0, 100}, {0, 0, 640, 480}, {0, 100, 640, 480},
       {0, 100}, true, {0, 0, 640, 480}},
      {"left and up", {7, 3, 640, 480}, {0, 0}, {0, 0, 640, 480}, {0, 0, 633, 477}, {-7, -3}, true,
       {0, 0, 640, 480}},
      {"right and down", {0, 0, 600, 470}, {40, 10}, {0, 0, 640, 480}, {40, 10, 640, 480}, {40, 10}, true,
       {0, 0, 640, 480}},
      {"right by one column within the lines", {0, 0, 639, 480}, {1, 0}, {0, 0, 640, 480}, {1, 0, 640, 480},
       {1, 0}, true, {0, 0, 640, 480}},
      {"a small rectangle far away", {10, 10, 20, 20}, {500, 400}, {0, 0, 640, 480}, {500, 400, 510, 410},
       {490, 390}, false, {}},
      {"source reaching past the left edge", {-5, 0, 100, 50}, {10, 10}, {0, 0, 640, 480}, {15, 10, 115, 60},
       {15, 10}, true, {0, 0, 115, 60}},
      {"clipped by the clip rectangle", {10, 10, 400, 300}, {0, 0}, {0, 0, 320, 240}, {0, 0, 320, 240}, {-10, -10},
       true, {0, 0, 330, 250}},
  };
  // Area is the clipped source together with the destination. For the source past the left edge,
  // the source is cut to x 0..100 and lands at 15..115, giving {0, 0, 115, 60}. A move whose
  // source and destination do not meet is recorded as plain damage, not a scroll.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    TPicture p(640, 480, Pattern);
    p.Surface->SetClipRect(c.Clip);
    const Point shift = c.Shift;
    p.Surface->MoveRect(c.Source, c.At);
    EXPECT_EQ(p.LockedSegments(), 0);
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) {
        // Pixels outside Dest keep their old values, including the uncovered part of the source:
        // MoveRect copies and leaves no fill behind it.
        const uint8_t want = PtInRect(c.Dest, Point{x, y}) ? Pattern(x - shift.X, y - shift.Y) : Pattern(x, y);
        ASSERT_EQ(p.At(x, y), want) << x << "," << y;
      }
    const TDamageList& damage = p.Surface->Damage;
    const std::vector<Rect> entries = DamageEntries(*p.Surface);
    ASSERT_EQ(damage.ScrollPending, c.Scroll);
    if (!c.Scroll) {
      EXPECT_EQ(entries, (std::vector<Rect>{c.Dest}));
      continue;
    }
    EXPECT_EQ(damage.Scroll.Area, c.Area);
    EXPECT_EQ(damage.Scroll.Delta, shift);
    // The entries are the strips of the area the move uncovered: with the destination they
    // make up the area, and none reaches into the destination.
    std::vector<Rect> all = entries;
    all.push_back(c.Dest);
    // Entries may overlap one another. Only the pixels covered are compared, which checks that the
    // strips and the destination together cover exactly the area.
    EXPECT_EQ(Covered(all, 640, 480), Covered({c.Area}, 640, 480));
    for (const Rect& e : entries) {
      Rect common;
      EXPECT_FALSE(IntersectRect(common, e, c.Dest)) << e.Left << "," << e.Top << "," << e.Right << "," << e.Bottom;
    }
  }
}

// The three no-op moves are a rectangle moved onto itself, a destination off the surface, and a
// source wholly outside the 64 x 48 surface. All three change no pixel and add no damage.
TEST(SurfaceMove, NoMoveRecordsNothing) {
  TPicture p(64, 48, Pattern);
  p.Surface->MoveRect(Rect{5, 5, 50, 40}, Point{5, 5});         // onto itself
  p.Surface->MoveRect(Rect{0, 0, 10, 10}, Point{700, 500});     // wholly outside
  p.Surface->MoveRect(Rect{70, 0, 80, 10}, Point{0, 0});        // outside the surface
  EXPECT_FALSE(p.Surface->HasDamage());
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) ASSERT_EQ(p.At(x, y), Pattern(x, y));
}

// ---- DrawMasked: a copy through a mask ----

// The mask: index 1 on a diagonal band, 2 elsewhere.
uint8_t MaskAt(int x, int y) { return static_cast<uint8_t>(std::abs(x - y) <= 1 ? 1 : 2); }

// MaskAt is the mask point that lines up with At. When it is (4, 3), the 8 x 6 mask ends at
// destination x 6 and y 4, so Drawn is {2, 1, 6, 4}. When it is (-2, -1), the mask begins at
// destination (4, 2).
TEST(SurfaceDrawMasked, CopiesOnlyWhereTheMaskShowsTheIndex) {
  const struct {
    const char* Name;
    Point At;
    Rect Source;
    Point MaskAt;
    bool FlipH;
    Rect Clip;
    Rect Drawn;  // the rectangle the copy covers (before the mask decides)
    std::function<Point(int, int)> From;
  } kCases[] = {
      {"plain", {2, 1}, {0, 0, 6, 4}, {0, 0}, false, {0, 0, 10, 8}, {2, 1, 8, 5},
       [](int x, int y) { return Point{x - 2, y - 1}; }},
      {"mask moved against the destination", {2, 1}, {0, 0, 6, 4}, {3, 1}, false, {0, 0, 10, 8}, {2, 1, 8, 5},
       [](int x, int y) { return Point{x - 2, y - 1}; }},
      {"mask points outside the mask keep the destination", {2, 1}, {0, 0, 6, 4}, {4, 3}, false, {0, 0, 10, 8},
       {2, 1, 6, 4}, [](int x, int y) { return Point{x - 2, y - 1}; }},
      {"mask above and left of the mask's edge", {2, 1}, {0, 0, 6, 4}, {-2, -1}, false, {0, 0, 10, 8}, {4, 2, 8, 5},
       [](int x, int y) { return Point{x - 2, y - 1}; }},
      {"mirrored source", {1, 1}, {0, 0, 6, 4}, {0, 0}, true, {0, 0, 10, 8}, {1, 1, 7, 5},
       [](int x, int y) { return Point{5 - (x - 1), y - 1}; }},
      {"clip rectangle", {2, 1}, {0, 0, 6, 4}, {0, 0}, false, {4, 0, 10, 3}, {4, 1, 8, 3},
       [](int x, int y) { return Point{x - 2, y - 1}; }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    TPicture src(6, 4, Src), mask(8, 6, MaskAt), dst(10, 8);
    src.Surface->FlipHorizontal = c.FlipH;
    src.Surface->SetTransparent(Src(1, 1), true);  // the mask decides, not the transparent colour
    dst.Surface->SetClipRect(c.Clip);
    dst.Surface->DrawMasked(c.At, *src.Surface, c.Source, *mask.Surface, c.MaskAt, 1);
    EXPECT_EQ(src.LockedSegments() + mask.LockedSegments() + dst.LockedSegments(), 0);
    std::vector<Rect> changed;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 10; ++x) {
        // The destination pixel is mapped into mask coordinates. It is copied only inside Drawn
        // and the mask bounds, and where the mask holds index 1.
        const Point m{c.MaskAt.X + x - c.At.X, c.MaskAt.Y + y - c.At.Y};
        const bool copied = PtInRect(c.Drawn, Point{x, y}) && PtInRect(Rect{0, 0, 8, 6}, m) && MaskAt(m.X, m.Y) == 1;
        uint8_t want = 0;
        if (copied) {
          const Point from = c.From(x, y);
          want = Src(from.X, from.Y);
          changed.push_back(Rect{x, y, x + 1, y + 1});
        }
        ASSERT_EQ(dst.At(x, y), want) << "pixel " << x << "," << y;
      }
    // The damage takes in every copied pixel and stays inside the covered rectangle.
    const std::vector<Rect> entries = DamageEntries(*dst.Surface);
    const std::vector<bool> damaged = Covered(entries, 10, 8);
    const std::vector<bool> copied = Covered(changed, 10, 8);
    // Each copied pixel must be damaged. Damaged pixels that were not copied are allowed, within
    // Drawn.
    for (size_t i = 0; i < damaged.size(); ++i) ASSERT_TRUE(!copied[i] || damaged[i]) << "pixel " << i;
    for (const Rect& e : entries) {
      Rect inside;
      // An entry equal to its intersection with Drawn lies wholly inside it.
      IntersectRect(inside, e, c.Drawn);
      EXPECT_EQ(inside, e);
    }
  }
}

TEST(SurfaceDrawMasked, AThinShapeDamagesLittleMoreThanItself) {
  // A diagonal line three pixels wide across a 200 x 200 rectangle: its damage is bands along
  // the line, not the whole rectangle.
  TPicture src(200, 200, Pattern), mask(200, 200, MaskAt), dst(200, 200);
  dst.Surface->DrawMasked(Point{0, 0}, *src.Surface, Rect{0, 0, 200, 200}, *mask.Surface, Point{0, 0}, 1);
  int damaged = 0;
  for (bool d : Covered(DamageEntries(*dst.Surface), 200, 200)) damaged += d;
  // The band |x - y| <= 1 holds 200 + 2 * 199 = 598 pixels. The bound of 5000 allows loose bands
  // along it, but not the 40000 of the whole rectangle.
  EXPECT_LT(damaged, 200 * 200 / 8);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x) ASSERT_EQ(dst.At(x, y), MaskAt(x, y) == 1 ? Pattern(x, y) : 0) << x << "," << y;
}

}  // namespace
}  // namespace orv
