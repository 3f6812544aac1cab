#pragma once
// A screen target that keeps what it shows as a 32-bit picture (0xFFRRGGBB), the way a window
// keeps a backing picture. Each received pixel is converted once, through the screen colours of
// the selected palette, which are worked out again only when the palette's colours change.
//
// The picture wraps round at its edges: its top-left pixel may lie anywhere in the stored
// buffer (the origin). Scrolling the whole picture only moves the origin, so nothing is copied
// and a scroll costs nothing but the uncovered strips sent afterwards. The stored buffer is
// therefore read in up to four pieces (PiecesOf).
//
// Subclasses hear of what changed (a window repaints it): Changed for pixels set, Scrolled for
// a scroll, ColoursChanged when every pixel shown is in the colours of an older palette.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/Geometry.h"
#include "platform/ScreenTarget.h"

namespace orv {

class TPictureScreenTarget : public TScreenTarget {
 public:
  // A black picture of that size (negative sizes count as 0); until a palette is selected,
  // pixel value i shows as the grey (i, i, i).
  TPictureScreenTarget(int width, int height);

  const TPalette* SelectPalette(const TPalette* palette) override;
  void TransferSegment(const TSegmentTransfer& transfer) override;
  void ScrollArea(const Rect& area, int dx, int dy) override;

  // A new size: what the picture showed stays where it was, new parts are black.
  void ResizePicture(int width, int height);
  int PictureWidth() const { return Width; }
  int PictureHeight() const { return Height; }
  // The colour shown at (x, y), which must lie inside the picture.
  uint32_t PixelAt(int x, int y) const;
  // Shows a one-pixel frame of that colour just inside rect over the picture. The frame is
  // kept as a rectangle, not written into the pixels: drawing the same frame again costs and
  // changes nothing, and a scroll inside it need not keep the pixels it hides. Pixels sent or
  // scrolled onto it, and another frame, put it into the pixels first, as if it had been drawn
  // there. A new frame's sides are reported as changed.
  void FramePicture(const Rect& rect, uint32_t colour);
  // The frame shown over the picture, if any.
  bool FrameOver(Rect& rect, uint32_t& colour) const;

  // A part of the picture and where it lies in the stored buffer.
  struct TPiece {
    Rect Shown;     // in picture co-ordinates
    Point Stored;   // its top-left pixel in the stored buffer
  };
  // The pieces of the stored buffer that show rect (cut at the picture's edges): at most four.
  int PiecesOf(const Rect& rect, TPiece pieces[4]) const;
  // The stored buffer: PictureHeight() lines of PictureWidth() colours, top line first.
  const uint32_t* StoredPixels() const { return Pixels.data(); }

  // Every pixel converted through the palette so far.
  uint64_t ConvertedPixels = 0;

 protected:
  virtual void Changed(const Rect&) {}
  // The pixels of area (inside the picture) moved by dx, dy.
  virtual void Scrolled(const Rect&, int, int) {}
  virtual void ColoursChanged() {}

 private:
  uint32_t* StoredLine(int y) { return Pixels.data() + static_cast<size_t>(Wrap(y + Origin.Y, Height)) * Width; }
  const uint32_t* StoredLine(int y) const {
    return Pixels.data() + static_cast<size_t>(Wrap(y + Origin.Y, Height)) * Width;
  }
  static int Wrap(int v, int size) { return v >= size ? v - size : v; }
  // Converts count pixel values through the screen colours.
  void Convert(const uint8_t* from, uint32_t* to, int count) const;
  // Copies count colours of line y from x on, out of the picture or into it.
  void ReadSpan(int y, int x, int count, uint32_t* out) const;
  void WriteSpan(int y, int x, int count, const uint32_t* in);
  // Moves the origin by dx, dy: every pixel of the picture moves, round its edges.
  void MoveOrigin(int dx, int dy);
  // Copies the pixels outside area, line by line, into kept, or from it back into place.
  void CopyOutside(const Rect& area, uint32_t* kept, bool putBack);
  // The frame's inside: what it does not hide.
  Rect FrameInside() const { return Rect{Frame.Left + 1, Frame.Top + 1, Frame.Right - 1, Frame.Bottom - 1}; }
  // Whether rect reaches onto the frame's sides.
  bool TouchesFrame(const Rect& rect) const;
  // Writes the frame into the pixels and forgets it.
  void BurnFrame();

  int Width = 0;
  int Height = 0;
  Point Origin;  // where picture pixel (0, 0) is stored
  std::vector<uint32_t> Pixels;
  std::array<uint32_t, 256> Colours{};
  // The palette the colours were worked out from.
  TPalette ColoursFrom;
  bool HaveColours = false;
  const TPalette* Selected = nullptr;
  bool Framed = false;
  Rect Frame;
  uint32_t FrameColour = 0;
  // Kept between scrolls so that a scroll allocates nothing once it has run.
  std::vector<uint32_t> Scratch;
};

}  // namespace orv
