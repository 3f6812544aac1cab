#pragma once
// The receiving end of screen output: a window area that takes rectangles of 8-bit pictures,
// one segment transfer at a time, and shows each pixel value through the 256-colour palette
// selected into it.
//
// A transfer hands over a whole segment buffer: biHeight lines of LineStride(biWidth) bytes
// each (biWidth rounded up to a multiple of 4), stored bottom-up (the first stored line is the
// bottom line of the segment). Of that buffer only the rectangle of Width x Height pixels whose
// left column is SourceX and whose bottom line is stored line SourceY (lines counted from the
// segment's bottom) is shown, at 1:1 scale, with its top-left corner at DestX, DestY of the
// target. Every pixel is copied (no transparency); a pixel value i means palette entry i.
// A target may also move what it already shows (a scroll), so that only the uncovered strips
// need to be sent.
#include <array>
#include <cstdint>

#include "foundation/Geometry.h"

namespace orv {

// The 40-byte device-independent bitmap header that precedes the colour table.
struct TBitmapInfoHeader {
  uint32_t biSize = 40;
  int32_t biWidth = 0;
  int32_t biHeight = 0;
  uint16_t biPlanes = 1;
  uint16_t biBitCount = 8;
  uint32_t biCompression = 0;
  uint32_t biSizeImage = 0;
  int32_t biXPelsPerMeter = 0;
  int32_t biYPelsPerMeter = 0;
  uint32_t biClrUsed = 0;
  uint32_t biClrImportant = 0;
};

// Bitmap header plus a palette-index colour table: colour i is entry bmiColors[i] of the
// palette selected into the target (0, 1, ..., 255 in the shared description).
struct TBitmapInfo {
  TBitmapInfoHeader bmiHeader;
  std::array<uint16_t, 256> bmiColors{};
};

// Flag of a palette entry that must not be merged with another entry of the same colour.
constexpr uint8_t PC_NOCOLLAPSE = 0x04;

struct TPaletteEntry {
  uint8_t Red = 0;
  uint8_t Green = 0;
  uint8_t Blue = 0;
  uint8_t Flags = 0;
  friend bool operator==(const TPaletteEntry&, const TPaletteEntry&) = default;
};

// A logical palette of 256 colours: entry i is the colour of pixel value i. A plain value; the
// image library keeps the one every picture is shown through (TKV8Library::GetHPal).
struct TPalette {
  std::array<TPaletteEntry, 256> Entries{};
  friend bool operator==(const TPalette&, const TPalette&) = default;
};

// One segment transfer (the stretching DIB output at scale 1:1).
struct TSegmentTransfer {
  int DestX = 0;
  int DestY = 0;
  int Width = 0;
  int Height = 0;
  int SourceX = 0;
  int SourceY = 0;  // counted from the bottom line of the segment
  const uint8_t* Bits = nullptr;
  const TBitmapInfo* Info = nullptr;  // biWidth, biHeight, biSizeImage describe Bits
};

// How a scroll of area (inside the target) by dx, dy moves whole runs of lines, for targets
// that move their pixels: calls move(toY, fromY, fromX, toX, count) for every line that keeps
// pixels, the line moved into first where lines overlap, so that the count pixels from fromX
// of line fromY can go to toX of line toY as they are. Nothing when the move keeps nothing.
template <class F>
void ForEachScrolledLine(const Rect& area, int dx, int dy, F&& move) {
  const int count = RectWidth(area) - (dx < 0 ? -dx : dx);
  const int lines = RectHeight(area) - (dy < 0 ? -dy : dy);
  if (count <= 0 || lines <= 0) return;
  const int fromX = dx > 0 ? area.Left : area.Left - dx;
  const int top = dy > 0 ? area.Top + dy : area.Top;
  for (int i = 0; i < lines; ++i) {
    const int y = dy > 0 ? top + lines - 1 - i : top + i;
    move(y, y - dy, fromX, fromX + dx, count);
  }
}

class TScreenTarget {
 public:
  virtual ~TScreenTarget() = default;

  // Makes palette the one pixel values are shown through and returns the palette selected
  // before (nullptr when none was), so that the caller can restore it. The palette must stay
  // alive while it is selected; the target may copy it.
  virtual const TPalette* SelectPalette(const TPalette* palette) = 0;
  // Shows one rectangle of a segment buffer (see the top of this file). Rectangles reaching
  // outside the target are cut at its edges.
  virtual void TransferSegment(const TSegmentTransfer& transfer) = 0;
  // Moves what the target shows inside area (cut at the target's edges) by dx, dy: the pixel
  // at (x, y) goes to (x + dx, y + dy) when that lies inside area, and is lost otherwise. The
  // strips of area that the move uncovers show anything until pixels are sent there. Nothing
  // outside area changes.
  virtual void ScrollArea(const Rect& area, int dx, int dy) = 0;
};

}  // namespace orv
