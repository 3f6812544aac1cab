#include "platform/PictureScreenTarget.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace orv {

namespace {

constexpr uint32_t kBlack = 0xFF000000u;

// The four one-pixel sides just inside a rectangle.
std::array<Rect, 4> SidesOf(const Rect& r) {
  return {Rect{r.Left, r.Top, r.Right, r.Top + 1}, Rect{r.Left, r.Bottom - 1, r.Right, r.Bottom},
          Rect{r.Left, r.Top, r.Left + 1, r.Bottom}, Rect{r.Right - 1, r.Top, r.Right, r.Bottom}};
}

uint32_t ScreenColour(uint8_t red, uint8_t green, uint8_t blue) {
  return kBlack | (uint32_t{red} << 16) | (uint32_t{green} << 8) | uint32_t{blue};
}

}  // namespace

void TPictureScreenTarget::Convert(const uint8_t* from, uint32_t* to, int count) const {
  // The picture's pixels are never the colour table nor the segment, so the compiler may keep
  // several lookups in flight.
  const uint32_t* __restrict colours = Colours.data();
  const uint8_t* __restrict in = from;
  uint32_t* __restrict out = to;
  for (int k = 0; k < count; ++k) out[k] = colours[in[k]];
}

TPictureScreenTarget::TPictureScreenTarget(int width, int height) {
  for (int i = 0; i < 256; ++i) {
    const auto grey = static_cast<uint8_t>(i);
    Colours[static_cast<size_t>(i)] = ScreenColour(grey, grey, grey);
  }
  ResizePicture(width, height);
}

void TPictureScreenTarget::ResizePicture(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == Width && height == Height) return;
  BurnFrame();
  std::vector<uint32_t> resized(static_cast<size_t>(width) * static_cast<size_t>(height), kBlack);
  const int keptWidth = std::min(width, Width);
  for (int y = 0; y < std::min(height, Height); ++y)
    ReadSpan(y, 0, keptWidth, resized.data() + static_cast<size_t>(y) * static_cast<size_t>(width));
  Pixels.swap(resized);
  Width = width;
  Height = height;
  Origin = Point{};
}

uint32_t TPictureScreenTarget::PixelAt(int x, int y) const {
  if (Framed && PtInRect(Frame, Point{x, y}) && !PtInRect(FrameInside(), Point{x, y})) return FrameColour;
  return StoredLine(y)[Wrap(x + Origin.X, Width)];
}

void TPictureScreenTarget::ReadSpan(int y, int x, int count, uint32_t* out) const {
  const uint32_t* line = StoredLine(y);
  const int start = Wrap(x + Origin.X, Width);
  const int first = std::min(count, Width - start);
  std::memcpy(out, line + start, static_cast<size_t>(first) * sizeof(uint32_t));
  std::memcpy(out + first, line, static_cast<size_t>(count - first) * sizeof(uint32_t));
}

void TPictureScreenTarget::WriteSpan(int y, int x, int count, const uint32_t* in) {
  uint32_t* line = StoredLine(y);
  const int start = Wrap(x + Origin.X, Width);
  const int first = std::min(count, Width - start);
  std::memcpy(line + start, in, static_cast<size_t>(first) * sizeof(uint32_t));
  std::memcpy(line, in + first, static_cast<size_t>(count - first) * sizeof(uint32_t));
}

const TPalette* TPictureScreenTarget::SelectPalette(const TPalette* palette) {
  const TPalette* previous = Selected;
  Selected = palette;
  if (palette && !(HaveColours && *palette == ColoursFrom)) {
    for (size_t i = 0; i < 256; ++i) {
      const TPaletteEntry& e = palette->Entries[i];
      Colours[i] = ScreenColour(e.Red, e.Green, e.Blue);
    }
    ColoursFrom = *palette;
    HaveColours = true;
    ColoursChanged();
  }
  return previous;
}

