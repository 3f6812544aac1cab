// The picture screen target, the backing picture of the program's view: transfers converted
// through the palette's screen colours, scrolls that move the picture's origin (and, where
// that would disturb what lies outside the area, the lines), the frame kept over the picture.
// It is checked against the recording target, whose 8-bit screen moves exactly.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/PictureScreenTarget.h"
#include "platform/RecordingScreenTarget.h"

namespace orv {
namespace {

// Palette entry i is (i, 255 - i, i / 3).
TPalette TestPalette() {
  TPalette palette;
  for (int i = 0; i < 256; ++i)
    palette.Entries[size_t(i)] = TPaletteEntry{uint8_t(i), uint8_t(255 - i), uint8_t(i / 3), 0};
  return palette;
}
uint32_t Colour(const TPalette& palette, uint8_t index) {
  const TPaletteEntry& e = palette.Entries[index];
  return 0xFF000000u | (uint32_t{e.Red} << 16) | (uint32_t{e.Green} << 8) | e.Blue;
}

// A segment of width x lines pixels (bottom-up) whose pixels come from a seed.
struct TSegment {
  TSegment(int width, int lines, int seed, int fill = -1) {
    Info.bmiHeader.biWidth = width;
    Info.bmiHeader.biHeight = lines;
    const int stride = (width + 3) & ~3;
    Bits.resize(size_t(stride) * lines);
    for (size_t i = 0; i < Bits.size(); ++i)
      Bits[i] = static_cast<uint8_t>(fill >= 0 ? fill : (i * 7 + size_t(seed) * 31) % 251);
  }
  // The whole segment with its top-left corner at (x, y).
  TSegmentTransfer At(int x, int y) const {
    return TSegmentTransfer{x, y, Info.bmiHeader.biWidth, Info.bmiHeader.biHeight, 0, 0, Bits.data(), &Info};
  }
  TBitmapInfo Info;
  std::vector<uint8_t> Bits;
};

// A picture screen target and an exact 8-bit screen driven alike, with a record of which
// pixels are defined (a scroll leaves its uncovered strips undefined).
struct TTwoScreens {
  TTwoScreens(int width, int height) : Picture(width, height), Exact(width, height), Defined(size_t(width) * height) {
    Picture.SelectPalette(&Palette);
  }
  void Send(const TSegmentTransfer& t) {
    Picture.TransferSegment(t);
    Exact.TransferSegment(t);
    const Rect shown{t.DestX, t.DestY, t.DestX + t.Width, t.DestY + t.Height};
    for (int y = 0; y < Exact.Height(); ++y)
      for (int x = 0; x < Exact.Width(); ++x)
        if (PtInRect(shown, Point{x, y})) Defined[size_t(y) * Exact.Width() + x] = true;
  }
  void Scroll(const Rect& area, int dx, int dy) {
    Picture.ScrollArea(area, dx, dy);
    Exact.ScrollArea(area, dx, dy);
    Rect a;
    if (!IntersectRect(a, area, Rect{0, 0, Exact.Width(), Exact.Height()})) return;
    const std::vector<bool> before = Defined;
    for (int y = a.Top; y < a.Bottom; ++y)
      for (int x = a.Left; x < a.Right; ++x) {
        const Point from{x - dx, y - dy};
        Defined[size_t(y) * Exact.Width() + x] =
            PtInRect(a, from) && before[size_t(from.Y) * Exact.Width() + from.X];
      }
  }
  // A frame in the colour of palette entry 200: over the picture, drawn into the exact screen.
  void Frame(const Rect& rect) {
    Picture.FramePicture(rect, Colour(Palette, 200));
    const TSegment line(IMax(RectWidth(rect), RectHeight(rect)), 1, 0, 200);
    for (const int y : {rect.Top, rect.Bottom - 1})
      Exact.TransferSegment(TSegmentTransfer{rect.Left, y, RectWidth(rect), 1, 0, 0, line.Bits.data(), &line.Info});
    for (int y = rect.Top; y < rect.Bottom; ++y)
      for (int x : {rect.Left, rect.Right - 1})
        Exact.TransferSegment(TSegmentTransfer{x, y, 1, 1, 0, 0, line.Bits.data(), &line.Info});
  }
  // Pixels shown differently by the two screens where both are defined.
  int Wrong() const {
    int wrong = 0;
    for (int y = 0; y < Exact.Height(); ++y)
      for (int x = 0; x < Exact.Width(); ++x)
        if (Defined[size_t(y) * Exact.Width() + x] && Picture.PixelAt(x, y) != Colour(Palette, Exact.Pixel(x, y)))
          ++wrong;
    return wrong;
  }
  static bool OnFrame(const Rect& frame, Point p) {
    return PtInRect(frame, p) && !PtInRect(Rect{frame.Left + 1, frame.Top + 1, frame.Right - 1, frame.Bottom - 1}, p);
  }

