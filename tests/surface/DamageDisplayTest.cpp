// The damage list and screen output through the recording screen target.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/Exceptions.h"
#include "images/KV8Image.h"
#include "images/KV8Library.h"
#include "platform/RecordingScreenTarget.h"
#include "surface/KV8ImageData.h"

namespace orv {
namespace {

std::vector<Rect> Entries(const TDamageList& list) {
  std::vector<Rect> out;
  for (TDamageNode* n = list.FirstDamage(); n; n = TDamageList::NextDamage(n)) out.push_back(n->Rect);
  return out;
}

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

struct TView {
  explicit TView(uint16_t w, uint16_t h) {
    Image.Build("", nullptr, w, h);
    Surface.reset(Image.CreateSurface(SharedBitmapInfo()));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) *Surface->StartLine(x, y) = Value(x, y);
    for (auto& s : Image.Segments) s->Unlock();
  }
  ~TView() { Image.ReleaseSurface(Surface.release()); }
  static uint8_t Value(int x, int y) { return static_cast<uint8_t>((x * 3 + y * 5) % 251 + 1); }

  TKV8Image Image;
  std::unique_ptr<TKV8ImageData> Surface;
};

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
  for (int y = rect.Top; y < rect.Bottom; ++y)
    for (int x = rect.Left; x < rect.Right; ++x)
      ASSERT_EQ(screen.Pixel(at.X + x - rect.Left, at.Y + y - rect.Top), TView::Value(x, y)) << x << "," << y;
}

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

TEST(ScreenOutput, Failures) {
  TView v(20, 10);
  v.Surface->AddDamage(Rect{0, 0, 5, 5});
  TFailingTarget failing;
  EXPECT_THROW(v.Surface->DisplayDamage(failing, Point{0, 0}), std::runtime_error);
  EXPECT_FALSE(v.Image.Segments[0]->IsLocked());
  EXPECT_TRUE(v.Surface->HasDamage()) << "shown again next time";

  TRecordingScreenTarget screen(20, 10);
  TKV8ImageData* s = v.Surface.get();
  s->PBMInfo = nullptr;
  try {
    s->DisplayDamage(screen, Point{0, 0});
    FAIL();
  } catch (const KV8Exception& e) {
    EXPECT_STREQ(e.what(), "PBMInfo not initialized for Display");
  }
  EXPECT_TRUE(screen.Transfers.empty());
  s->PBMInfo = SharedBitmapInfo();

  v.Image.Segments[0]->FreeBuffer();
  try {
    s->DisplayDamage(screen, Point{0, 0});
    FAIL();
  } catch (const KV8Exception& e) {
    EXPECT_STREQ(e.what(), "Segment Lock: segment buffer not allocated");
  }
  EXPECT_TRUE(v.Surface->HasDamage());
}

TEST(RecordingScreenTarget, RecordsPaletteSelections) {
  TRecordingScreenTarget screen(4, 4, 9);
  TPalette a, b;
  EXPECT_EQ(screen.SelectPalette(&a), nullptr);
  EXPECT_EQ(screen.SelectPalette(&b), &a);
  EXPECT_EQ(screen.Selected, &b);
  EXPECT_EQ(screen.Selections, (std::vector<const TPalette*>{&a, &b}));
  EXPECT_EQ(screen.Pixel(3, 3), 9);
  EXPECT_THROW(screen.Pixel(4, 0), std::out_of_range);
}

}  // namespace
}  // namespace orv