void TPictureScreenTarget::TransferSegment(const TSegmentTransfer& t) {
  if (!t.Bits || !t.Info || t.Width <= 0 || t.Height <= 0) return;
  const TBitmapInfoHeader& h = t.Info->bmiHeader;
  if (h.biWidth <= 0 || h.biHeight == 0 || h.biBitCount != 8) return;
  const int64_t stride = (static_cast<int64_t>(h.biWidth) + 3) & ~int64_t{3};
  const int64_t lines = h.biHeight < 0 ? -static_cast<int64_t>(h.biHeight) : h.biHeight;
  // Never read past the buffer the header describes.
  const int64_t available = h.biSizeImage ? static_cast<int64_t>(h.biSizeImage) : stride * lines;
  const int64_t usableLines = std::min<int64_t>(lines, available / stride);

  // The source rectangle within the segment, then the part that lands inside the picture
  // (in 64 bits, so that no sum of outside numbers can overflow).
  int64_t x0 = 0;
  int64_t x1 = t.Width;
  const int64_t sourceX = t.SourceX;
  const int64_t destX = t.DestX;
  if (sourceX < 0) x0 = -sourceX;
  if (sourceX + x1 > h.biWidth) x1 = h.biWidth - sourceX;
  if (destX + x0 < 0) x0 = -destX;
  if (destX + x1 > Width) x1 = Width - destX;
  if (x1 <= x0) return;

  const int left = static_cast<int>(destX + x0);
  const int count = static_cast<int>(x1 - x0);
  // Pixels sent onto the frame cover it there, as they would a drawn frame.
  const auto bottom = static_cast<int>(std::min<int64_t>(int64_t{t.DestY} + t.Height, Height));
  if (TouchesFrame(Rect{left, IMax(t.DestY, 0), left + count, bottom})) BurnFrame();
  int changedTop = -1;
  int changedBottom = -1;
  for (int row = 0; row < t.Height; ++row) {
    const int64_t destY = static_cast<int64_t>(t.DestY) + row;
    if (destY < 0 || destY >= Height) continue;
    // Row 0 is the top line of the rectangle: stored line SourceY + Height - 1.
    const int64_t stored = static_cast<int64_t>(t.SourceY) + (t.Height - 1 - row);
    if (stored < 0 || stored >= usableLines) continue;
    const uint8_t* from = t.Bits + stored * stride + sourceX + x0;
    // The line may wrap round the stored buffer's right edge: two runs then.
    uint32_t* line = StoredLine(static_cast<int>(destY));
    const int start = Wrap(left + Origin.X, Width);
    const int first = std::min(count, Width - start);
    Convert(from, line + start, first);
    Convert(from + first, line, count - first);
    if (changedTop < 0) changedTop = static_cast<int>(destY);
    changedBottom = static_cast<int>(destY);
  }
  if (changedTop < 0) return;
  ConvertedPixels += static_cast<uint64_t>(count) * static_cast<uint64_t>(changedBottom - changedTop + 1);
  Changed(Rect{left, changedTop, left + count, changedBottom + 1});
}

void TPictureScreenTarget::CopyOutside(const Rect& area, uint32_t* kept, bool putBack) {
  for (int y = 0; y < Height; ++y) {
    uint32_t* line = StoredLine(y);
    const auto copy = [&](int from, int to) {
      for (int x = from; x < to; ++x) {
        uint32_t& pixel = line[Wrap(x + Origin.X, Width)];
        if (putBack)
          pixel = *kept++;
        else
          *kept++ = pixel;
      }
    };
    if (y < area.Top || y >= area.Bottom) {
      copy(0, Width);
    } else {
      copy(0, area.Left);
      copy(area.Right, Width);
    }
  }
}

void TPictureScreenTarget::MoveOrigin(int dx, int dy) {
  // Picture pixel p is stored at p + Origin; after the move it shows at p + (dx, dy).
  Origin.X = ((Origin.X - dx) % Width + Width) % Width;
  Origin.Y = ((Origin.Y - dy) % Height + Height) % Height;
}

