#pragma once
// A screen target for tests: it keeps an 8-bit picture of the screen (one palette index per
// pixel, top line first), paints every transfer into it, moves its pixels exactly on a scroll
// (the uncovered strips keep what they showed) and records each transfer, scroll and palette
// selection.
#include <cstdint>
#include <vector>

#include "foundation/Geometry.h"
#include "platform/ScreenTarget.h"

namespace orv {

class TRecordingScreenTarget : public TScreenTarget {
 public:
  struct TRecordedTransfer {
    Rect Dest;            // DestX, DestY, DestX + Width, DestY + Height
    int SourceX = 0;
    int SourceY = 0;      // from the segment's bottom
    int BitmapWidth = 0;  // biWidth at the time of the transfer
    int BitmapHeight = 0; // biHeight
    uint32_t SizeImage = 0;  // biSizeImage
    const uint8_t* Bits = nullptr;
    // The shown rectangle's pixels, top line first, Width bytes a line.
    std::vector<uint8_t> Pixels;
  };
  struct TRecordedScroll {
    Rect Area;  // as asked, before it is cut at the screen's edges
    int DX = 0;
    int DY = 0;
    friend bool operator==(const TRecordedScroll&, const TRecordedScroll&) = default;
  };

  // A screen of width x height pixels, every pixel set to fill.
  TRecordingScreenTarget(int width, int height, uint8_t fill = 0);

  const TPalette* SelectPalette(const TPalette* palette) override;
  void TransferSegment(const TSegmentTransfer& transfer) override;
  void ScrollArea(const Rect& area, int dx, int dy) override;

  int Width() const { return ScreenWidth; }
  int Height() const { return ScreenHeight; }
  // The pixel at (x, y) of the screen; fails with std::out_of_range outside it.
  uint8_t Pixel(int x, int y) const;
  const std::vector<uint8_t>& Screen() const { return Pixels; }
  void Fill(uint8_t value);

  // The number of pixels the transfers recorded so far put on the screen.
  int64_t TransferredPixels() const;

  std::vector<TRecordedTransfer> Transfers;
  std::vector<TRecordedScroll> Scrolls;
  // Every palette passed to SelectPalette, in order (nullptr included).
  std::vector<const TPalette*> Selections;
  const TPalette* Selected = nullptr;

 private:
  int ScreenWidth;
  int ScreenHeight;
  std::vector<uint8_t> Pixels;
};

}  // namespace orv
