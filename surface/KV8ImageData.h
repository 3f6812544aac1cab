#pragma once
// The drawable 8-bit surface over a picture's decoded segment buffers: fill, read pixels, draw
// another surface into it (clipping, mirroring, one transparent colour), record what changed
// and show the changed rectangles on a screen target.
//
// Picture line y (0 at the top) is stored line s = Height - 1 - y; it lies in segment s div R
// (R = SegmentRows of segment 0) at byte (s mod R) * LineStride + x of that segment's buffer.
// The surface never owns pixel memory: the segments belong to the image that made it. A walk
// over lines keeps at most one segment locked; the walker unlocks the last one itself.
#include <cstdint>
#include <vector>

#include "foundation/Geometry.h"
#include "platform/ScreenTarget.h"
#include "surface/DamageList.h"
#include "surface/SegmentLines.h"

namespace orv {

class TKV8ImageData {
 public:
  TKV8ImageData();
  virtual ~TKV8ImageData();
  TKV8ImageData(const TKV8ImageData&) = delete;
  TKV8ImageData& operator=(const TKV8ImageData&) = delete;

  // Binds the surface to segments of that geometry; LineStride from the width; ResetClipRect.
  void Setup(uint16_t width, uint16_t height, uint8_t segmentCount, TSegmentSource* segments,
             uint8_t transparentIndex, bool hasTransparent, TBitmapInfo* pbmInfo);

  // index is kept as its low 8 bits (so -1 becomes 255).
  void SetTransparent(int index, bool enabled);
  // TransparentIndex when HasTransparent, else -1.
  int TransparentColor() const;
  Rect GetBounds() const { return Rect{0, 0, Width, Height}; }
  // Orders the corners, then clamps to (0, 0, Width, Height).
  void NormalizeRect(Rect& rect) const;
  // NormalizeRect, then the intersection with ClipRect.
  void ClipToDrawArea(Rect& rect) const;
  void SetClipRect(const Rect& rect);
  void ResetClipRect();

  // Line access: "StartLine: co-ordinates outside drawing area", "StartLine: Lock failed",
  // "PrevStartLine: ...", "NextStartLine: ...", "UnlockSegment: co-ordinates outside drawing
  // area", "UnlockSegment: Unlock failed".
  uint8_t* StartLine(int x, int y);
  // y := y - 1 and the address of (x, y), stepping from p, the address of (x, y + 1).
  uint8_t* PrevStartLine(uint8_t* p, int x, int& y) {
    // A step within one segment is one line's bytes; the rest (another segment, a failure)
    // is handled out of line.
    if (x >= 0 && x < Width && y >= 1 && y < Height && SameSegment(y - 1, y)) {
      --y;
      return p + LineStride;
    }
    return StepUp(x, y);
  }
  // y := y + 1 and the address of (x, y), stepping from p, the address of (x, y - 1).
  uint8_t* NextStartLine(uint8_t* p, int x, int& y) {
    if (x >= 0 && x < Width && y >= 0 && y + 1 < Height && SameSegment(y + 1, y)) {
      ++y;
      return p - LineStride;
    }
    return StepDown(x, y);
  }
  void UnlockSegment(int x, int y);

  uint8_t GetPixel(Point point);
  void FillRect(Rect rect, uint8_t colour);
  // Copies sourceRect of source to at in this surface (clipped to ClipRect, mirrored by the
  // source's flips, skipping the source's transparent colour) and records the damage.
  void Draw(Point at, TKV8ImageData& source, Rect sourceRect);
  // Draw of source without its transparent colour, where only the pixels whose point of mask
  // shows maskIndex are copied: the mask point maskAt lies under at, and destination pixels
  // whose mask point lies outside mask keep their values. The damage is recorded in bands of a
  // few lines, each as wide as the points where the mask matched.
  void DrawMasked(Point at, TKV8ImageData& source, Rect sourceRect, TKV8ImageData& mask, Point maskAt,
                  uint8_t maskIndex);
  // Moves sourceRect of this surface to at in place (clipped like Draw, every pixel taken, no
  // mirroring), right for overlapping rectangles, without any picture in between. When that
  // is cheaper to show, it is recorded as a scroll of the rectangle that holds both places
  // (its uncovered strips as damage); otherwise the destination is the damage.
  void MoveRect(Rect sourceRect, Point at);

  // Damage list, with the pending scroll.
  void AddDamage(Rect rect);
  // A rectangle of the screen whose pixels were lost and must be sent again (see
  // AddExposedRect); clamped to the surface like AddDamage.
  void AddExposed(Rect rect);
  bool HasDamage() const { return !Damage.IsEmpty() || Damage.ScrollPending; }
  void ClearDamage() { ClearDamageList(Damage); }

  // Screen output. The caller selects the palette into dc around these calls.
  // "PBMInfo not initialized for Display".
  void Display(TScreenTarget& dc, Point at, const Rect& rect);
  // The pending scroll moved by origin, then Display of every damage entry at origin + its
  // top-left corner, then ClearDamage.
  void DisplayDamage(TScreenTarget& dc, Point origin);
  // The part of the surface held by segment index; all-zero past the last segment.
  Rect SegmentRect(uint8_t index) const;

  TSegmentSource* Segments = nullptr;  // the image's, never freed here
  uint8_t SegmentCount = 0;
  uint16_t Width = 0;
  uint16_t Height = 0;
  uint16_t LineStride = 0;
  uint8_t TransparentIndex = 0;
  bool HasTransparent = false;
  TDamageList Damage;
  TBitmapInfo* PBMInfo = nullptr;  // shared, not owned
  Rect ClipRect;
  bool FlipVertical = false;
  bool FlipHorizontal = false;

 private:
  TSurfaceSegment* SegmentForLine(int y) const;
  // Whether picture lines y1 and y2 (both inside the surface) lie in the same segment.
  bool SameSegment(int y1, int y2) const {
    return LinePlaces[static_cast<size_t>(y1)].Segment == LinePlaces[static_cast<size_t>(y2)].Segment;
  }
  // The steps PrevStartLine and NextStartLine do not take in line: into another segment (the
  // line left is unlocked, the new one locked), from a line outside the surface, or failing.
  uint8_t* StepUp(int x, int& y);
  uint8_t* StepDown(int x, int& y);
  // Fits a copy of sourceRect of source (read mirrored as the flips say)
  // placed at `at` into clip: dest becomes the destination rectangle and sourceRect the part
  // of the source that lands there. False when nothing is copied.
  static bool ClipCopy(Point at, Rect& sourceRect, const TKV8ImageData& source, bool flipHorizontal,
                       bool flipVertical, const Rect& clip, Rect& dest);
  // "PBMInfo not initialized for Display" when there is no bitmap information.
  void RequireBitmapInfo() const;
  // Unlocks the segments that hold lines top to bottom - 1.
  void UnlockLines(int top, int bottom);

  // The segment geometry, worked out once by Setup rather than for every line: the lines in
  // every segment but the last, and where each picture line lies.
  static constexpr uint16_t kNoSegment = 0xFFFF;
  struct TLinePlace {
    uint32_t Offset;   // of the line's first byte in its segment's buffer
    uint16_t Segment;  // kNoSegment when the geometry has no segments
  };
  uint16_t SegmentLines = 0;
  std::vector<TLinePlace> LinePlaces;
};

}  // namespace orv