void TPictureScreenTarget::ScrollArea(const Rect& area, int dx, int dy) {
  Rect a;
  if (!IntersectRect(a, area, Rect{0, 0, Width, Height}) || (dx == 0 && dy == 0)) return;
  const int w = RectWidth(a);
  const int h = RectHeight(a);
  if (TouchesFrame(a)) BurnFrame();
  // A move by the whole area or more keeps nothing of it: there is nothing to move.
  if (std::llabs(int64_t{dx}) < w && std::llabs(int64_t{dy}) < h) {
    const int64_t inside = int64_t{w} * h;
    const int64_t outside = int64_t{Width} * Height - inside;
    Rect shown;
    IntersectRect(shown, FrameInside(), Rect{0, 0, Width, Height});
    const bool frameHidesTheRest = Framed && Frame.Left <= 0 && Frame.Top <= 0 && Frame.Right >= Width &&
                                   Frame.Bottom >= Height && shown == a;
    if (frameHidesTheRest) {
      // Everything outside area lies under the frame: no pixel there is ever seen.
      MoveOrigin(dx, dy);
    } else if (outside <= inside) {
      // Move every pixel by moving the origin, then put back the few outside area.
      Scratch.resize(static_cast<size_t>(outside));
      CopyOutside(a, Scratch.data(), false);
      MoveOrigin(dx, dy);
      CopyOutside(a, Scratch.data(), true);
    } else {
      // Move the lines of area one by one (through a line of scratch: a line may wrap round).
      Scratch.resize(static_cast<size_t>(w));
      ForEachScrolledLine(a, dx, dy, [&](int toY, int fromY, int fromX, int toX, int count) {
        ReadSpan(fromY, fromX, count, Scratch.data());
        WriteSpan(toY, toX, count, Scratch.data());
      });
    }
  }
  Scrolled(a, dx, dy);
}

bool TPictureScreenTarget::TouchesFrame(const Rect& rect) const {
  if (!Framed || IsRectEmpty(rect)) return false;
  Rect common;
  if (!IntersectRect(common, rect, Frame)) return false;
  const Rect inside = FrameInside();
  return !(common.Left >= inside.Left && common.Top >= inside.Top && common.Right <= inside.Right &&
           common.Bottom <= inside.Bottom);
}

void TPictureScreenTarget::BurnFrame() {
  if (!Framed) return;
  Framed = false;
  for (const Rect& whole : SidesOf(Frame)) {
    Rect side;
    if (!IntersectRect(side, whole, Rect{0, 0, Width, Height})) continue;
    for (int y = side.Top; y < side.Bottom; ++y) {
      uint32_t* line = StoredLine(y);
      for (int x = side.Left; x < side.Right; ++x) line[Wrap(x + Origin.X, Width)] = FrameColour;
    }
  }
}

void TPictureScreenTarget::FramePicture(const Rect& rect, uint32_t colour) {
  if (Framed && rect == Frame && colour == FrameColour) return;
  BurnFrame();
  if (IsRectEmpty(rect)) return;
  Framed = true;
  Frame = rect;
  FrameColour = colour;
  for (const Rect& whole : SidesOf(rect)) {
    Rect side;
    if (IntersectRect(side, whole, Rect{0, 0, Width, Height})) Changed(side);
  }
}

bool TPictureScreenTarget::FrameOver(Rect& rect, uint32_t& colour) const {
  rect = Frame;
  colour = FrameColour;
  return Framed;
}

int TPictureScreenTarget::PiecesOf(const Rect& rect, TPiece pieces[4]) const {
  Rect r;
  if (!IntersectRect(r, rect, Rect{0, 0, Width, Height})) return 0;
  // Across and down, the rectangle lies in one run of the stored buffer or wraps into two.
  struct TRun {
    int Shown, Stored, Length;
  };
  const auto runs = [](int from, int length, int origin, int size, TRun out[2]) {
    const int stored = Wrap(from + origin, size);
    const int first = std::min(length, size - stored);
    out[0] = TRun{from, stored, first};
    if (first == length) return 1;
    out[1] = TRun{from + first, 0, length - first};
    return 2;
  };
  TRun across[2], down[2];
  const int columns = runs(r.Left, RectWidth(r), Origin.X, Width, across);
  const int rows = runs(r.Top, RectHeight(r), Origin.Y, Height, down);
  int n = 0;
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < columns; ++i)
      pieces[n++] = TPiece{BoundsRect(across[i].Shown, down[j].Shown, across[i].Length, down[j].Length),
                           Point{across[i].Stored, down[j].Stored}};
  return n;
}

}  // namespace orv
