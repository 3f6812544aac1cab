/*
 * Keeps an 8-bit copy of the screen, top line first, and changes it the way a real target would:
 * transfers paint the pixels that lie in both the bitmap and the screen, and scrolls move pixels
 * in place. Each call is also recorded before anything is cut, so tests can check both the calls
 * and their effect.
 */
#include "platform/RecordingScreenTarget.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace orv {

// Negative sizes give an empty picture, but ScreenWidth and ScreenHeight keep the values as
// passed.
TRecordingScreenTarget::TRecordingScreenTarget(int width, int height, uint8_t fill)
    : ScreenWidth(width), ScreenHeight(height),
      Pixels(static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0)), fill) {}

const TPalette* TRecordingScreenTarget::SelectPalette(const TPalette* palette) {
  const TPalette* before = Selected;
  Selected = palette;
  Selections.push_back(palette);
  return before;
}

void TRecordingScreenTarget::TransferSegment(const TSegmentTransfer& t) {
  TRecordedTransfer rec;
  rec.Dest = Rect{t.DestX, t.DestY, t.DestX + t.Width, t.DestY + t.Height};
  rec.SourceX = t.SourceX;
  rec.SourceY = t.SourceY;
  rec.Bits = t.Bits;
  if (t.Info) {
    rec.BitmapWidth = t.Info->bmiHeader.biWidth;
    rec.BitmapHeight = t.Info->bmiHeader.biHeight;
    rec.SizeImage = t.Info->bmiHeader.biSizeImage;
  }
  // Stored lines are padded to a multiple of 4 bytes: a bitmap 10 pixels wide has lines of 12
  // bytes.
  const int stride = (rec.BitmapWidth + 3) & ~3;
  // Only the part of the source rectangle inside the bitmap is read.
  for (int row = 0; row < t.Height; ++row) {
    const int line = t.SourceY + (t.Height - 1 - row);  // stored line, from the bottom
    for (int col = 0; col < t.Width; ++col) {
      const int sx = t.SourceX + col;
      uint8_t v = 0;
      // Source pixels outside the bitmap, or all pixels when Bits is null, are recorded as 0 and
      // leave the screen unchanged.
      const bool inside = t.Bits && line >= 0 && line < rec.BitmapHeight && sx >= 0 && sx < rec.BitmapWidth;
      if (inside) v = t.Bits[static_cast<size_t>(line) * static_cast<size_t>(stride) + static_cast<size_t>(sx)];
      rec.Pixels.push_back(v);
      const int dx = t.DestX + col;
      const int dy = t.DestY + row;
      if (inside && dx >= 0 && dy >= 0 && dx < ScreenWidth && dy < ScreenHeight)
        Pixels[static_cast<size_t>(dy) * static_cast<size_t>(ScreenWidth) + static_cast<size_t>(dx)] = v;
    }
  }
  Transfers.push_back(std::move(rec));
}

void TRecordingScreenTarget::ScrollArea(const Rect& area, int dx, int dy) {
  Scrolls.push_back(TRecordedScroll{area, dx, dy});
  Rect cut;
  // Scrolls keeps the area as asked; only its part on the screen is moved, and an area wholly off
  // the screen moves nothing.
  if (!IntersectRect(cut, area, Rect{0, 0, ScreenWidth, ScreenHeight})) return;
  // A move by the whole area or more keeps nothing in it.
  if (std::llabs(int64_t{dx}) >= RectWidth(cut) || std::llabs(int64_t{dy}) >= RectHeight(cut)) return;
  // The uncovered strips keep what they showed.
  const auto line = [this](int y) { return Pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(ScreenWidth); };
  ForEachScrolledLine(cut, dx, dy, [&](int toY, int fromY, int fromX, int toX, int count) {
    // memmove, because a line's source and destination runs overlap when dx is small;
    // ForEachScrolledLine orders the lines so that overlapping lines are handled.
    std::memmove(line(toY) + toX, line(fromY) + fromX, static_cast<size_t>(count));
  });
}

int64_t TRecordingScreenTarget::TransferredPixels() const {
  int64_t shown = 0;
  // Each Dest rectangle counts in full, as asked, including any part off the screen; the product
  // is 64-bit so that 50000 x 50000 does not overflow int.
  for (const TRecordedTransfer& t : Transfers) shown += int64_t{RectWidth(t.Dest)} * RectHeight(t.Dest);
  return shown;
}

uint8_t TRecordingScreenTarget::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= ScreenWidth || y >= ScreenHeight) throw std::out_of_range("pixel outside the screen");
  return Pixels[static_cast<size_t>(y) * static_cast<size_t>(ScreenWidth) + static_cast<size_t>(x)];
}

void TRecordingScreenTarget::Fill(uint8_t value) { std::fill(Pixels.begin(), Pixels.end(), value); }

}  // namespace orv