  TPalette Palette = TestPalette();
  TPictureScreenTarget Picture;
  TRecordingScreenTarget Exact;
  std::vector<bool> Defined;
};

// The picture put together from its stored pieces.
std::vector<uint32_t> FromPieces(const TPictureScreenTarget& picture) {
  const int w = picture.PictureWidth();
  std::vector<uint32_t> out(size_t(w) * picture.PictureHeight(), 0);
  TPictureScreenTarget::TPiece pieces[4];
  const int n = picture.PiecesOf(Rect{0, 0, w, picture.PictureHeight()}, pieces);
  for (int i = 0; i < n; ++i) {
    const Rect& r = pieces[i].Shown;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) {
        uint32_t& pixel = out[size_t(y) * w + x];
        EXPECT_EQ(pixel, 0u) << "two pieces show " << x << "," << y;
        pixel = picture.StoredPixels()[size_t(pieces[i].Stored.Y + y - r.Top) * w + pieces[i].Stored.X + x - r.Left];
      }
  }
  return out;
}

TEST(PictureScreenTarget, ScrollsAndTransfersShowWhatAnExactScreenShows) {
  struct TScroll {
    Rect Area;
    int DX, DY;
  };
  const struct {
    const char* Name;
    bool Framed;  // a frame round the whole picture, as the view has
    std::vector<TScroll> Scrolls;
  } kCases[] = {
      {"the whole picture, every direction", false,
       {{{0, 0, 40, 30}, 3, 0}, {{0, 0, 40, 30}, -5, 2}, {{0, 0, 40, 30}, 0, -7}, {{0, 0, 40, 30}, 39, 29},
        {{0, 0, 40, 30}, -1, -1}}},
      {"inside a one-pixel border, without a frame", false,
       {{{1, 1, 39, 29}, -3, 2}, {{1, 1, 39, 29}, 4, -1}, {{1, 1, 39, 29}, 10, 10}}},
      {"inside the frame", true, {{{1, 1, 39, 29}, -3, 2}, {{1, 1, 39, 29}, 4, -1}, {{1, 1, 39, 29}, -20, 0}}},
      {"a small area, line by line", false, {{{5, 6, 15, 12}, 2, 1}, {{5, 6, 15, 12}, -3, -2}, {{5, 6, 15, 12}, 0, 3}}},
      {"an area reaching past the picture", false, {{{-5, 20, 50, 40}, 6, -3}}},
      {"a move by the whole area or more", false, {{{2, 2, 20, 20}, 18, 0}, {{2, 2, 20, 20}, 0, -40}}},
      {"onto the frame", true, {{{0, 0, 40, 30}, 2, 2}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    TTwoScreens screens(40, 30);
    screens.Send(TSegment(40, 30, 1).At(0, 0));
    if (c.Framed) screens.Frame(Rect{0, 0, 40, 30});
    int seed = 2;
    for (const TScroll& s : c.Scrolls) {
      screens.Scroll(s.Area, s.DX, s.DY);
      EXPECT_EQ(screens.Wrong(), 0) << "after the scroll by " << s.DX << "," << s.DY;
      // Something new in the middle, as the world sends the uncovered strips.
      ++seed;
      screens.Send(TSegment(7, 5, seed).At(10 + seed, 8 + seed));
      ASSERT_EQ(screens.Wrong(), 0);
    }
    // The stored pieces tile the picture and show it (the frame lies over them).
    const std::vector<uint32_t> pieces = FromPieces(screens.Picture);
    Rect frame;
    uint32_t colour = 0;
    const bool framed = screens.Picture.FrameOver(frame, colour);
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x) {
        if (framed && TTwoScreens::OnFrame(frame, Point{x, y})) continue;
        ASSERT_EQ(pieces[size_t(y) * 40 + x], screens.Picture.PixelAt(x, y)) << x << "," << y;
      }
  }
}

// Counts what the picture reports.
class TCountingPicture : public TPictureScreenTarget {
 public:
  using TPictureScreenTarget::TPictureScreenTarget;
  int ColourChanges = 0;
  std::vector<Rect> ChangedRects;

 protected:
  void ColoursChanged() override { ++ColourChanges; }
  void Changed(const Rect& r) override { ChangedRects.push_back(r); }
};

TEST(PictureScreenTarget, ColoursAreWorkedOutOnlyWhenThePaletteChanges) {
  TCountingPicture picture(20, 10);
  const TPalette a = TestPalette();
  TPalette same = a;
  EXPECT_EQ(picture.SelectPalette(&a), nullptr);
  EXPECT_EQ(picture.ColourChanges, 1);
  EXPECT_EQ(picture.SelectPalette(nullptr), &a);
  EXPECT_EQ(picture.SelectPalette(&a), nullptr);
  EXPECT_EQ(picture.SelectPalette(&same), &a);
  EXPECT_EQ(picture.ColourChanges, 1) << "the same colours are not worked out again";

  const TSegment segment(13, 4, 5);
  picture.TransferSegment(segment.At(3, 2));
  EXPECT_EQ(picture.ConvertedPixels, 13u * 4u);
  EXPECT_EQ(picture.ChangedRects, (std::vector<Rect>{{3, 2, 16, 6}}));
  const uint8_t index = segment.Bits[size_t(3 * 16 + 0)];  // the top line is the last stored one
  EXPECT_EQ(picture.PixelAt(3, 2), Colour(a, index));

  TPalette changed = a;
  changed.Entries[index] = TPaletteEntry{1, 2, 3, 0};
  picture.SelectPalette(&changed);
  EXPECT_EQ(picture.ColourChanges, 2);
  EXPECT_EQ(picture.PixelAt(3, 2), Colour(a, index)) << "what was shown stays until it is sent again";
  picture.TransferSegment(segment.At(3, 2));
  EXPECT_EQ(picture.PixelAt(3, 2), 0xFF010203u);
}

TEST(PictureScreenTarget, TheFrameLiesOverThePictureUntilPixelsReachIt) {
  TCountingPicture picture(20, 10);
  const TPalette palette = TestPalette();
  picture.SelectPalette(&palette);
  picture.TransferSegment(TSegment(20, 10, 3).At(0, 0));
  picture.ChangedRects.clear();
  picture.FramePicture(Rect{2, 1, 12, 8}, 0xFF000000u);
  EXPECT_EQ(picture.ChangedRects.size(), 4u) << "its four sides are shown";
  picture.FramePicture(Rect{2, 1, 12, 8}, 0xFF000000u);
  EXPECT_EQ(picture.ChangedRects.size(), 4u) << "the same frame again changes nothing";
  for (const Point p : {Point{2, 1}, Point{11, 1}, Point{2, 7}, Point{11, 7}, Point{6, 1}, Point{2, 4}})
    EXPECT_EQ(picture.PixelAt(p.X, p.Y), 0xFF000000u) << p.X << "," << p.Y;
  const uint32_t inside = picture.PixelAt(3, 2);
  EXPECT_NE(inside, 0xFF000000u);

  // Pixels sent onto a side cover it there; the other sides, and the pixels inside, stay.
  const uint32_t untouched = picture.PixelAt(5, 3);
  const TSegment patch(3, 3, 9);
  picture.TransferSegment(patch.At(1, 0));
  EXPECT_EQ(picture.PixelAt(2, 1), Colour(palette, patch.Bits[size_t(1 * 4 + 1)]));
  EXPECT_EQ(picture.PixelAt(11, 7), 0xFF000000u);
  EXPECT_EQ(picture.PixelAt(6, 1), 0xFF000000u);
  EXPECT_EQ(picture.PixelAt(5, 3), untouched);

  // A larger picture keeps what it showed, the frame included.
  picture.ResizePicture(30, 12);
  EXPECT_EQ(picture.PixelAt(11, 7), 0xFF000000u);
  EXPECT_EQ(picture.PixelAt(25, 11), 0xFF000000u) << "new parts are black";
}

}  // namespace
}  // namespace orv
